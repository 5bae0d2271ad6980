// The yardstick for a program that writes a file to last: copies one file's
// bytes to standard output as `cat` does, and writes another's to a named
// file in the working folder the way a file meant to survive a crash is
// written: into a new temporary file in the same folder, flushed to the disk,
// renamed over the name, and the folder flushed so that the rename lasts.
//   bench_durable_cat <bytes for standard output> <bytes for the file> <file name>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kChunk = 64 * 1024;  // the size of each read and write

bool write_all(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

bool copy(const char* from, int to) {
  const int in = ::open(from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  static char buffer[kChunk];
  bool ok = true;
  for (;;) {
    const ssize_t r = ::read(in, buffer, sizeof buffer);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      ok = r == 0;
      break;
    }
    if (!write_all(to, buffer, static_cast<std::size_t>(r))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: bench_durable_cat STDOUT-BYTES FILE-BYTES FILE-NAME\n", stderr);
    return 2;
  }
  if (!copy(argv[1], STDOUT_FILENO)) return 1;
  const std::string target = argv[3];
  const std::string temp = "." + target + ".durable";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return 1;
  const bool written = copy(argv[2], fd) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return 1;
  }
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return 1;
  const bool lasting = ::fsync(folder) == 0;
  ::close(folder);
  return lasting ? 0 : 1;
}
