// Runs one transcript case: the program as a process in a fresh temporary
// directory, with the case's arguments, standard input and input files;
// compares standard output, standard error, the exit status and every file
// left in the directory byte for byte with the expected ones.
//
// Case folder:
//   args           one argument per line (optional)
//   stdin          standard input (optional; without it standard input is empty)
//   stdout-device  "/dev/full" or "closed": standard output goes there and is not compared
//   file-size-limit  a number of bytes (optional): the program runs under
//                  setrlimit(RLIMIT_FSIZE), with SIGXFSZ at its default as a
//                  shell leaves it: the program itself must turn a write
//                  beyond the limit into a failed write (EFBIG), as on a
//                  full disk. Standard output and error then go through
//                  pipes, which the limit does not touch, so only the files
//                  the program writes itself meet it.
//   in/            input files copied into the directory before the run
//   stdout, stderr expected streams (a missing file means empty)
//   status         expected exit status (missing means 0)
//   out/           files expected after the run besides the unchanged in/ files
//   removed        names of in/ files, one a line, that the run must remove
//                  (optional)
//
// Usage: transcript_runner PROGRAM CASE_DIR [--update]
// --update writes what the run produced as the expected files, for drafting a
// new case; every drafted line is to be checked by hand against the text.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutSeconds = 60;

bool read_file(const fs::path& p, std::string& out) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

std::string read_or_empty(const fs::path& p) {
  std::string s;
  read_file(p, s);
  return s;
}

void write_file(const fs::path& p, const std::string& data) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << data;
}

// Makes CR, LF, tabs and other control bytes visible.
std::string visible(const std::string& line) {
  std::string s;
  for (unsigned char c : line) {
    if (c == '\r') {
      s += "<CR>";
    } else if (c == '\n') {
      s += "<LF>";
    } else if (c == '\t') {
      s += "<TAB>";
    } else if (c < 32 || c == 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "<%02X>", c);
      s += buf;
    } else {
      s += static_cast<char>(c);
    }
  }
  return s;
}

// Splits after every LF, keeping the line ends.
std::vector<std::string> lines_of(const std::string& data) {
  std::vector<std::string> v;
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t nl = data.find('\n', start);
    std::size_t end = nl == std::string::npos ? data.size() : nl + 1;
    v.push_back(data.substr(start, end - start));
    start = end;
  }
  return v;
}

// Reports the first differing line of two byte strings; true when equal.
bool compare(const std::string& what, const std::string& expected, const std::string& actual) {
  if (expected == actual) return true;
  auto e = lines_of(expected);
  auto a = lines_of(actual);
  std::size_t i = 0;
  while (i < e.size() && i < a.size() && e[i] == a[i]) ++i;
  std::cout << "MISMATCH in " << what << " at line " << (i + 1) << ":\n";
  std::cout << "  expected: " << (i < e.size() ? visible(e[i]) : std::string("(end of data)")) << "\n";
  std::cout << "  actual:   " << (i < a.size() ? visible(a[i]) : std::string("(end of data)")) << "\n";
  return false;
}

std::map<std::string, fs::path> files_below(const fs::path& root) {
  std::map<std::string, fs::path> m;
  if (!fs::exists(root)) return m;
  for (auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) m[fs::relative(entry.path(), root).string()] = entry.path();
  }
  return m;
}

// What a case folder asks for: how the program is run, and what it must
// leave.
struct Case {
  fs::path dir;
  std::vector<std::string> args;
  std::string device;  // "", "/dev/full" or "closed"
  bool limited = false;
  rlim_t size_limit = 0;
  std::vector<std::string> removed;
  std::map<std::string, fs::path> in_files;
  std::map<std::string, fs::path> out_files;
};

// What a run left: its status (empty when it did not end by itself), its
// streams, and the files in its folder.
struct Run {
  bool ended = false;
  std::string status_text;
  std::string out;
  std::string err;
  std::map<std::string, std::string> left;
};

