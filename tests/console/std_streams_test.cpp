// The process-level streams: a standard descriptor closed at start stays
// unusable, and no file opened by the run takes its place.
#include "console/std_streams.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string g_file;

// Opens g_file (as a program opens its model file), then reads a line from
// standard input and writes one to standard output: exit status 10 when
// the read failed, 11 when it gave the file's text, 12 at the end of input;
// plus 20 when the write failed.
int read_after_open(const std::vector<std::string>&, std::istream& in, std::ostream& out, std::ostream&,
                    bool) {
  std::ifstream model(g_file);
  std::string line;
  int status = 12;
  try {
    if (std::getline(in, line)) status = line == "from the file" ? 11 : 13;
  } catch (...) {
  }
  if (in.bad()) status = 10;
  out << "a line\n";
  out.flush();
  if (out.bad()) status += 20;
  return status;
}

int run_child(int closed_fd) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(closed_fd);
    char name[] = "std_streams_test";
    char* argv[] = {name, nullptr};
    std::_Exit(console::main_with_std_streams(1, argv, read_after_open));
  }
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

TEST(StdStreams, ClosedDescriptorsStayUnusable) {
  char tmpl[] = "/tmp/std_streams_test.XXXXXX";
  const int fd = ::mkstemp(tmpl);
  ASSERT_GE(fd, 0);
  ::close(fd);
  g_file = tmpl;
  std::ofstream(g_file) << "from the file\n";
  // Standard input closed: the read fails; it does not read the file.
  EXPECT_EQ(run_child(0) % 20, 10);
  // Standard output closed: the write fails; it does not go into the file.
  EXPECT_GE(run_child(1), 20);
  std::ifstream f(g_file);
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "from the file\n");
  ::unlink(tmpl);
}

}  // namespace
