// The process-level streams: a standard descriptor closed at start stays
// unusable, and no file opened by the run takes its place; the standard
// output's writer thread writes the same bytes in the same order, and a
// write failure it meets is the run's report.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "console/errors.hpp"
#include "console/files.hpp"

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

// Pieces of every size around the buffer's, through the writer thread into
// a file (some 6 MB: the thread starts after kAtOnce buffers): the file
// holds the same bytes, with flushes in between.
TEST(StdStreams, WriterThreadKeepsEveryByteInOrder) {
  char tmpl[] = "/tmp/std_streams_test.XXXXXX";
  const int fd = ::mkstemp(tmpl);
  ASSERT_GE(fd, 0);
  std::string expected;
  {
    console::FdOutBuf buf(fd, true);
    std::ostream out(&buf);
    std::mt19937 rng(7);
    for (int i = 0; i < 800; ++i) {
      const std::size_t n =
          std::uniform_int_distribution<std::size_t>(0, 3 * console::FdOutBuf::kSize / 2)(rng) >>
          std::uniform_int_distribution<int>(0, 12)(rng);
      std::string piece(n, '\0');
      for (auto& c : piece) c = static_cast<char>('a' + rng() % 26);
      out << piece;
      expected += piece;
      if (i % 50 == 0) out.flush();
    }
    out.put('!');
    expected += '!';
    out.flush();
    EXPECT_TRUE(out.good());
    EXPECT_TRUE(buf.settle());
    EXPECT_GT(expected.size(), console::FdOutBuf::kAtOnce * console::FdOutBuf::kSize);
  }
  std::ifstream f(tmpl, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(text == expected) << text.size() << " bytes written of " << expected.size();
  ::close(fd);
  ::unlink(tmpl);
}

// A file that may not grow beyond the buffers written before the writer
// thread starts: the first buffer handed to the thread fails there, after
// the run has gone on. The run's report is that write failure, not the
// error the run met later, and nothing more is written. (In a child
// process, for its file size limit.)
TEST(StdStreams, LateWriteFailureIsTheReport) {
  char tmpl[] = "/tmp/std_streams_test.XXXXXX";
  const int fd = ::mkstemp(tmpl);
  ASSERT_GE(fd, 0);
  const std::size_t limit = console::FdOutBuf::kAtOnce * console::FdOutBuf::kSize;
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit lim{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    int status = 0;
    std::string report;
    {
      console::FdOutBuf buf(fd, true);
      std::ostream out(&buf);
      std::istringstream in;
      std::ostringstream err;
      console::Console con(in, out, false);
      const std::string line(99, 'x');
      status = console::run_program(con, err, [&] {
        // The buffers written at once, one for the thread and a little
        // more: the stream cannot know yet that the thread's write fails.
        for (std::size_t n = 0; n <= limit + console::FdOutBuf::kSize; n += line.size()) con.record(line);
        console::fail(console::ErrorCode::kSubscriptOutOfRange, "A(0,101)", "");
      });
      report = err.str();
    }
    std::_Exit(status == 1 && report.find("F6601: WRITE(CON)") != std::string::npos ? 0 : 1);
  }
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
  struct stat st {};
  EXPECT_EQ(::fstat(fd, &st), 0);
  EXPECT_EQ(static_cast<std::size_t>(st.st_size), limit);
  ::close(fd);
  ::unlink(tmpl);
}

}  // namespace