std::vector<std::string> lines_in(const fs::path& p) {
  std::vector<std::string> v;
  std::istringstream ss(read_or_empty(p));
  std::string line;
  while (std::getline(ss, line)) v.push_back(line);
  return v;
}

// Reads the case folder; false, with a message, when it cannot be run.
bool read_case(const fs::path& dir, Case& c) {
  c.dir = dir;
  c.args = lines_in(dir / "args");
  read_file(dir / "stdout-device", c.device);
  while (!c.device.empty() && (c.device.back() == '\n' || c.device.back() == '\r')) c.device.pop_back();
  std::string limit_text;
  c.limited = read_file(dir / "file-size-limit", limit_text);
  if (c.limited) {
    char* end = nullptr;
    c.size_limit = static_cast<rlim_t>(std::strtoull(limit_text.c_str(), &end, 10));
    if (end == limit_text.c_str()) {
      std::cerr << "file-size-limit: not a number of bytes\n";
      return false;
    }
  }
  c.removed = lines_in(dir / "removed");
  c.in_files = files_below(dir / "in");
  c.out_files = files_below(dir / "out");
  return true;
}

// In the child: the case's standard streams and limit, then the program.
[[noreturn]] void exec_program(const fs::path& program, const Case& c, const fs::path& work,
                               const fs::path& out_path, const fs::path& err_path, int (&pipes)[2][2]) {
  if (::chdir(work.c_str()) != 0) _exit(126);
  const fs::path in_file = c.dir / "stdin";
  int in_fd = ::open(fs::exists(in_file) ? in_file.c_str() : "/dev/null", O_RDONLY);
  int out_fd = -1;
  if (c.device != "closed") {
    out_fd = c.limited && c.device.empty() ? pipes[0][1]
                                           : ::open(c.device.empty() ? out_path.c_str() : c.device.c_str(),
                                                    O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  int err_fd = c.limited ? pipes[1][1] : ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (c.limited) {
    ::signal(SIGXFSZ, SIG_DFL);
    const struct rlimit rl = {c.size_limit, c.size_limit};
    if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) _exit(126);
  }
  ::dup2(in_fd, 0);
  if (out_fd >= 0) ::dup2(out_fd, 1);
  ::dup2(err_fd, 2);
  // Closed only now: closed before the opens, descriptor 1 would be
  // handed out again, to the standard error file.
  if (c.device == "closed") ::close(1);
  for (auto& p : pipes) {
    for (int fd : p) {
      if (fd > 2) ::close(fd);
    }
  }
  std::vector<std::string> args = c.args;
  std::vector<char*> cargs;
  std::string prog = program.string();
  cargs.push_back(prog.data());
  for (auto& a : args) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  ::execv(prog.c_str(), cargs.data());
  _exit(127);
}

// Runs the program on the case in a fresh temporary folder and collects
// what it left; false, with a message, when the run cannot be started.
bool run_case(const fs::path& program, const Case& c, Run& r) {
  char tmpl[] = "/tmp/transcript.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) {
    std::perror("mkdtemp");
    return false;
  }
  const fs::path work = tmpl;
  if (fs::exists(c.dir / "in")) fs::copy(c.dir / "in", work, fs::copy_options::recursive);
  const fs::path out_path = work.string() + ".stdout";
  const fs::path err_path = work.string() + ".stderr";
  // Under a file-size limit the streams go through pipes, drained into
  // their files by the runner: [0] standard output, [1] standard error.
  int pipes[2][2] = {{-1, -1}, {-1, -1}};
  if (c.limited && (::pipe(pipes[0]) != 0 || ::pipe(pipes[1]) != 0)) {
    std::perror("pipe");
    return false;
  }

  const pid_t pid = ::fork();
  if (pid == 0) exec_program(program, c, work, out_path, err_path, pipes);
  std::vector<std::thread> drains;
  if (c.limited) {
    const fs::path* targets[2] = {&out_path, &err_path};
    for (int i = 0; i < 2; ++i) {
      ::close(pipes[i][1]);
      drains.emplace_back([fd = pipes[i][0], path = *targets[i]] {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        char buf[1 << 16];
        for (;;) {
          const ssize_t n = ::read(fd, buf, sizeof buf);
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0) break;
          f.write(buf, n);
        }
        ::close(fd);
      });
    }
  }
  int wstatus = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
  bool timed_out = false;
  for (;;) {
    const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (auto& t : drains) t.join();

  if (timed_out) {
    std::cout << "FAIL: the program did not end within " << kTimeoutSeconds << " seconds\n";
  } else if (WIFSIGNALED(wstatus)) {
    std::cout << "FAIL: the program was killed by signal " << WTERMSIG(wstatus) << "\n";
  } else {
    r.ended = true;
    r.status_text = std::to_string(WEXITSTATUS(wstatus)) + "\n";
  }
  r.out = c.device.empty() ? read_or_empty(out_path) : std::string();
  r.err = read_or_empty(err_path);
  for (auto& [name, path] : files_below(work)) r.left[name] = read_or_empty(path);
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::remove(out_path, ec);
  fs::remove(err_path, ec);
  return true;
}

