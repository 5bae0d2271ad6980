// A run's disk file is all or nothing: the old file stays as it was until
// the new one is whole, then the new one takes its name with the old
// permissions and owner; what is no regular file is written as it is.
#include "console/output_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/errors.hpp"
#include "temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using console::ErrorCode;
using console::OutputFile;

class OutputFileTest : public ::testing::Test {
 protected:
  std::string at(const std::string& name) const { return (dir_ / name).string(); }
  std::set<std::string> names() const {
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator(dir_)) s.insert(e.path().filename().string());
    return s;
  }

  lps_test::TempDir tmp_{"output_file"};
  fs::path dir_ = tmp_.path();
};

std::string contents(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void put(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  ::chmod(path.c_str(), mode);
}

mode_t mode_of(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// The code of the report that `f` raises, for WRITE(name).
ErrorCode report_of(const std::function<void()>& f, const std::string& name) {
  try {
    f();
  } catch (const console::RuntimeError& e) {
    EXPECT_EQ(e.statement, "WRITE");
    EXPECT_EQ(e.unit_name, name);
    return e.code;
  }
  ADD_FAILURE() << "no report";
  return ErrorCode::kSubscriptOutOfRange;
}

// The new file takes the old one's permissions, less the set-user and
// set-group bits that a plain write would have cleared; while it is
// written, the hidden file is readable by its owner alone.
TEST_F(OutputFileTest, ReplacesTheFileWholeWithItsPermissions) {
  struct Case {
    mode_t old_mode;
    mode_t new_mode;
  };
  for (const Case c : {Case{0600, 0600}, Case{0640, 0640}, Case{0755, 0755}, Case{04751, 0751},
                       Case{02755, 0755}, Case{06755, 0755}}) {
    const std::string p = at("out.mps");
    put(p, "OLD FILE\n", c.old_mode);
    {
      OutputFile f(p);
      f.write("NEW ");
      EXPECT_EQ(contents(p), "OLD FILE\n") << "the old file stays until the commit";
      std::set<std::string> hidden = names();
      hidden.erase("out.mps");
      ASSERT_EQ(hidden.size(), 1u);
      EXPECT_EQ(mode_of(at(*hidden.begin())), 0600u) << "while written, for mode " << std::oct << c.old_mode;
      f.write("FILE\n");
      f.commit();
    }
    EXPECT_EQ(contents(p), "NEW FILE\n");
    EXPECT_EQ(mode_of(p), c.new_mode) << "for mode " << std::oct << c.old_mode;
    EXPECT_EQ(names(), std::set<std::string>{"out.mps"});
  }
}

TEST_F(OutputFileTest, NewFileTakesTheUmask) {
  const mode_t old_mask = ::umask(027);
  {
    OutputFile f(at("new.mps"));
    f.write("NEW\n");
    const std::set<std::string> hidden = names();
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(mode_of(at(*hidden.begin())), 0600u) << "while written";
    f.commit();
  }
  ::umask(old_mask);
  EXPECT_EQ(contents(at("new.mps")), "NEW\n");
  EXPECT_EQ(mode_of(at("new.mps")), 0640);
  EXPECT_EQ(names(), std::set<std::string>{"new.mps"});
}

// A write that fails (here beyond a file-size limit, as on a full disk)
// leaves the old file as it was and no temporary file; so does an
// OutputFile destroyed without a commit; a new name is then not created.
TEST_F(OutputFileTest, FailureOrNoCommitLeavesTheOldFile) {
  const std::string old(5000, 'o');
  put(at("out.mps"), old, 0640);
  // The programs ignore SIGXFSZ in their entry, which this in-process test
  // does not go through; check_file_size_limit.sh runs each program with the
  // signal at its default, as a shell leaves it.
  const auto old_xfsz = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit low = saved;
  low.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
  for (const char* name : {"out.mps", "new.mps"}) {
    OutputFile f(at(name));
    f.write(std::string(800, 'n'));
    EXPECT_FALSE(f.failed());
    f.write(std::string(800, 'n'));
    EXPECT_TRUE(f.failed());
    EXPECT_EQ(report_of([&] { f.commit(); }, at(name)), ErrorCode::kWriteFailed);
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, old_xfsz);
  for (const char* name : {"out.mps", "new.mps"}) {
    OutputFile f(at(name));
    f.write("never committed\n");
  }
  EXPECT_EQ(contents(at("out.mps")), old);
  EXPECT_EQ(mode_of(at("out.mps")), 0640);
  EXPECT_EQ(names(), std::set<std::string>{"out.mps"});
}

// A link is kept and the file it leads to replaced; a link to nothing yet
// creates the file it names.
TEST_F(OutputFileTest, SymbolicLinkLeadsToTheFileReplaced) {
  fs::create_directory(dir_ / "sub");
  put(at("sub/real.mps"), "OLD\n", 0640);
  fs::create_symlink("sub/real.mps", dir_ / "link.mps");
  fs::create_symlink("link.mps", dir_ / "link2.mps");
  fs::create_symlink("sub/later.mps", dir_ / "dangling.mps");
  console::write_whole_file(at("link2.mps"), "NEW\n");
  console::write_whole_file(at("dangling.mps"), "LATER\n");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.mps"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link2.mps"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.mps"));
  EXPECT_EQ(contents(at("sub/real.mps")), "NEW\n");
  EXPECT_EQ(mode_of(at("sub/real.mps")), 0640);
  EXPECT_EQ(contents(at("sub/later.mps")), "LATER\n");
  EXPECT_EQ(names(), (std::set<std::string>{"dangling.mps", "link.mps", "link2.mps", "sub"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "sub"), fs::directory_iterator()), 2);
}

// A device is written as it is, and nothing is created beside it. The name
// of an open descriptor (as /dev/stdout is) is written through that
// descriptor, at its offset after what the process wrote there, and its file
// is neither replaced nor opened again from its start.
TEST_F(OutputFileTest, DevicesAndDescriptorsWrittenDirectly) {
  for (const std::string folder : {"/proc/self/fd/", "/dev/fd/"}) {
    put(at("held.txt"), "");
    const int fd = ::open(at("held.txt").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "before\n", 7), 7);
    {
      OutputFile f(folder + std::to_string(fd));
      f.write("NEW\n");
      EXPECT_EQ(contents(at("held.txt")), "before\n") << "written at the commit";
      f.commit();
    }
    EXPECT_EQ(::write(fd, "after\n", 6), 6);
    ::close(fd);
    EXPECT_EQ(contents(at("held.txt")), "before\nNEW\nafter\n") << folder;
    EXPECT_EQ(names(), std::set<std::string>{"held.txt"});
  }
  // A descriptor open for reading only cannot be written through.
  const int ro = ::open(at("held.txt").c_str(), O_RDONLY);
  ASSERT_GE(ro, 0);
  const std::string ro_name = "/dev/fd/" + std::to_string(ro);
  EXPECT_EQ(report_of([&] { console::write_whole_file(ro_name, "x"); }, ro_name), ErrorCode::kWriteFailed);
  ::close(ro);
  EXPECT_EQ(contents(at("held.txt")), "before\nNEW\nafter\n");

  auto dev_names = [] {
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator("/dev")) s.insert(e.path().filename().string());
    return s;
  };
  const auto before = dev_names();
  console::write_whole_file("/dev/null", "bytes\n");
  EXPECT_EQ(report_of([] { console::write_whole_file("/dev/full", "bytes\n"); }, "/dev/full"),
            ErrorCode::kWriteFailed);
  EXPECT_EQ(dev_names(), before);
}

