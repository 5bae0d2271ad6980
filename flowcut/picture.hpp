// flowcut: the pictures of a run as Graphviz DOT text: the final flow with
// its minimum cut, and one frame per iteration with the labels and the
// augmenting path. flowcut writes the text only; Graphviz lays it out.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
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

// Beyond kLargeNodes drawn nodes or kLargeArcs arcs a network is large: its
// arcs that never carry flow during the run are left out of every file (the
// legend says how many), so that the flow and the cut stay readable and
// Graphviz lays out in seconds what took it minutes.
inline constexpr std::int32_t kLargeNodes = 15;
inline constexpr std::int32_t kLargeArcs = 60;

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
// final state: the frames, the arcs that carried flow at some point, and
// whether the run reached its final report. The frames are kept whether or
// not they are written: the final picture takes its boxes' sizes from every
// text of the run, so that it is the same with or without --frames.
class PictureLog : public RunObserver {
 public:
  // A frame for the iteration, while there are frames to keep.
  void labels_shown(const LabelsShown& event) override;
  // The path of the iteration's frame, when it has one; its arcs carry flow.
  void path_augmented(const PathAugmented& event) override;
  // The pictures may be written.
  void report_finished() override { finished_ = true; }

  bool is_finished() const { return finished_; }
  const std::vector<Frame>& frames() const { return frames_; }
  // True when the arc from `tail` to `head` was on an augmenting path.
  bool carried(std::int32_t tail, std::int32_t head) const { return carried_[tail][head]; }

 private:
  bool finished_ = false;
  std::vector<Frame> frames_;
  std::array<std::array<bool, kMaxNodes + 1>, kMaxNodes + 1> carried_{};
};

// What every file of a run shares, so that Graphviz lays them all out
// alike: the nodes drawn, the side of the cut each stands on, the arcs
// drawn, and the sizes of the boxes (points) that every node label, arc
// label and title of the run fits in.
struct PictureShape {
  using NodeFlags = std::array<bool, kMaxNodes + 1>;
  NodeFlags drawn{};
  NodeFlags source_side{};  // in the cut's box
  std::array<NodeFlags, kMaxNodes + 1> arc_drawn{};
  bool large = false;
  std::int32_t arcs_left_out = 0;
  int node_width = 0;
  int node_height = 0;
  int arc_width = 0;
  int arc_height = 0;
  int label_width = 0;  // the graph's label: the title and the legend
  int label_height = 0;
  int title_lines = 0;
};

// The files of a run that reached its final report (`net` after it, `log`
// with its frames): the final picture and every frame are one graph to
// Graphviz's layout (the same nodes, clusters and arcs in the same order,
// boxes of one size for every label), so that every node stands at the same
// point in each of them.
class RunPictures {
 public:
  RunPictures(const FlowState& net, const PictureLog& log);

  // The maximum flow: every arc as "flow/cap", the cut's side and the
  // other side as two boxes, the arcs from the cut to the rest in red.
  std::string final_picture() const;
  // The frames in order, each handed to `each` with its text: the labels,
  // the flows that its search saw, and its augmenting path.
  void frames(const std::function<void(const Frame&, const std::string&)>& each) const;

 private:
  const FlowState& net_;
  const PictureLog& log_;
  PictureShape shape_;
};

}  // namespace flowcut
