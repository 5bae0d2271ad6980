// The all-or-nothing output file, the same-file test, and the removal of
// hidden files when a signal ends the run.
#include "console/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "console/errors.hpp"

#if defined(__linux__) && __has_include(<sys/vfs.h>)
#include <sys/vfs.h>
#define LPS_HAVE_STATFS 1
#endif

namespace console {

bool write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

namespace {

// Links followed from a file's name to the file itself before the name is
// given up and opened as it is (the system's own limit for one lookup).
constexpr int kMaxLinkHops = 40;
// Bytes of the target's name kept in its temporary file's name, so that the
// temporary name stays within the folder's limit for one name (255).
constexpr std::size_t kTempNameStem = 200;
// The longest path a link's text may hold.
constexpr std::size_t kMaxPath = 4096;

// ---- Hidden files removed by a signal --------------------------------------
//
// A signal handler may only read what is already in memory: the names of the
// hidden files live in a fixed table, each entry marked in use only once its
// name is whole, and unmarked before the file is renamed or removed.

// Output files that one run holds open at once (two documents; a picture
// and a frame).
constexpr std::size_t kMaxHiddenFiles = 8;

struct HiddenEntry {
  volatile std::sig_atomic_t used = 0;
  std::array<char, kMaxPath + 1> name{};
};
std::array<HiddenEntry, kMaxHiddenFiles> g_hidden;

// The signals that remove the hidden files.
constexpr std::array<int, 3> kCleanupSignals{SIGINT, SIGTERM, SIGHUP};

// Holds the cleanup signals back while a hidden file is created and entered,
// or taken out and renamed: a signal in between would leave it behind or
// remove the file that just took its name. A signal held back arrives when
// this ends.
class SignalsHeld {
 public:
  SignalsHeld() {
#ifdef SIG_BLOCK
    sigset_t set;
    sigemptyset(&set);
    for (int s : kCleanupSignals) sigaddset(&set, s);
    held_ = ::sigprocmask(SIG_BLOCK, &set, &old_) == 0;
#endif
  }
  ~SignalsHeld() {
#ifdef SIG_BLOCK
    if (held_) ::sigprocmask(SIG_SETMASK, &old_, nullptr);
#endif
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
#ifdef SIG_BLOCK
  sigset_t old_{};
  bool held_ = false;
#endif
};

// Enters `name`; a name beyond the table (or too long for it) is left out,
// and only a signal then leaves its file behind.
void enter_hidden(const std::string& name) {
  if (name.size() > kMaxPath) return;
  for (HiddenEntry& e : g_hidden) {
    if (e.used != 0) continue;
    std::memcpy(e.name.data(), name.c_str(), name.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    e.used = 1;
    return;
  }
}

void take_out_hidden(const std::string& name) {
  for (HiddenEntry& e : g_hidden) {
    if (e.used != 0 && name == e.name.data()) {
      e.used = 0;
      std::atomic_signal_fence(std::memory_order_seq_cst);
      return;
    }
  }
}

extern "C" void remove_hidden_and_end(int sig) {
  for (HiddenEntry& e : g_hidden) {
    if (e.used != 0) ::unlink(e.name.data());
  }
  // The handler was reset to the default as it was called; the signal,
  // held back while it runs, ends the process when it returns.
  ::raise(sig);
}

// ---- Where a name leads ----------------------------------------------------

// True when the link `path` lives in the process file system, whose links
// (the names of open descriptors among them) point at whatever a process
// holds: such a name is written through as it is, never replaced.
bool link_in_process_files(const std::string& path) {
#ifdef LPS_HAVE_STATFS
  // The process file system's mark in f_type (the kernel's PROC_SUPER_MAGIC,
  // written out: not every C library has the kernel's headers).
  constexpr unsigned long kProcSuperMagic = 0x9fa0;
  struct statfs fs {};
  return ::statfs(folder_of(path).c_str(), &fs) == 0 &&
         static_cast<unsigned long>(fs.f_type) == kProcSuperMagic;
#else
  static_cast<void>(path);
  return false;
#endif
}

// The descriptor that the link `path` names when it is one of this
// process's own (its folder is /proc/self/fd, also reached as /dev/fd).
std::optional<int> own_descriptor(const std::string& path) {
  struct stat folder {};
  struct stat own {};
  if (::stat(folder_of(path).c_str(), &folder) != 0 || ::stat("/proc/self/fd", &own) != 0) return {};
  if (folder.st_dev != own.st_dev || folder.st_ino != own.st_ino) return {};
  const std::string last = name_in_folder(path);
  int fd = -1;
  const auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), fd);
  if (ec != std::errc() || end != last.data() + last.size() || fd < 0) return {};
  return fd;
}

// True when the system would refuse to follow the link `path` (of owner
// `link_owner`) for this user, were it asked to: a link in a sticky folder
// that all may write to (such as /tmp), owned by neither the user nor the
// folder's owner, may be a trap set by another user.
bool link_refused(const std::string& path, uid_t link_owner) {
  struct stat folder {};
  if (::stat(folder_of(path).c_str(), &folder) != 0) return false;
  const uid_t me = ::geteuid();
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0 && link_owner != me &&
         link_owner != folder.st_uid;
}

// True when `path` names a file in the system's folder of devices, where
// the names of the standard streams (/dev/stdout and its kin) live. A
// regular file there (as /dev/stdout becomes where a program once replaced
// the link) is written as it is, in place: a hidden file renamed over it
// would keep a stream's name a plain file for every later run.
bool in_device_folder(const std::string& path) {
  constexpr const char* kDeviceFolder = "/dev";
  struct stat folder {};
  struct stat devices {};
  return ::stat(folder_of(path).c_str(), &folder) == 0 && ::stat(kDeviceFolder, &devices) == 0 &&
         folder.st_dev == devices.st_dev && folder.st_ino == devices.st_ino;
}

// Where a run's file goes.
struct Target {
  enum class Kind {
    kReplace,     // the regular file `path` (st), or a name not taken yet
    kDescriptor,  // one of the process's open descriptors
    kAsIs,        // opened as it is: a device, a pipe, a name that cannot be looked up
    kRefused,     // a link the system would not follow
  };
  Kind kind = Kind::kAsIs;
  bool exists = false;
  std::string path;
  struct stat st {};
  int fd = -1;
};

// The next name of the link `path`, or nothing when it cannot be read.
std::optional<std::string> follow(const std::string& path) {
  std::string link(kMaxPath, '\0');
  const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return {};
  link.resize(static_cast<std::size_t>(n));
  return link.front() == '/' ? link : folder_of(path) + "/" + link;
}

Target target_of(const std::string& name) {
  Target t;
  if (name.empty() || name.back() == '/') return t;
  std::string path = name;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) {
        t.kind = Target::Kind::kReplace;
        t.path = path;
      }
      return t;
    }
    if (S_ISREG(st.st_mode)) {
      if (in_device_folder(path)) return t;
      t.kind = Target::Kind::kReplace;
      t.exists = true;
      t.path = path;
      t.st = st;
      return t;
    }
    if (!S_ISLNK(st.st_mode)) return t;
    if (const auto fd = own_descriptor(path)) {
      t.kind = Target::Kind::kDescriptor;
      t.fd = *fd;
      return t;
    }
    if (link_in_process_files(path)) return t;
    if (link_refused(path, st.st_uid)) {
      t.kind = Target::Kind::kRefused;
      return t;
    }
    const auto next = follow(path);
    if (!next) return t;
    path = *next;
  }
  return t;
}