// When the hidden file cannot be made for a reason other than the rights of
// the folder (here the process's last free descriptor taken by the old
// file's own open; a full disk or a file system out of inodes are alike),
// the old file is not written in place: it is left byte for byte, and the
// failed write is reported.
TEST_F(OutputFileTest, NoHiddenFileForWantOfRoomKeepsTheOldFile) {
  const std::string old = "OLD FILE\n";
  put(at("out.mps"), old, 0640);
  std::vector<int> taken;
  for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) taken.push_back(fd);
  ASSERT_EQ(errno, EMFILE);
  ::close(taken.back());
  taken.pop_back();
  bool failed = false;
  {
    OutputFile f(at("out.mps"));
    f.write("NEW FILE\n");
    failed = f.failed();
    for (int fd : taken) ::close(fd);
    EXPECT_EQ(report_of([&] { f.commit(); }, at("out.mps")), ErrorCode::kWriteFailed);
  }
  EXPECT_TRUE(failed);
  EXPECT_EQ(contents(at("out.mps")), old);
  EXPECT_EQ(mode_of(at("out.mps")), 0640u);
  EXPECT_EQ(names(), std::set<std::string>{"out.mps"});
}

// A link in a sticky folder that all may write to is followed only when
// the system itself would follow it: when it is the user's own or the
// folder owner's. Another user's link there is refused as a file that
// cannot be opened, and the file it points to is left alone. Run as root,
// who alone can give a link to another user.
TEST_F(OutputFileTest, PlantedLinkInStickyFolderRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  constexpr uid_t kFolderOwner = 65534;
  constexpr uid_t kOther = 1234;
  fs::create_directory(dir_ / "tmp");
  ASSERT_EQ(::chown((dir_ / "tmp").c_str(), kFolderOwner, kFolderOwner), 0);
  struct Case {
    uid_t link_owner;
    mode_t folder_mode;
    bool refused;
  };
  for (const Case c : {Case{kOther, 01777, true}, Case{0, 01777, false}, Case{kFolderOwner, 01777, false},
                       Case{kOther, 0777, false}, Case{kOther, 01775, false}}) {
    ::chmod((dir_ / "tmp").c_str(), c.folder_mode);
    put(at("precious"), "ROOT'S\n", 0600);
    const std::string link = at("tmp/out.mps");
    fs::remove(link);
    fs::create_symlink(at("precious"), link);
    ASSERT_EQ(::lchown(link.c_str(), c.link_owner, c.link_owner), 0);
    if (c.refused) {
      EXPECT_EQ(report_of([&] { console::write_whole_file(link, "NEW\n"); }, link), ErrorCode::kOpenFailed);
      EXPECT_EQ(contents(at("precious")), "ROOT'S\n");
    } else {
      console::write_whole_file(link, "NEW\n");
      EXPECT_EQ(contents(at("precious")), "NEW\n")
          << "link of " << c.link_owner << " in a folder of mode " << std::oct << c.folder_mode;
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
  }
}

// Two names of one file: the same file where it exists (through "./", a
// folder and back, a link), the same place in a resolved folder where it
// does not exist yet (also through a link to it).
TEST_F(OutputFileTest, SameFileUnderTwoNames) {
  fs::create_directory(dir_ / "sub");
  put(at("x"), "X\n");
  put(at("y"), "X\n");
  fs::create_symlink("x", dir_ / "link-to-x");
  fs::create_symlink("sub/later", dir_ / "link-to-later");
  struct Case {
    std::string a;
    std::string b;
    bool same;
  };
  const std::string d = dir_.string();
  for (const Case& c :
       {Case{d + "/x", d + "/x", true}, Case{d + "/x", d + "/./x", true},
        Case{d + "/x", d + "/sub/../x", true}, Case{d + "/x", d + "/link-to-x", true},
        Case{d + "/x", d + "/y", false}, Case{d + "/x", d + "/new", false},
        Case{d + "/new", d + "/./new", true}, Case{d + "/new", d + "/sub/../new", true},
        Case{d + "/new", d + "/other", false}, Case{d + "/new", d + "/sub/new", false},
        Case{d + "/link-to-later", d + "/sub/later", true}, Case{d + "/missing/a", d + "/missing/a", true},
        Case{d + "/missing/a", d + "/missing/b", false}, Case{d + "/missing/a", d + "/missing/./a", true},
        Case{d + "/missing/a", d + "//missing/a", true}, Case{"not-here", "./not-here", true}}) {
    EXPECT_EQ(console::same_file(c.a, c.b), c.same) << c.a << " and " << c.b;
    EXPECT_EQ(console::same_file(c.b, c.a), c.same) << c.b << " and " << c.a;
  }
}

TEST_F(OutputFileTest, MissingFolderCreatesNothing) {
  EXPECT_EQ(report_of([&] { console::write_whole_file(at("missing/out.mps"), "x"); }, at("missing/out.mps")),
            ErrorCode::kOpenFailed);
  fs::create_directory(dir_ / "out.mps");
  EXPECT_EQ(report_of([&] { console::write_whole_file(at("out.mps"), "x"); }, at("out.mps")),
            ErrorCode::kOpenFailed);
  EXPECT_EQ(names(), std::set<std::string>{"out.mps"});
  EXPECT_TRUE(fs::is_empty(dir_ / "out.mps"));
}

// The owner and group of the old file are kept where the system permits
// (here, for root); skipped for another user.
TEST_F(OutputFileTest, OwnerKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  put(at("out.mps"), "OLD\n", 0640);
  ASSERT_EQ(::chown(at("out.mps").c_str(), 1234, 5678), 0);
  console::write_whole_file(at("out.mps"), "NEW\n");
  struct stat st {};
  ASSERT_EQ(::stat(at("out.mps").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 5678u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(contents(at("out.mps")), "NEW\n");
}

// Rights as a user without privileges (root runs it as "nobody" in a child):
// a file that may not be written is refused as before and left alone; in a
// folder that takes no new file, a new name is refused and creates nothing,
// and an old file that may be written is written in place, as the only way
// to write it at all; so is another user's file in a sticky folder.
TEST_F(OutputFileTest, RightsOfTheFileAndItsFolder) {
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  if (root) {
    // And a file of root's that all may write, in a sticky folder of root's
    // that all may write to, where only root could rename over it.
    fs::create_directory(dir_ / "sticky");
    ::chmod((dir_ / "sticky").c_str(), 01777);
    put(at("sticky/shared.mps"), "OLD\n", 0666);
    ASSERT_EQ(::chown(dir_.c_str(), kNobody, kNobody), 0);
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(2);
    put(at("locked.mps"), "LOCKED\n", 0444);
    put(at("open.mps"), "OLD\n", 0644);
    int fails = 0;
    auto check = [&](bool ok) { fails += ok ? 0 : 1; };
    check(report_of([&] { console::write_whole_file(at("locked.mps"), "x"); }, at("locked.mps")) ==
          ErrorCode::kOpenFailed);
    check(contents(at("locked.mps")) == "LOCKED\n");
    ::chmod(dir_.c_str(), 0555);
    check(report_of([&] { console::write_whole_file(at("new.mps"), "x"); }, at("new.mps")) ==
          ErrorCode::kOpenFailed);
    console::write_whole_file(at("open.mps"), "NEW\n");
    check(contents(at("open.mps")) == "NEW\n");
    if (root) {
      try {
        console::write_whole_file(at("sticky/shared.mps"), "NEW\n");
      } catch (const console::RuntimeError&) {
        check(false);
      }
      check(contents(at("sticky/shared.mps")) == "NEW\n");
      check(std::distance(fs::directory_iterator(dir_ / "sticky"), fs::directory_iterator()) == 1);
    }
    check(names() == (root ? std::set<std::string>{"locked.mps", "open.mps", "sticky"}
                           : std::set<std::string>{"locked.mps", "open.mps"}));
    _exit(fails == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
