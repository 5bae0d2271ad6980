// flowcut: the picture files, their names and their folder.
#include "flowcut/picture_files.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "console/errors.hpp"
#include "console/output_file.hpp"

namespace flowcut {
namespace {

// Removes the frame files in `folder` that an earlier run left: regular
// files and links (the link, not what it leads to) named like a frame.
// Anything else of such a name (a folder, a pipe) is left to the frame's
// write, which reports what it cannot write.
void remove_earlier_frames(const std::string& folder) {
  for (std::int32_t k = 1; k <= kMaxFrames; ++k) {
    const std::string name = frame_file_name(folder, k);
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(name, ec).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::symlink) continue;
    if (!std::filesystem::remove(name, ec)) console::fail(console::ErrorCode::kWriteFailed, "WRITE", name);
  }
}

}  // namespace

std::string frame_file_name(const std::string& folder, std::int32_t iter) {
  char name[32];
  std::snprintf(name, sizeof name, "iter-%03d.dot", static_cast<int>(iter));
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string refuse_request(const PictureRequest& request) {
  if (!request.picture || !request.frames) return "";
  for (std::int32_t k = 1; k <= kMaxFrames; ++k) {
    const std::string frame = frame_file_name(*request.frames, k);
    if (console::same_file(*request.picture, frame)) {
      return "option '--picture' names the frame file '" + frame + "' of option '--frames'";
    }
  }
  return "";
}

void write_pictures(const PictureRequest& request, const PictureLog& log, const FlowState& net) {
  // A folder that cannot be made shows as the first file in it that cannot
  // be written, with that file's name in the report.
  // A folder reached through another user's link in /tmp and the like is
  // refused as a file that cannot be opened, as OutputFile refuses such a
  // file: its earlier frames would be removed wherever the link points.
  if (request.frames && console::refused_link(*request.frames))
    console::fail(console::ErrorCode::kOpenFailed, "WRITE", *request.frames);
  std::error_code ignored;
  if (request.frames) std::filesystem::create_directory(*request.frames, ignored);
  const RunPictures pictures(net, log);
  if (request.picture) console::write_whole_file(*request.picture, pictures.final_picture());
  if (!request.frames) return;
  remove_earlier_frames(*request.frames);
  pictures.frames([&](const Frame& f, const std::string& dot) {
    console::write_whole_file(frame_file_name(*request.frames, f.iter), dot);
  });
}

}  // namespace flowcut
