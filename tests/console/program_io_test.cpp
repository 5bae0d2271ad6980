// The three programs as processes, at the edges of their input and output:
// an endless input line ends the run early, with its report and little
// memory; modconv's MPS file reaches a FIFO that is read as it is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/list_input.hpp"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string err;
  long max_rss_kib = 0;  // the child's peak resident memory
  std::size_t fed = 0;   // bytes of standard input it took before it ended
};

// A fresh folder for a run, removed afterwards.
struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/program_io.XXXXXX";
    path = ::mkdtemp(tmpl) != nullptr ? fs::path(tmpl) : fs::path();
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Runs `program` with `args` in `dir`, standard output to /dev/null, and
// feeds it `head`, then `fill` bytes up to `bytes` in all, as fast as it
// takes them; stops feeding when the program has ended.
Outcome run_fed(const std::string& program, const std::vector<std::string>& args, const fs::path& dir,
                const std::string& head, char fill = ' ', std::size_t bytes = 0) {
  int in_pipe[2];
  int err_pipe[2];
  if (::pipe(in_pipe) != 0 || ::pipe(err_pipe) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) _exit(126);
    const int null_fd = ::open("/dev/null", O_WRONLY);
    ::dup2(in_pipe[0], 0);
    ::dup2(null_fd, 1);
    ::dup2(err_pipe[1], 2);
    for (int fd : {in_pipe[0], in_pipe[1], err_pipe[0], err_pipe[1], null_fd}) ::close(fd);
    std::vector<char*> argv;
    std::string prog = program;
    std::vector<std::string> a = args;
    argv.push_back(prog.data());
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    ::execv(prog.c_str(), argv.data());
    _exit(127);
  }
  ::close(in_pipe[0]);
  ::close(err_pipe[1]);
  Outcome o;
  std::thread drain([&] {
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(err_pipe[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      o.err.append(buf, static_cast<std::size_t>(n));
    }
  });
  const auto old_pipe = ::signal(SIGPIPE, SIG_IGN);
  const std::string block(std::size_t{1} << 16, fill);
  bytes = std::max(bytes, head.size());
  while (o.fed < bytes) {
    const char* from = o.fed < head.size() ? head.data() + o.fed : block.data();
    const std::size_t room = o.fed < head.size() ? head.size() - o.fed : block.size();
    const ssize_t n = ::write(in_pipe[1], from, std::min(room, bytes - o.fed));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EPIPE: the program has ended
    o.fed += static_cast<std::size_t>(n);
  }
  ::close(in_pipe[1]);
  int wstatus = 0;
  struct rusage ru {};
  ::wait4(pid, &wstatus, 0, &ru);
  drain.join();
  ::close(err_pipe[0]);
  ::signal(SIGPIPE, old_pipe);
  o.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  o.max_rss_kib = ru.ru_maxrss;
  return o;
}

struct Program {
  const char* label;
  std::string path;
  std::vector<std::string> args;
  std::string unit;  // the name in the report
};

std::vector<Program> programs() {
  return {
      {"tabsolve", TABSOLVE_PATH, {}, "CON"},
      {"flowcut", FLOWCUT_PATH, {}, "CON"},
      {"modconv, model from the console", MODCONV_PATH, {"CON", "out.mps"}, "CON"},
      {"modconv, model file", MODCONV_PATH, {"/dev/stdin", "out.mps"}, "/dev/stdin"},
  };
}

