// Opening the files a run reads.
#include "console/files.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>

#include "console/errors.hpp"

namespace console {

// Looks the path up with stat before opening it, so that a missing file and an unreadable one
// raise different errors.
std::unique_ptr<std::istream> open_input_file(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) {
    fail(errno == ENOENT || errno == ENOTDIR ? ErrorCode::kFileNotFound : ErrorCode::kOpenFailed, "READ",
         name);
  }
  // Opening a directory for reading can succeed on POSIX systems, so is_open alone might not
  // refuse it.
  if (S_ISDIR(st.st_mode)) fail(ErrorCode::kFileNotFound, "READ", name);
  auto f = std::make_unique<std::ifstream>(name, std::ios::binary);
  if (!f->is_open()) fail(ErrorCode::kOpenFailed, "READ", name);
  return f;
}

}  // namespace console
