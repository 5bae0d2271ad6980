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
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/list_input.hpp"
#include "temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string err;
  long max_rss_kib = 0;  // the child's peak resident memory
  std::size_t fed = 0;   // bytes of standard input it took before it ended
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
      lps_test::TempDir dir("program_io");
      const Outcome base = run_fed(p.path, p.args, dir.path(), "'x'\n");
      const Outcome o = run_fed(p.path, p.args, dir.path(), "", fill, kFeed);
      EXPECT_EQ(o.status, 1) << p.label;
      EXPECT_EQ(o.err, "\r\nrun-time error F6603: READ(" + p.unit + ")\r\n- record too long\r\n") << p.label;
      EXPECT_LT(o.fed, kTakenBound) << p.label;
      EXPECT_LT(o.max_rss_kib - base.max_rss_kib, kExtraRssBoundKib)
          << p.label << ": " << o.max_rss_kib << " KiB against " << base.max_rss_kib << " KiB";
      EXPECT_FALSE(fs::exists(dir.path() / "out.mps"));
    }
  }
}

// A record of exactly the longest length is still read: the model's name
// line of modconv (only its first 79 characters count) and a flowcut answer
// padded with blanks.
TEST(EndlessLine, LongestRecordIsStillRead) {
  const std::string pad(console::kMaxRecordLength - 3, ' ');
  lps_test::TempDir dir("program_io");
  for (const bool one_more : {false, true}) {
    std::ofstream model(dir.path() / "model.lp", std::ios::binary | std::ios::trunc);
    model << "$ T" << pad << (one_more ? " " : "") << "\n$VARIABLES\nX\n$EQUATIONS\nR.. X =L= 1\n$END\n";
    model.close();
    const Outcome o = run_fed(MODCONV_PATH, {"model.lp", "out.mps"}, dir.path(), "");
    if (one_more) {
      EXPECT_EQ(o.status, 1);
      EXPECT_EQ(o.err, "\r\nrun-time error F6603: READ(model.lp)\r\n- record too long\r\n");
    } else {
      EXPECT_EQ(o.status, 0) << o.err;
      EXPECT_TRUE(fs::exists(dir.path() / "out.mps"));
    }
  }
  // The source 1 and blanks: the sink is then wanted from the next line,
  // and the end of the input refuses it.
  const Outcome o = run_fed(FLOWCUT_PATH, {}, dir.path(), "1" + pad + "  \n");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n");
}

// A FIFO named as the MPS file is written directly, as it always was: the
// reader at its other end receives the whole file, and the FIFO stays.
TEST(ModconvMpsFile, FifoReceivesTheFile) {
  lps_test::TempDir dir("program_io");
  {
    std::ofstream model(dir.path() / "model.lp", std::ios::binary);
    model << "$ T\n$VARIABLES\nX\n$EQUATIONS\nR.. X =L= 1\n$END\n";
  }
  ASSERT_EQ(::mkfifo((dir.path() / "out.mps").c_str(), 0644), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream fifo(dir.path() / "out.mps", std::ios::binary);
    std::ostringstream ss;
    ss << fifo.rdbuf();
    received = ss.str();
  });
  const Outcome o = run_fed(MODCONV_PATH, {"model.lp", "out.mps"}, dir.path(), "");
  reader.join();
  EXPECT_EQ(o.status, 0) << o.err;
  ASSERT_EQ(run_fed(MODCONV_PATH, {"model.lp", "ref.mps"}, dir.path(), "").status, 0);
  std::ifstream ref(dir.path() / "ref.mps", std::ios::binary);
  std::ostringstream ss;
  ss << ref.rdbuf();
  EXPECT_EQ(received, ss.str());
  struct stat st {};
  ASSERT_EQ(::lstat((dir.path() / "out.mps").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

// A signal in the middle of a run that writes both documents (tabsolve
// waiting for its first answer): an interrupt, a termination or a hang-up
// removes the two hidden files, leaves the old document as it was, and ends
// the process by that same signal, so that the status a shell sees is the
// one it always was. A signal ignored at start (nohup's hang-up) stays
// ignored: the run goes on to the end of its input and writes its documents.
TEST(Signals, RemoveTheHiddenFilesAndEndTheRunAsBefore) {
  struct Case {
    int sig;
    bool ignored_at_start;
  };
  for (const Case c : {Case{SIGINT, false}, Case{SIGTERM, false}, Case{SIGHUP, false}, Case{SIGHUP, true}}) {
    lps_test::TempDir dir("program_io");
    std::ofstream(dir.path() / "run.html", std::ios::binary) << "OLD\n";
    int in_pipe[2];
    ASSERT_EQ(::pipe(in_pipe), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir.path().c_str()) != 0) _exit(126);
      const int null_fd = ::open("/dev/null", O_WRONLY);
      ::dup2(in_pipe[0], 0);
      ::dup2(null_fd, 1);
      ::dup2(null_fd, 2);
      for (int fd : {in_pipe[0], in_pipe[1], null_fd}) ::close(fd);
      if (c.ignored_at_start) ::signal(c.sig, SIG_IGN);
      std::string prog = TABSOLVE_PATH;
      std::vector<std::string> args = {"--html", "run.html", "--latex", "run.tex"};
      std::vector<char*> argv{prog.data()};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(prog.c_str(), argv.data());
      _exit(127);
    }
    ::close(in_pipe[0]);
    auto entries = [&] {
      return std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
    };
    // The documents' hidden files are made before the first read.
    for (int i = 0; i < 1000 && entries() < 3; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(entries(), 3) << "signal " << c.sig;
    ::kill(pid, c.sig);
    if (c.ignored_at_start) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ::close(in_pipe[1]);
    }
    int wstatus = 0;
    ASSERT_EQ(::waitpid(pid, &wstatus, 0), pid);
    if (!c.ignored_at_start) ::close(in_pipe[1]);
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.insert(e.path().filename().string());
    std::ifstream html(dir.path() / "run.html", std::ios::binary);
    std::ostringstream bytes;
    bytes << html.rdbuf();
    if (c.ignored_at_start) {
      EXPECT_TRUE(WIFEXITED(wstatus));
      EXPECT_EQ(WEXITSTATUS(wstatus), 1) << "the end of the input";
      EXPECT_EQ(left, (std::set<std::string>{"run.html", "run.tex"}));
      EXPECT_NE(bytes.str(), "OLD\n");
    } else {
      EXPECT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == c.sig) << "signal " << c.sig;
      EXPECT_EQ(left, std::set<std::string>{"run.html"}) << "signal " << c.sig;
      EXPECT_EQ(bytes.str(), "OLD\n");
    }
  }
}