// Compares the run with the case's expected files; true when all agree.
bool compare_run(const Case& c, const Run& r) {
  bool ok = true;
  if (c.device.empty()) ok &= compare("standard output", read_or_empty(c.dir / "stdout"), r.out);
  ok &= compare("standard error", read_or_empty(c.dir / "stderr"), r.err);
  std::string want_status = read_or_empty(c.dir / "status");
  if (want_status.empty()) want_status = "0\n";
  ok &= compare("exit status", want_status, r.status_text);
  for (auto& [name, path] : c.out_files) {
    const auto it = r.left.find(name);
    if (it == r.left.end()) {
      std::cout << "MISSING file " << name << "\n";
      ok = false;
    } else {
      ok &= compare("file " + name, read_or_empty(path), it->second);
    }
  }
  for (auto& [name, data] : r.left) {
    if (c.out_files.count(name) != 0) continue;
    auto in_it = c.in_files.find(name);
    if (in_it == c.in_files.end()) {
      std::cout << "UNEXPECTED file " << name << " written by the run\n";
      ok = false;
    } else {
      ok &= compare("input file " + name + " (must stay unchanged)", read_or_empty(in_it->second), data);
    }
  }
  for (auto& [name, path] : c.in_files) {
    const bool to_go = std::find(c.removed.begin(), c.removed.end(), name) != c.removed.end();
    if (to_go && r.left.count(name) != 0) {
      std::cout << "KEPT input file " << name << ", which the run must remove\n";
      ok = false;
    } else if (!to_go && r.left.count(name) == 0 && c.out_files.count(name) == 0) {
      std::cout << "REMOVED input file " << name << "\n";
      ok = false;
    }
  }
  return ok;
}

// Writes what the run left as the case's expected files (a draft, to be
// checked line by line against the text).
void update_case(const Case& c, const Run& r) {
  if (c.device.empty()) write_file(c.dir / "stdout", r.out);
  write_file(c.dir / "stderr", r.err);
  write_file(c.dir / "status", r.status_text);
  for (auto& [name, data] : r.left) {
    auto in_it = c.in_files.find(name);
    if (in_it != c.in_files.end() && read_or_empty(in_it->second) == data) continue;
    write_file(c.dir / "out" / name, data);
  }
  std::cout << "updated " << c.dir.string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: transcript_runner PROGRAM CASE_DIR [--update]\n";
    return 2;
  }
  const fs::path program = fs::absolute(argv[1]);
  const bool update = argc > 3 && std::string(argv[3]) == "--update";
  Case c;
  if (!read_case(fs::absolute(argv[2]), c)) return 2;
  Run r;
  if (!run_case(program, c, r)) return 2;
  bool ok = r.ended;
  if (ok && update) {
    update_case(c, r);
  } else if (ok) {
    ok = compare_run(c, r);
  }
  if (ok) std::cout << "transcript ok: " << c.dir.filename().string() << "\n";
  return ok ? 0 : 1;
}
