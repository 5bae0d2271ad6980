// flowcut: the files of the pictures: the frames' folder and names, the
// check of the command line's names, and the writing after the run.
#pragma once

#include <cstdint>
#include <string>

#include "flowcut/network.hpp"
#include "flowcut/picture.hpp"

namespace flowcut {

// The name of the frame file of iteration `iter` in `folder`.
std::string frame_file_name(const std::string& folder, std::int32_t iter);

// The message that refuses `request` before the run, or the empty text: a
// picture whose name leads to one of the frame files (iter-001.dot to
// iter-999.dot of the frames' folder, through links, "./" or "..") would be
// replaced by a frame or removed as a frame of an earlier run; one naming
// the file on standard input would replace the network the run reads.
std::string refuse_request(const PictureRequest& request);

// Writes the files of `request` for a run that reached its final report:
// the frames' folder first when it does not exist (the picture may lie in
// it), then the picture, then the frames in order. The folder then holds
// the frames of this run alone: the frame files an earlier run left there
// (regular files and links named iter-001.dot to iter-999.dot) are removed
// before the first frame is written; other names are left alone. A folder
// named through another user's link in a sticky folder is refused first
// (console::refused_link). The first file that cannot be written or
// removed raises its WRITE report.
void write_pictures(const PictureRequest& request, const PictureLog& log, const FlowState& net);

}  // namespace flowcut