// Runs `program` with `args` in `dir`, standard input from `input`,
// standard output on the regular file `out` there and standard error on
// `err` there (or /dev/null), and no other descriptor open, as a shell
// starts it; gives the exit status.
int run_to_file(const std::string& program, const std::vector<std::string>& args, const fs::path& dir,
                const std::string& input, const std::string& out, const std::string& err = "/dev/null") {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) _exit(126);
    const int in_fd = ::open(input.c_str(), O_RDONLY);
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in_fd < 0 || out_fd < 0 || err_fd < 0) _exit(126);
    ::dup2(in_fd, 0);
    ::dup2(out_fd, 1);
    ::dup2(err_fd, 2);
    const long open_max = ::sysconf(_SC_OPEN_MAX);
    for (long fd = 3; fd < (open_max > 0 ? open_max : 1024); ++fd) ::close(static_cast<int>(fd));
    std::string prog = program;
    std::vector<std::string> a = args;
    std::vector<char*> argv{prog.data()};
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    ::execv(prog.c_str(), argv.data());
    _exit(127);
  }
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

std::string bytes_of(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// A program's file named /dev/stdout while standard output is a regular
// file (`prog --html /dev/stdout > log`): the file is written through the
// descriptor, after what the program wrote there, so that the log holds
// the console transcript and the file each whole, in the order the program
// writes them, and neither overwrites the other. The log is compared with
// the transcript and the file of a run that names a file of its own.
TEST(DescriptorNames, StdoutOnAFileHoldsTranscriptAndFileWhole) {
  struct Case {
    const char* label;
    std::string program;
    std::vector<std::string> args;  // "FILE" stands for the file
    std::string input;
    std::size_t after;  // bytes of the transcript written after the file
  };
  const std::string examples = EXAMPLES_DIR;
  // modconv writes its MPS file after its last console record, whose line
  // the stop's CR LF closes.
  const std::string stop = "\r\nStop - Program terminated.\r\n";
  std::vector<Case> cases = {
      {"modconv: the MPS file before the stop",
       MODCONV_PATH,
       {examples + "/example.lp", "FILE"},
       "/dev/null",
       stop.size()},
      {"tabsolve: the HTML after the transcript",
       TABSOLVE_PATH,
       {"--html", "FILE"},
       examples + "/tabsolve-gomory.txt",
       0},
      {"tabsolve: the LaTeX after the transcript",
       TABSOLVE_PATH,
       {"--latex", "FILE"},
       examples + "/tabsolve-gomory.txt",
       0},
      {"flowcut: the picture after the transcript",
       FLOWCUT_PATH,
       {"--picture", "FILE"},
       examples + "/flowcut-backward.txt",
       0},
  };
#ifdef LP2TAB_PATH
  cases.push_back({"lp2tab: the legend before the dialogue",
                   LP2TAB_PATH,
                   {"--legend", "FILE", examples + "/example.mps"},
                   "/dev/null",
                   std::string::npos});
#endif
  // Here /dev/stdout must be what it is on every system, a link to the
  // process's descriptor 1; a regular file there would be replaced.
  ASSERT_TRUE(fs::is_symlink("/dev/stdout")) << "this machine's /dev/stdout is no link";
  for (const Case& c : cases) {
    lps_test::TempDir dir("program_io");
    auto with = [&](const std::string& file) {
      std::vector<std::string> a = c.args;
      for (auto& s : a) {
        if (s == "FILE") s = file;
      }
      return a;
    };
    ASSERT_EQ(run_to_file(c.program, with("own.file"), dir.path(), c.input, "own.log"), 0) << c.label;
    ASSERT_EQ(run_to_file(c.program, with("/dev/stdout"), dir.path(), c.input, "stdout.log"), 0) << c.label;
    const std::string transcript = bytes_of(dir.path() / "own.log");
    const std::size_t at = c.after == std::string::npos ? 0 : transcript.size() - c.after;
    ASSERT_EQ(transcript.substr(at, c.after == std::string::npos ? std::string::npos : c.after),
              c.after == 0 || c.after == std::string::npos ? transcript.substr(at) : stop)
        << c.label;
    const std::string expected =
        transcript.substr(0, at) + bytes_of(dir.path() / "own.file") + transcript.substr(at);
    EXPECT_EQ(bytes_of(dir.path() / "stdout.log"), expected) << c.label;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3) << c.label;
  }
}

