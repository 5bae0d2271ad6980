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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: transcript_runner PROGRAM CASE_DIR [--update]\n";
    return 2;
  }
  const fs::path program = fs::absolute(argv[1]);
  const fs::path case_dir = fs::absolute(argv[2]);
  const bool update = argc > 3 && std::string(argv[3]) == "--update";

  std::vector<std::string> args;
  {
    std::string a;
    if (read_file(case_dir / "args", a)) {
      std::istringstream ss(a);
      std::string line;
      while (std::getline(ss, line)) args.push_back(line);
    }
  }
  std::string device;
  read_file(case_dir / "stdout-device", device);
  while (!device.empty() && (device.back() == '\n' || device.back() == '\r')) device.pop_back();
  std::string limit_text;
  const bool limited = read_file(case_dir / "file-size-limit", limit_text);
  rlim_t size_limit = 0;
  if (limited) {
    char* end = nullptr;
    size_limit = static_cast<rlim_t>(std::strtoull(limit_text.c_str(), &end, 10));
    if (end == limit_text.c_str()) {
      std::cerr << "file-size-limit: not a number of bytes\n";
      return 2;
    }
  }

  char tmpl[] = "/tmp/transcript.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  const fs::path work = tmpl;
  if (fs::exists(case_dir / "in")) fs::copy(case_dir / "in", work, fs::copy_options::recursive);
  const fs::path out_path = work.string() + ".stdout";
  const fs::path err_path = work.string() + ".stderr";
  // Under a file-size limit the streams go through pipes, drained into
  // their files by the runner: [0] standard output, [1] standard error.
  int pipes[2][2] = {{-1, -1}, {-1, -1}};
  if (limited && (::pipe(pipes[0]) != 0 || ::pipe(pipes[1]) != 0)) {
    std::perror("pipe");
    return 2;
  }

  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(work.c_str()) != 0) _exit(126);
    const fs::path in_file = case_dir / "stdin";
    int in_fd = ::open(fs::exists(in_file) ? in_file.c_str() : "/dev/null", O_RDONLY);
    int out_fd = -1;
    if (device != "closed") {
      out_fd = limited && device.empty() ? pipes[0][1]
                                         : ::open(device.empty() ? out_path.c_str() : device.c_str(),
                                                  O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    int err_fd = limited ? pipes[1][1] : ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (limited) {
      ::signal(SIGXFSZ, SIG_DFL);
      const struct rlimit rl = {size_limit, size_limit};
      if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) _exit(126);
    }
    ::dup2(in_fd, 0);
    if (out_fd >= 0) ::dup2(out_fd, 1);
    ::dup2(err_fd, 2);
    // Closed only now: closed before the opens, descriptor 1 would be
    // handed out again, to the standard error file.
    if (device == "closed") ::close(1);
    for (auto& p : pipes) {
      for (int fd : p) {
        if (fd > 2) ::close(fd);
      }
    }
    std::vector<char*> cargs;
    std::string prog = program.string();
    cargs.push_back(prog.data());
    for (auto& a : args) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    ::execv(prog.c_str(), cargs.data());
    _exit(127);
  }
  std::vector<std::thread> drains;
  if (limited) {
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
    const pid_t r = ::waitpid(pid, &wstatus, WNOHANG);
    if (r == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  for (auto& t : drains) t.join();

  bool ok = true;
  std::string status_text;
  if (timed_out) {
    std::cout << "FAIL: the program did not end within " << kTimeoutSeconds << " seconds\n";
    ok = false;
  } else if (WIFSIGNALED(wstatus)) {
    std::cout << "FAIL: the program was killed by signal " << WTERMSIG(wstatus) << "\n";
    ok = false;
  } else {
    status_text = std::to_string(WEXITSTATUS(wstatus)) + "\n";
  }
  const std::string out = device.empty() ? read_or_empty(out_path) : std::string();
  const std::string err = read_or_empty(err_path);
  std::vector<std::string> removed;
  {
    std::istringstream ss(read_or_empty(case_dir / "removed"));
    std::string line;
    while (std::getline(ss, line)) removed.push_back(line);
  }
  auto in_files = files_below(case_dir / "in");
  auto out_files = files_below(case_dir / "out");
  auto left = files_below(work);

  if (update && ok) {
    if (device.empty()) write_file(case_dir / "stdout", out);
    write_file(case_dir / "stderr", err);
    write_file(case_dir / "status", status_text);
    for (auto& [name, path] : left) {
      std::string data = read_or_empty(path);
      auto in_it = in_files.find(name);
      if (in_it != in_files.end() && read_or_empty(in_it->second) == data) continue;
      write_file(case_dir / "out" / name, data);
    }
    std::cout << "updated " << case_dir.string() << "\n";
  } else if (ok) {
    if (device.empty()) ok &= compare("standard output", read_or_empty(case_dir / "stdout"), out);
    ok &= compare("standard error", read_or_empty(case_dir / "stderr"), err);
    std::string want_status = read_or_empty(case_dir / "status");
    if (want_status.empty()) want_status = "0\n";
    ok &= compare("exit status", want_status, status_text);
    for (auto& [name, path] : out_files) {
      if (left.count(name) == 0) {
        std::cout << "MISSING file " << name << "\n";
        ok = false;
      } else {
        ok &= compare("file " + name, read_or_empty(path), read_or_empty(left[name]));
      }
    }
    for (auto& [name, path] : left) {
      if (out_files.count(name) != 0) continue;
      auto in_it = in_files.find(name);
      if (in_it == in_files.end()) {
        std::cout << "UNEXPECTED file " << name << " written by the run\n";
        ok = false;
      } else {
        ok &= compare("input file " + name + " (must stay unchanged)", read_or_empty(in_it->second),
                      read_or_empty(path));
      }
    }
    for (auto& [name, path] : in_files) {
      const bool to_go = std::find(removed.begin(), removed.end(), name) != removed.end();
      if (to_go && left.count(name) != 0) {
        std::cout << "KEPT input file " << name << ", which the run must remove\n";
        ok = false;
      } else if (!to_go && left.count(name) == 0 && out_files.count(name) == 0) {
        std::cout << "REMOVED input file " << name << "\n";
        ok = false;
      }
    }
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::remove(out_path, ec);
  fs::remove(err_path, ec);
  if (ok) std::cout << "transcript ok: " << case_dir.filename().string() << "\n";
  return ok ? 0 : 1;
}
