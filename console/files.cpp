// Disk files and standard streams over file descriptors.
#include "console/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

namespace {

// Links followed from a file's name to the file itself before the name is
// given up and opened as it is (the system's own limit for one lookup).
constexpr int kMaxLinkHops = 40;
// Bytes of the target's name kept in its temporary file's name, so that the
// temporary name stays within the folder's limit for one name (255).
constexpr std::size_t kTempNameStem = 200;
// The process file system's mark in statfs' f_type (the kernel's
// PROC_SUPER_MAGIC, written out: not every C library has the kernel's
// headers).
constexpr unsigned long kProcSuperMagic = 0x9fa0;

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The last part of `path`: its name within folder_of(path).
std::string name_in_folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True when the link `path` lives in the process file system: the names of
// open descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N lead through
// one) point at whatever the descriptor holds, to be written through as it
// is, never replaced.
bool link_names_a_descriptor(const std::string& path) {
  struct statfs fs {};
  return ::statfs(folder_of(path).c_str(), &fs) == 0 &&
         static_cast<unsigned long>(fs.f_type) == kProcSuperMagic;
}

// Where a run's file goes: the regular file that `name` leads to through its
// links (the links are kept, the file they point to is replaced), or a name
// that does not exist yet; `replace` false means the name is opened as it is
// (a device, a pipe, a descriptor, or a name that cannot be looked up, whose
// open then gives the report).
struct Target {
  bool replace = false;
  bool exists = false;
  std::string path;
  struct stat st {};
};

Target target_of(const std::string& name) {
  Target t;
  if (name.empty() || name.back() == '/') return t;
  std::string path = name;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) {
        t.replace = true;
        t.path = path;
      }
      return t;
    }
    if (S_ISREG(st.st_mode)) {
      t.replace = true;
      t.exists = true;
      t.path = path;
      t.st = st;
      return t;
    }
    if (!S_ISLNK(st.st_mode) || link_names_a_descriptor(path)) return t;
    std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return t;
    link.resize(static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : folder_of(path) + "/" + link;
  }
  return t;
}

// Creates a new file named `stem` and six unpredictable letters in `folder`,
// exclusively, with the permissions a new file gets (0666 less the umask, or
// the folder's default ACL); gives its descriptor and puts its name in
// `temp`, or -1.
int create_temp_file(const std::string& folder, const std::string& stem, std::string& temp) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr int kTries = 100;  // a name taken already is drawn again
  for (int i = 0; i < kTries; ++i) {
    unsigned char r[6];
    if (::getentropy(r, sizeof r) != 0) return -1;
    temp = folder + "/." + stem + ".";
    for (unsigned char c : r) temp += kLetters[c % (sizeof kLetters - 1)];
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// True when the folder would refuse to have the old file renamed over:
// a folder with the sticky bit (such as /tmp) lets only the file's owner,
// the folder's owner or root replace it, where writing it may be allowed.
bool rename_refused(const std::string& folder, const struct stat& old) {
  struct stat st {};
  const uid_t me = ::geteuid();
  return ::stat(folder.c_str(), &st) == 0 && (st.st_mode & S_ISVTX) != 0 && me != 0 && old.st_uid != me &&
         st.st_uid != me;
}

}  // namespace

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {
  const Target t = target_of(name_);
  if (t.replace && t.exists) {
    // Opened for writing as it always was, so that a file that may not be
    // written is refused as before; a folder that takes no new file leaves
    // it written in place, through this descriptor.
    fd_ = ::open(t.path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) {
      failure_ = static_cast<int>(ErrorCode::kOpenFailed);
      return;
    }
  }
  if (t.replace) {
    const std::string folder = folder_of(t.path);
    std::string stem = name_in_folder(t.path);
    if (stem.size() > kTempNameStem) stem.resize(kTempNameStem);
    std::string temp;
    const int temp_fd = t.exists && rename_refused(folder, t.st) ? -1 : create_temp_file(folder, stem, temp);
    if (temp_fd >= 0) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = temp_fd;
      temp_ = std::move(temp);
      target_ = t.path;
      if (t.exists) {
        keeps_old_ = true;
        mode_ = t.st.st_mode & 07777;
        owner_ = t.st.st_uid;
        group_ = t.st.st_gid;
      }
      return;
    }
    // No temporary file (or one that could not take the name): a new file
    // could not have been made either, and an old one is written in place.
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0) failure_ = static_cast<int>(ErrorCode::kOpenFailed);
    return;
  }
  fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) failure_ = static_cast<int>(ErrorCode::kOpenFailed);
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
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

bool OutputFile::finish_temp() {
  // The old file's permissions, and its owner where the system permits it;
  // a file that could not be given the owner keeps no set-user or set-group
  // bit of the old one.
  if (keeps_old_) {
    mode_t mode = mode_;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    if (st.st_uid != owner_ || st.st_gid != group_) {
      if (::fchown(fd_, owner_, group_) != 0)
        static_cast<void>(::fchown(fd_, static_cast<uid_t>(-1), group_));
      if (::fstat(fd_, &st) != 0) return false;
    }
    if (st.st_uid != owner_) mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (st.st_gid != group_) mode &= ~static_cast<mode_t>(S_ISGID);
    if (::fchmod(fd_, mode) != 0) return false;
  }
  if (::fsync(fd_) != 0) return false;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return false;
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return false;
  temp_.clear();
  // The rename made lasting; the file is whole under its name whatever this
  // gives.
  const int folder = ::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

void OutputFile::commit() {
  if (failure_ == 0 && !committed_) {
    committed_ = true;
    if (!temp_.empty()) {
      if (!finish_temp()) failure_ = static_cast<int>(ErrorCode::kWriteFailed);
    } else {
      const int fd = fd_;
      fd_ = -1;
      if (::close(fd) != 0) failure_ = static_cast<int>(ErrorCode::kWriteFailed);
    }
  }
  if (failure_ != 0) {
    discard();
    fail(static_cast<ErrorCode>(failure_), "WRITE", name_);
  }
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