// A descriptor's name that no descriptor of the run's start holds, here
// /dev/fd/3 with nothing open above standard error, is refused as a file
// that cannot be opened, whichever order the options come in: it must not
// reach a descriptor the program opened itself (the hidden file of the
// other document took descriptor 3, and the LaTeX went into the HTML). The
// other document is written as it is alone.
TEST(DescriptorNames, DescriptorTheRunOpenedItselfIsRefused) {
  const std::string examples = EXAMPLES_DIR;
  const std::string report = "\r\nrun-time error F6600: WRITE(/dev/fd/3)\r\n- cannot open file\r\n";
  struct Case {
    std::vector<std::string> args;
    std::string written;  // the document written, as the run writing it alone writes it
    std::vector<std::string> alone;
  };
  const std::vector<Case> cases = {
      {{"--html", "doc", "--latex", "/dev/fd/3"}, "doc", {"--html", "doc"}},
      {{"--latex", "/dev/fd/3", "--html", "doc"}, "doc", {"--html", "doc"}},
      {{"--latex", "doc", "--html", "/dev/fd/3"}, "doc", {"--latex", "doc"}},
  };
  for (const Case& c : cases) {
    lps_test::TempDir dir("program_io");
    const std::string input = examples + "/tabsolve-gomory.txt";
    ASSERT_EQ(run_to_file(TABSOLVE_PATH, c.alone, dir.path(), input, "alone.log"), 0);
    fs::rename(dir.path() / c.written, dir.path() / "alone.doc");
    EXPECT_EQ(run_to_file(TABSOLVE_PATH, c.args, dir.path(), input, "run.log", "run.err"), 1) << c.args[1];
    EXPECT_EQ(bytes_of(dir.path() / "run.err"), report) << c.args[1];
    EXPECT_EQ(bytes_of(dir.path() / "run.log"), bytes_of(dir.path() / "alone.log")) << c.args[1];
    EXPECT_EQ(bytes_of(dir.path() / c.written), bytes_of(dir.path() / "alone.doc")) << c.args[1];
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 5) << c.args[1];
  }
}

// A document or picture named as the file the run reads on standard input
// (`tabsolve --html run.txt < run.txt`) would replace the dialogue with
// itself: refused before anything is read or written, the input left byte
// for byte (status 2).
TEST(DescriptorNames, OutputNamingStandardInputIsRefused) {
  const std::string examples = EXAMPLES_DIR;
  struct Case {
    std::string program;
    std::string example;
    std::vector<std::string> args;  // "FILE" stands for the input's name
    std::string err;
  };
  const std::string tabsolve_help = "Try 'tabsolve --help'.\n";
  const std::vector<Case> cases = {
      {TABSOLVE_PATH,
       "/tabsolve-gomory.txt",
       {"--html", "FILE"},
       "tabsolve: option '--html' names the file on standard input\n" + tabsolve_help},
      {TABSOLVE_PATH,
       "/tabsolve-gomory.txt",
       {"--html", "other.html", "--latex", "./FILE"},
       "tabsolve: option '--latex' names the file on standard input\n" + tabsolve_help},
      {FLOWCUT_PATH,
       "/flowcut-backward.txt",
       {"--picture", "FILE"},
       "flowcut: option '--picture' names the file on standard input\nTry 'flowcut --help'.\n"},
  };
  for (const Case& c : cases) {
    lps_test::TempDir dir("program_io");
    const std::string input = bytes_of(examples + c.example);
    std::ofstream(dir.path() / "input.txt", std::ios::binary) << input;
    std::vector<std::string> args = c.args;
    for (auto& s : args) {
      if (s.ends_with("FILE")) s.replace(s.size() - 4, 4, "input.txt");
    }
    EXPECT_EQ(run_to_file(c.program, args, dir.path(), "input.txt", "run.log", "run.err"), 2) << c.err;
    EXPECT_EQ(bytes_of(dir.path() / "run.err"), c.err);
    EXPECT_EQ(bytes_of(dir.path() / "run.log"), "") << c.err;
    EXPECT_EQ(bytes_of(dir.path() / "input.txt"), input) << c.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3) << c.err;
  }
}

}  // namespace
