// Disk files of a run, and the byte streams that a program's main hands to
// its run: buffered standard streams over file descriptors.
#pragma once

#include <sys/types.h>

#include <array>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Opens an existing file for reading; raises "file not found" (F6416) for
// READ(name) when it does not exist or is a directory, "cannot open file"
// when it cannot be read.
std::unique_ptr<std::istream> open_input_file(const std::string& name);

// A disk file written piece by piece during a run and made whole under its
// name by commit(). A failure is held, not raised, until commit(): a program
// that writes a file beside its console transcript reports it after the
// transcript.
//
// All or nothing: when the name leads to a regular file, or to nothing yet,
// the bytes go to a new temporary file beside it (a hidden, unpredictable
// name, created exclusively); commit() gives it the old file's permissions (and
// owner, where the system permits), flushes it to disk and renames it over
// the name. On a failure, or destroyed without a commit, the temporary file
// is removed and the old file is left as it was. A symbolic link is kept:
// the file it points to is the one replaced. Anything else (a device, a
// pipe, a descriptor's name such as /dev/stdout) is opened and written as
// it is. An existing file that may be written but not replaced (in a folder
// that takes no new file, or another user's file in a sticky folder) is
// written in place, as the only way to write it at all.
class OutputFile {
 public:
  explicit OutputFile(std::string name);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Appends bytes; after a failure it does nothing more.
  void write(std::string_view bytes);
  // True once opening or a write has failed.
  bool failed() const { return failure_ != 0; }
  // Makes the file whole under its name; raises the WRITE(name) report
  // ("cannot open file" when it could not be created, "write error" when a
  // write, the flush or the final step failed).
  void commit();
  const std::string& name() const { return name_; }

 private:
  // The temporary file's permissions, owner, flush and rename; false on a
  // failure.
  bool finish_temp();
  // Closes the descriptor and removes the temporary file, if any.
  void discard();

  std::string name_;
  int fd_ = -1;
  int failure_ = 0;  // 0, or the ErrorCode value of the first failure
  bool committed_ = false;
  std::string temp_;        // the temporary file while it exists, else empty
  std::string target_;      // the regular file it replaces at commit()
  bool keeps_old_ = false;  // it replaces a file, whose mode and owner follow
  mode_t mode_ = 0;
  uid_t owner_ = 0;
  gid_t group_ = 0;
};

// Creates or replaces `name` with `bytes` (an OutputFile written and
// committed at once); raises the WRITE(name) report on failure.
void write_whole_file(const std::string& name, std::string_view bytes);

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
using RunFunction = int (*)(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                            std::ostream& err, bool terminal);
int main_with_std_streams(int argc, char** argv, RunFunction run);

}  // namespace console