// Creates a new file named `stem` and six unpredictable letters in `folder`,
// exclusively, readable and writable by its owner alone, and enters it in
// the table of hidden files; gives its descriptor and puts its name in
// `temp`, or -1 with errno telling why.
int create_temp_file(const std::string& folder, const std::string& stem, std::string& temp) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr int kTries = 100;  // a name taken already is drawn again
  for (int i = 0; i < kTries; ++i) {
    unsigned char r[6];
    if (::getentropy(r, sizeof r) != 0) return -1;
    temp = folder + "/." + stem + ".";
    for (unsigned char c : r) temp += kLetters[c % (sizeof kLetters - 1)];
    const SignalsHeld held;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) enter_hidden(temp);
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

// The mode a new file gets from the process's umask.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The place a name leads to, through its links, for a file that does not
// exist yet: the part of the path that exists resolved, the rest in its
// plain form ("a/./b" and "a//b" as "a/b", also in a folder not made yet).
std::filesystem::path planned_path(const std::string& name) {
  const std::string path = names_through_links(name).back();
  // From the whole path: a relative name has no part that exists to
  // resolve, and "x" and "./x" would stay apart.
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  if (ec) return std::filesystem::path(path).lexically_normal();
  std::filesystem::path planned = std::filesystem::weakly_canonical(whole, ec);
  if (ec) planned = whole.lexically_normal();
  return planned;
}

}  // namespace

std::string folder_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "a//b" is "b" in the folder "a".
  while (slash > 0 && path[slash - 1] == '/') --slash;
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string name_in_folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> names_through_links(const std::string& name) {
  std::vector<std::string> names{name};
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(names.back().c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    auto next = follow(names.back());
    if (!next) break;
    names.push_back(std::move(*next));
  }
  return names;
}

