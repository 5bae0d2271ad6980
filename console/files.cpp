// Disk files and standard streams over file descriptors.
#include "console/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <utility>

#include "console/errors.hpp"

namespace console {

std::unique_ptr<std::istream> open_input_file(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) {
    fail(errno == ENOENT || errno == ENOTDIR ? ErrorCode::kFileNotFound : ErrorCode::kOpenFailed, "READ",
         name);
  }
  if (S_ISDIR(st.st_mode)) fail(ErrorCode::kFileNotFound, "READ", name);
  auto f = std::make_unique<std::ifstream>(name, std::ios::binary);
  if (!f->is_open()) fail(ErrorCode::kOpenFailed, "READ", name);
  return f;
}

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {
  fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) failure_ = static_cast<int>(ErrorCode::kOpenFailed);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OutputFile::write(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0 && failure_ == 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failure_ = static_cast<int>(ErrorCode::kWriteFailed);
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void OutputFile::commit() {
  if (failure_ == 0 && !committed_) {
    committed_ = true;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) failure_ = static_cast<int>(ErrorCode::kWriteFailed);
  }
  if (failure_ != 0) fail(static_cast<ErrorCode>(failure_), "WRITE", name_);
}

void write_whole_file(const std::string& name, std::string_view bytes) {
  OutputFile f(name);
  f.write(bytes);
  f.commit();
}

FdOutBuf::FdOutBuf(int fd) : fd_(fd) { setp(buf_.data(), buf_.data() + buf_.size()); }

FdOutBuf::~FdOutBuf() { drain(); }

bool FdOutBuf::drain() {
  const char* p = pbase();
  std::size_t left = static_cast<std::size_t>(pptr() - pbase());
  while (left > 0 && !broken_) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      broken_ = true;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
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
    const ssize_t n = ::read(fd_, buf_.data(), buf_.size());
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
