// Pseudo-terminal sessions for the terminal tests.
#include "harness/pty_session.hpp"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace testing_pty {

// Forks the program onto a new terminal and keeps the master end, which carries keys in and output
// back. Output reaches screen_ only through pump, which wait_for and finish call in loops, so
// nothing is read between calls. A finish that reaps the child resets pid_, leaving the destructor
// only the descriptor to close.
PtySession::PtySession(const std::string& program, const std::vector<std::string>& args) {
  struct termios tio {};
  cfmakeraw(&tio);
  // cfmakeraw clears these flags, so they are set after it.
  tio.c_lflag |= ICANON | ECHO | ECHONL | ISIG;
  tio.c_iflag |= ICRNL;
  tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  tio.c_cc[VEOF] = 4;   // Ctrl-D
  tio.c_cc[VINTR] = 3;  // Ctrl-C
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  struct winsize ws {};
  ws.ws_row = 24;
  ws.ws_col = 80;
  const pid_t pid = ::forkpty(&master_, nullptr, &tio, &ws);
  if (pid == 0) {
    std::vector<char*> argv;
    std::string prog = program;
    argv.push_back(prog.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(prog.c_str(), argv.data());
    _exit(127);
  }
  pid_ = pid;
}

PtySession::~PtySession() {
  // Skipped once pid_ is -1: kill(-1, ...) would signal every process it may.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

bool PtySession::pump(int timeout_ms) {
  struct pollfd p {
    master_, POLLIN, 0
  };
  const int r = ::poll(&p, 1, timeout_ms);
  if (r <= 0) return false;
  char buf[4096];
  const ssize_t n = ::read(master_, buf, sizeof buf);
  // On Linux the read fails with EIO once the program's side is closed, so callers see the end of
  // output as a timeout.
  if (n <= 0) return false;
  screen_.append(buf, static_cast<std::size_t>(n));
  return true;
}

bool PtySession::wait_for(const std::string& tail) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The size test comes first so that the subtraction cannot wrap.
  while (!(screen_.size() >= tail.size() &&
           screen_.compare(screen_.size() - tail.size(), tail.size(), tail) == 0)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pump(50);
  }
  return true;
}

void PtySession::type(const std::string& keys) {
  std::size_t done = 0;
  while (done < keys.size()) {
    const ssize_t n = ::write(master_, keys.data() + done, keys.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

int PtySession::finish() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  for (;;) {
    // Reading while waiting keeps a program with much output from blocking on a full terminal
    // buffer and never ending.
    pump(20);
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) break;
    // pid_ stays set here, so the destructor still kills the program.
    if (std::chrono::steady_clock::now() > deadline) return -1;
  }
  pid_ = -1;
  // Collects output still buffered after the exit.
  while (pump(50)) {
  }
  if (WIFSIGNALED(status)) ending_signal_ = WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_pty
