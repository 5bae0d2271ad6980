// The process's standard streams: buffered streams over file descriptors,
// and the entry that hands them to a program's run.
#pragma once

#include <array>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace console {

// Output buffer over a file descriptor; a failed write puts the stream in
// its bad state.
class FdOutBuf : public std::streambuf {
 public:
  explicit FdOutBuf(int fd);
  ~FdOutBuf() override;
  FdOutBuf(const FdOutBuf&) = delete;
  FdOutBuf& operator=(const FdOutBuf&) = delete;

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  bool drain();
  int fd_;
  bool broken_ = false;
  // Left uninitialized: only the bytes put are read, and a short output
  // touches only the first pages of the buffer. The size is measured: a long
  // run to a file on the disk took 8% less time in all with 256 KiB than
  // with 64 KiB (fewer writes, each one's fixed cost in the file system),
  // 2% less than with 128 KiB; on a tmpfs the three are alike, and 1 MiB
  // was slower there (each write's copy pushes the run's own tables out of
  // the processor's cache).
  std::array<char, std::size_t{1} << 18> buf_;
};

// Input buffer over a file descriptor; a failed read puts the stream in its
// bad state.
class FdInBuf : public std::streambuf {
 public:
  explicit FdInBuf(int fd);

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::array<char, 1 << 16> buf_;  // uninitialized, as the output buffer
};

// True when standard input and standard output are one terminal.
bool stdin_stdout_same_terminal();

// Process-level entry: runs `run` on buffered standard streams and gives
// its status; a closed or broken standard output is reported, not fatal.
// A file-size limit makes a write fail (and be reported) instead of ending
// the process; an interrupt, a termination or a hang-up removes the hidden
// files of the output files still open, then ends the process by that
// signal as it would have.
using RunFunction = int (*)(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                            std::ostream& err, bool terminal);
int main_with_std_streams(int argc, char** argv, RunFunction run);

}  // namespace console
