// lp2tab: a model file read again.
#include "lp2tab/file_again.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lp2tab {

FileAgain::FileAgain(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  // GLPK reads a file whose name ends in ".gz" through zlib, every other
  // file as it is.
  if (path.size() > 3 && path.ends_with(".gz")) {
    gz_ = gzdopen(fd, "rb");
    if (gz_ == nullptr) ::close(fd);
  } else {
    plain_ = ::fdopen(fd, "rb");
    if (plain_ == nullptr) ::close(fd);
  }
}

FileAgain::~FileAgain() {
  if (gz_ != nullptr) gzclose(gz_);
  if (plain_ != nullptr) std::fclose(plain_);
}

int FileAgain::next_byte() {
  if (gz_ != nullptr) return gzgetc(gz_);
  if (plain_ != nullptr) return std::fgetc(plain_);
  return -1;
}

bool FileAgain::next_line(std::string& line, std::size_t keep) {
  line.clear();
  int c = next_byte();
  if (c == -1) return false;
  bool more = false;
  for (; c != -1 && c != '\n'; c = next_byte()) {
    if (line.size() < keep) {
      line += static_cast<char>(c);
    } else {
      more = true;
    }
  }
  if (!more && !line.empty() && line.back() == '\r') line.pop_back();
  if (more) line += "...";
  return true;
}

}  // namespace lp2tab
