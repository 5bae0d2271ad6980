// flowcut: the pictures of a run as Graphviz DOT text: the final flow with
// its minimum cut, and one frame per iteration with the labels and the
// augmenting path. flowcut writes the text only; Graphviz lays it out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flowcut/network.hpp"
#include "flowcut/observer.hpp"

namespace flowcut {

// Frames are written for the first kMaxFrames iterations at most, as
// iter-001.dot to iter-999.dot; a run can take far more iterations than
// anyone steps through, and each frame holds the whole network.
inline constexpr std::int32_t kMaxFrames = 999;

// What the user asked for on the command line.
struct PictureRequest {
  std::optional<std::string> picture;  // file of the final picture
  std::optional<std::string> frames;   // folder of the frames
};

// What an iteration's frame shows besides the flows: the labels as the
// label table shows them, and the augmenting path (none in the last
// iteration).
struct Frame {
  std::int32_t iter = 0;
  NodeVector p{};
  NodeVector eps{};
  std::int32_t delta = 0;
  AugmentingPath path{};  // from the sink back to the source
};

// Collects, while the run goes on, what the pictures need besides the
// final state: the frames, and whether the run reached its final report.
class PictureLog : public RunObserver {
 public:
  explicit PictureLog(const PictureRequest& request);

  // A frame for the iteration, while there are frames to keep.
  void labels_shown(const LabelsShown& event) override;
  // The path of the iteration's frame, when it has one.
  void path_augmented(const PathAugmented& event) override;
  // The pictures may be written.
  void report_finished() override { finished_ = true; }

  bool is_finished() const { return finished_; }
  const std::vector<Frame>& frames() const { return frames_; }

 private:
  bool keep_frames_;
  bool finished_ = false;
  std::vector<Frame> frames_;
};

// The final picture: every node (1..n_nodes, and the source and the sink),
// every stored arc as "flow/cap", the nodes of `cut` and the others as two
// clusters, the arcs from the cut to the rest highlighted.
std::string final_picture(const FlowState& net);

// The frame of one iteration; `flow` holds the flows during its search.
// `iterations` is the run's count, named in the last frame written when
// the frames end before the run did.
std::string frame_picture(const FlowState& net, const Frame& frame, const NodeMatrix& flow,
                          std::int32_t iterations);

// The name of the frame file of iteration `iter` in `folder`.
std::string frame_file_name(const std::string& folder, std::int32_t iter);

// The message that refuses `request` before the run, or the empty text: a
// picture whose name leads to one of the frame files (iter-001.dot to
// iter-999.dot of the frames' folder, through links, "./" or "..") would be
// replaced by a frame or removed as a frame of an earlier run.
std::string refuse_request(const PictureRequest& request);

// Writes the files of `request` for a run that reached its final report:
// the frames' folder first when it does not exist (the picture may lie in
// it), then the picture, then the frames in order. The folder then holds
// the frames of this run alone: the frame files an earlier run left there
// (regular files and links named iter-001.dot to iter-999.dot) are removed
// before the first frame is written; other names are left alone. The first
// file that cannot be written or removed raises its WRITE report.
void write_pictures(const PictureRequest& request, const PictureLog& log, const FlowState& net);

}  // namespace flowcut
