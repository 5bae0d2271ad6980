// The process's standard streams over file descriptors, and the process
// entry of every program.
#include "console/std_streams.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "console/output_file.hpp"
#include "console/standard_input.hpp"

namespace console {

FdOutBuf::FdOutBuf(int fd) : fd_(fd) { setp(buf_.data(), buf_.data() + buf_.size()); }

FdOutBuf::~FdOutBuf() { drain(); }

bool FdOutBuf::drain() {
  // Nothing held: the usual case of a flush after each line of a dialogue,
  // answered without a call.
  if (pptr() == pbase()) return !broken_;
  if (!broken_ && !write_all(fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase()))))
    broken_ = true;
  setp(buf_.data(), buf_.data() + buf_.size());
  return !broken_;
}

FdOutBuf::int_type FdOutBuf::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n) {
  if (n <= epptr() - pptr()) {  // the usual case: it fits
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  std::streamsize done = 0;
  while (done < n) {
    if (pptr() == epptr() && !drain()) return done;
    const std::streamsize room = epptr() - pptr();
    const std::streamsize k = room < n - done ? room : n - done;
    std::memcpy(pptr(), s + done, static_cast<std::size_t>(k));
    pbump(static_cast<int>(k));
    done += k;
  }
  return done;
}

int FdOutBuf::sync() { return drain() ? 0 : -1; }

FdInBuf::FdInBuf(int fd) : fd_(fd) { setg(buf_.data(), buf_.data(), buf_.data()); }

FdInBuf::int_type FdInBuf::underflow() {
  for (;;) {
    const ssize_t n = read_input(fd_, buf_.data(), buf_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::ios_base::failure("read");  // the stream turns this into its bad state
    if (n == 0) return traits_type::eof();
    setg(buf_.data(), buf_.data(), buf_.data() + n);
    return traits_type::to_int_type(buf_[0]);
  }
}

bool stdin_stdout_same_terminal() {
  if (::isatty(0) == 0 || ::isatty(1) == 0) return false;
  struct stat a {};
  struct stat b {};
  if (::fstat(0, &a) != 0 || ::fstat(1, &b) != 0) return false;
  return a.st_rdev == b.st_rdev;
}

namespace {

// A standard descriptor that is closed at start is given /dev/null, opened
// the wrong way round (write-only for input, read-only for output): its
// reads and writes still fail as on the closed descriptor, and no file that
// the run opens later can take its number and be read or written as a
// standard stream.
void hold_closed_std_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

}  // namespace

int main_with_std_streams(int argc, char** argv, RunFunction run) {
  hold_closed_std_descriptors();
  std::signal(SIGPIPE, SIG_IGN);
#ifdef SIGXFSZ
  // Beyond a file-size limit (a shell's `ulimit -f`) a write then fails
  // with EFBIG and gets the report of a failed write, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  remove_hidden_files_on_signals();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  FdInBuf inbuf(0);
  FdOutBuf outbuf(1);
  FdOutBuf errbuf(2);
  std::istream in(&inbuf);
  std::ostream out(&outbuf);
  std::ostream err(&errbuf);
  const int status = run(args, in, out, err, stdin_stdout_same_terminal());
  out.flush();
  err.flush();
  return status;
}

}  // namespace console
