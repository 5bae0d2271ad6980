// flowcut: the picture files, their names and their folder.
#include "flowcut/picture_files.hpp"

#include <algorithm>
#include <charconv>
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
  // The picture would replace the network the run reads.
  if (request.picture && console::is_standard_input(*request.picture))
    return "option '--picture' names the file on standard input";
  if (!request.picture || !request.frames) return "";
  // The frame whose file's name is `last` (its number read from the first
  // digits, the name then made again), or 0.
  auto frame_number = [](const std::string& last) {
    const char* digits =
        std::find_if(last.data(), last.data() + last.size(), [](char c) { return c >= '0' && c <= '9'; });
    std::int32_t k = 0;
    static_cast<void>(std::from_chars(digits, last.data() + last.size(), k));
    return k >= 1 && k <= kMaxFrames && frame_file_name("", k) == last ? k : 0;
  };
  // The frames' folder as the run's frame names hold it ("fr/" as "fr",
  // none as ".").
  const std::string folder = console::folder_of(frame_file_name(*request.frames, 1));
  // The picture clashes when its name, or a name its links lead to, is a
  // frame's name in the frames' folder: the folders compared as files,
  // however each is reached.
  for (const std::string& name : console::names_through_links(*request.picture)) {
    const std::int32_t k = frame_number(console::name_in_folder(name));
    if (k != 0 && console::same_file(console::folder_of(name), folder)) {
      return "option '--picture' names the frame file '" + frame_file_name(*request.frames, k) +
             "' of option '--frames'";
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