// A few hundred MB of one byte without a line end (as `cat /dev/zero |`):
// each program ends with the "record too long" report and status 1, having
// taken no more than the longest record and a few buffers of it, and its
// peak memory stays within a bound far below the input, over that of a run
// ended at once by a bad first value.
TEST(EndlessLine, EndsWithTheReportInBoundedMemory) {
  constexpr std::size_t kFeed = std::size_t{300} << 20;
  constexpr std::size_t kTakenBound = console::kMaxRecordLength + (std::size_t{1} << 20);
  constexpr long kExtraRssBoundKib = 16 << 10;
  for (const Program& p : programs()) {
    for (const char fill : {'\0', '7'}) {
      TempDir dir;
      const Outcome base = run_fed(p.path, p.args, dir.path, "'x'\n");
      const Outcome o = run_fed(p.path, p.args, dir.path, "", fill, kFeed);
      EXPECT_EQ(o.status, 1) << p.label;
      EXPECT_EQ(o.err, "\r\nrun-time error F6603: READ(" + p.unit + ")\r\n- record too long\r\n") << p.label;
      EXPECT_LT(o.fed, kTakenBound) << p.label;
      EXPECT_LT(o.max_rss_kib - base.max_rss_kib, kExtraRssBoundKib)
          << p.label << ": " << o.max_rss_kib << " KiB against " << base.max_rss_kib << " KiB";
      EXPECT_FALSE(fs::exists(dir.path / "out.mps"));
      std::cout << "  " << p.label << " (fill " << static_cast<int>(fill) << "): peak " << o.max_rss_kib
                << " KiB (" << base.max_rss_kib << " KiB for a bad first value), " << o.fed
                << " bytes taken\n";
    }
  }
}

// A record of exactly the longest length is still read: the model's name
// line of modconv (only its first 79 characters count) and a flowcut answer
// padded with blanks.
TEST(EndlessLine, LongestRecordIsStillRead) {
  const std::string pad(console::kMaxRecordLength - 3, ' ');
  TempDir dir;
  for (const bool one_more : {false, true}) {
    std::ofstream model(dir.path / "model.lp", std::ios::binary | std::ios::trunc);
    model << "$ T" << pad << (one_more ? " " : "") << "\n$VARIABLES\nX\n$EQUATIONS\nR.. X =L= 1\n$END\n";
    model.close();
    const Outcome o = run_fed(MODCONV_PATH, {"model.lp", "out.mps"}, dir.path, "");
    if (one_more) {
      EXPECT_EQ(o.status, 1);
      EXPECT_EQ(o.err, "\r\nrun-time error F6603: READ(model.lp)\r\n- record too long\r\n");
    } else {
      EXPECT_EQ(o.status, 0) << o.err;
      EXPECT_TRUE(fs::exists(dir.path / "out.mps"));
    }
  }
  // The source 1 and blanks: the sink is then wanted from the next line,
  // and the end of the input refuses it.
  const Outcome o = run_fed(FLOWCUT_PATH, {}, dir.path, "1" + pad + "  \n");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n");
}

// A FIFO named as the MPS file is written directly, as it always was: the
// reader at its other end receives the whole file, and the FIFO stays.
TEST(ModconvMpsFile, FifoReceivesTheFile) {
  TempDir dir;
  {
    std::ofstream model(dir.path / "model.lp", std::ios::binary);
    model << "$ T\n$VARIABLES\nX\n$EQUATIONS\nR.. X =L= 1\n$END\n";
  }
  ASSERT_EQ(::mkfifo((dir.path / "out.mps").c_str(), 0644), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream fifo(dir.path / "out.mps", std::ios::binary);
    std::ostringstream ss;
    ss << fifo.rdbuf();
    received = ss.str();
  });
  const Outcome o = run_fed(MODCONV_PATH, {"model.lp", "out.mps"}, dir.path, "");
  reader.join();
  EXPECT_EQ(o.status, 0) << o.err;
  ASSERT_EQ(run_fed(MODCONV_PATH, {"model.lp", "ref.mps"}, dir.path, "").status, 0);
  std::ifstream ref(dir.path / "ref.mps", std::ios::binary);
  std::ostringstream ss;
  ss << ref.rdbuf();
  EXPECT_EQ(received, ss.str());
  struct stat st {};
  ASSERT_EQ(::lstat((dir.path / "out.mps").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 3);
}

}  // namespace