void remove_hidden_files_on_signals() {
  for (int s : kCleanupSignals) {
    struct sigaction old {};
    // A signal ignored at start (a background job's interrupt, nohup's
    // hang-up) stays ignored.
    if (::sigaction(s, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = remove_hidden_and_end;
    sigemptyset(&act.sa_mask);
    for (int other : kCleanupSignals) sigaddset(&act.sa_mask, other);
    act.sa_flags = SA_RESETHAND;
    ::sigaction(s, &act, nullptr);
  }
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  const bool has_a = ::stat(a.c_str(), &sa) == 0;
  const bool has_b = ::stat(b.c_str(), &sb) == 0;
  if (has_a || has_b) return has_a && has_b && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return a == b || planned_path(a) == planned_path(b);
}

bool is_standard_input(const std::string& name) {
  struct stat in {};
  struct stat st {};
  return ::fstat(0, &in) == 0 && S_ISREG(in.st_mode) && ::stat(name.c_str(), &st) == 0 &&
         st.st_dev == in.st_dev && st.st_ino == in.st_ino;
}

bool refused_link(const std::string& name) { return target_of(name).kind == Target::Kind::kRefused; }

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {
  const Target t = target_of(name_);
  switch (t.kind) {
    case Target::Kind::kRefused: failure_ = static_cast<int>(ErrorCode::kOpenFailed); return;
    case Target::Kind::kDescriptor:
      // Its own copy, sharing the offset: the bytes follow what the process
      // has written there, and a run that writes its console there too
      // writes the file at the commit, after the console's text.
#ifdef __EMSCRIPTEN__
      // Emscripten's fcntl has no F_DUPFD_CLOEXEC, and its dup opens the
      // file anew, with an offset of its own: the descriptor itself is
      // written, and left open.
      fd_ = t.fd;
      borrowed_ = true;
#else
      // Only a descriptor the process was started with is the user's: one
      // it inherited never has FD_CLOEXEC (exec closed those), and every
      // descriptor the programs open is close-on-exec, the hidden file of
      // another output among them (--latex /dev/fd/3 named the HTML's).
      if (const int flags = ::fcntl(t.fd, F_GETFD); flags < 0 || (flags & FD_CLOEXEC) != 0) {
        failure_ = static_cast<int>(ErrorCode::kOpenFailed);
        return;
      }
      fd_ = ::fcntl(t.fd, F_DUPFD_CLOEXEC, 3);
#endif
      holds_ = true;
      if (fd_ < 0) failure_ = static_cast<int>(ErrorCode::kOpenFailed);
      return;
    case Target::Kind::kAsIs:
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd_ < 0) failure_ = static_cast<int>(ErrorCode::kOpenFailed);
      return;
    case Target::Kind::kReplace: break;
  }
  if (t.exists) {
    // Opened for writing as it always was, so that a file that may not be
    // written is refused as before; where it may be written but not
    // replaced, it is written in place, through this descriptor.
    fd_ = ::open(t.path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) {
      failure_ = static_cast<int>(ErrorCode::kOpenFailed);
      return;
    }
  }
  const std::string folder = folder_of(t.path);
  std::string stem = name_in_folder(t.path);
  if (stem.size() > kTempNameStem) stem.resize(kTempNameStem);
  std::string temp;
  int temp_fd = -1;
  int why = EACCES;
  if (!t.exists || !rename_refused(folder, t.st)) {
    temp_fd = create_temp_file(folder, stem, temp);
    why = errno;
  }
  if (temp_fd >= 0) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = temp_fd;
    temp_ = std::move(temp);
    target_ = t.path;
    keeps_old_ = t.exists;
    if (t.exists) {
      mode_ = t.st.st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID);
      owner_ = t.st.st_uid;
      group_ = t.st.st_gid;
    } else {
      mode_ = new_file_mode();
    }
    return;
  }
  if (!t.exists) {
    failure_ = static_cast<int>(ErrorCode::kOpenFailed);
    return;
  }
  // Only a folder where the user may not create a file leaves the old file
  // to be written in place; when no file could be made for any other reason
  // (no space, no inodes left), a write in place would end as badly and cut
  // the old file, which is left as it was.
  if (why != EACCES && why != EPERM) {
    ::close(fd_);
    fd_ = -1;
    failure_ = static_cast<int>(ErrorCode::kWriteFailed);
    return;
  }
  if (::ftruncate(fd_, 0) != 0) failure_ = static_cast<int>(ErrorCode::kOpenFailed);
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::discard() {
  if (fd_ >= 0 && !borrowed_) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    const SignalsHeld held;
    take_out_hidden(temp_);
    ::unlink(temp_.c_str());
  }
  temp_.clear();
}

void OutputFile::write(std::string_view bytes) {
  if (failure_ != 0) return;
  if (holds_) {
    held_.append(bytes);
  } else if (!write_all(fd_, bytes)) {
    failure_ = static_cast<int>(ErrorCode::kWriteFailed);
  }
}

bool OutputFile::finish_temp() {
  // The old file's owner where the system permits it (the set-user and
  // set-group bits are not carried over: a plain write would have cleared
  // them too).
  if (keeps_old_) {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    if (st.st_uid != owner_ || st.st_gid != group_) {
      if (::fchown(fd_, owner_, group_) != 0)
        static_cast<void>(::fchown(fd_, static_cast<uid_t>(-1), group_));
    }
  }
  if (::fchmod(fd_, mode_) != 0) return false;
  if (::fsync(fd_) != 0) return false;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return false;
  {
    const SignalsHeld held;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    take_out_hidden(temp_);
    temp_.clear();
  }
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
      if (holds_ && !write_all(fd_, held_)) failure_ = static_cast<int>(ErrorCode::kWriteFailed);
      const int fd = fd_;
      fd_ = -1;
      if (!borrowed_ && ::close(fd) != 0 && failure_ == 0)
        failure_ = static_cast<int>(ErrorCode::kWriteFailed);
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

}  // namespace console
