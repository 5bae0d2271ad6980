// flowcut's pure helpers, the record layout at the wrap boundaries, the
// dialogue on a terminal, hostile input, and the bound on the frames.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "flowcut/labelling.hpp"
#include "flowcut/network.hpp"
#include "flowcut/picture.hpp"
#include "flowcut/picture_files.hpp"
#include "flowcut/report.hpp"
#include "report_reader.hpp"
#include "temp_dir.hpp"

namespace {

// The two ends of the int32 range, where the sums in the table below either just fit or just leave
// it.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(FlowcutHelpers, AddInRange) {
  struct Case {
    // Both operands fit in 32 bits in every row, so it is the sum alone that can leave the range.
    std::int32_t a, b;
    bool fits;
    std::int32_t sum;
  };
  // The first large row lands exactly on the limit: 2000000000 + 147483647 = 2147483647. One more
  // in the next row no longer fits. Rows that do not fit carry a 0 in the last column, which the
  // loop never compares.
  const Case cases[] = {
      {0, 0, true, 0},
      {2000000000, 147483647, true, kMax},
      {2000000000, 147483648, false, 0},
      {kMax, 1, false, 0},
      {1000000000, 1000000000, true, 2000000000},
      {2000000000, 1000000000, false, 0},
      {kMin, 0, true, kMin},
      {kMin, -1, false, 0},
      {-5, 3, true, -2},
  };
  for (const auto& c : cases) {
    // No row adds up to 77, so a sum that fits has to be written, and one that does not must leave
    // the caller's variable untouched.
    std::int32_t sum = 77;
    EXPECT_EQ(flowcut::add_in_range(c.a, c.b, sum), c.fits) << c.a << " + " << c.b;
    EXPECT_EQ(sum, c.fits ? c.sum : 77) << c.a << " + " << c.b;
  }
}

// The records of a label table for `n` nodes, every node labelled from
// node 1 with eps 7, as a disk file would hold them.
std::string label_table_records(std::int32_t n) {
  flowcut::FlowState net;
  net.n_nodes = n;
  net.iter = 12;
  // The comma joins both assignments into the loop's single statement. Nodes count from 1.
  for (std::int32_t j = 1; j <= n; ++j) net.p[j] = 1, net.eps[j] = 7;
  console::DiskRecords disk;
  flowcut::Report(disk).label_table(net);
  return disk.bytes();
}

// Builds one expected row: each value right-aligned in four columns, so 7 becomes three blanks and
// the digit. With `numbers` set the row holds the indices themselves and `value` is ignored. A
// value must have at most four characters, since the padding is an unsigned difference.
std::string row(const std::string& head, int from, int to, bool numbers, int value) {
  std::string s = head;
  for (int j = from; j <= to; ++j) {
    const std::string v = std::to_string(numbers ? j : value);
    s += std::string(4 - v.size(), ' ') + v;
  }
  return s + "\r\n";
}

// 16 values fill one row with no empty row after it, 17 put a single value on a second row, and 32
// fill two rows exactly.
TEST(FlowcutLayout, LabelRowsWrapAfterSixteenValues) {
  const std::string head =
      " \r\n \r\n------------------------------------------------------------------------\r\n"
      " ETICHETTE iterazione n.  12\r\n";
  // As wide as the row heads, so continued values stand under those of the first row.
  const std::string blank(10, ' ');
  EXPECT_EQ(label_table_records(16), head + row(" [j]    : ", 1, 16, true, 0) +
                                         row(" p[j]   : ", 1, 16, false, 1) +
                                         row(" eps[j] : ", 1, 16, false, 7));
  EXPECT_EQ(label_table_records(17), head + row(" [j]    : ", 1, 16, true, 0) + row(blank, 17, 17, true, 0) +
                                         row(" p[j]   : ", 1, 16, false, 1) + row(blank, 17, 17, false, 1) +
                                         row(" eps[j] : ", 1, 16, false, 7) + row(blank, 17, 17, false, 7));
  EXPECT_EQ(label_table_records(32), head + row(" [j]    : ", 1, 16, true, 0) + row(blank, 17, 32, true, 0) +
                                         row(" p[j]   : ", 1, 16, false, 1) + row(blank, 17, 32, false, 1) +
                                         row(" eps[j] : ", 1, 16, false, 7) + row(blank, 17, 32, false, 7));
}

// The cut record(s) of a final report whose cut holds nodes 1..n_cut.
std::string cut_records(std::int32_t n_cut) {
  flowcut::FlowState net;
  net.n_nodes = 0;  // no arcs to list
  net.n_cut = n_cut;
  for (std::int32_t k = 1; k <= n_cut; ++k) net.cut[k] = k;
  console::DiskRecords disk;
  flowcut::Report(disk).final_report(net);
  const std::string& b = disk.bytes();
  // The slice runs from the heading to the first blank record after it. The +2 keeps the line end
  // of the last cut row. Wrapped rows start with eleven blanks and then a number, so they cannot
  // be mistaken for that blank record.
  const auto from = b.find(" MIN-CUT");
  return b.substr(from, b.find("\r\n \r\n", from) + 2 - from);
}

// Three columns per node; the padding covers one and two digits, enough for the 50 nodes used
// here.
std::string cut_row(const std::string& head, int from, int to) {
  std::string s = head;
  for (int k = from; k <= to; ++k) s += (k < 10 ? "  " : " ") + std::to_string(k);
  return s + "\r\n";
}

// An empty cut still prints its heading. 50 nodes split into rows of 20, 20 and 10.
TEST(FlowcutLayout, CutWrapsAfterTwentyNodes) {
  EXPECT_EQ(cut_records(0), " MIN-CUT = \r\n");
  EXPECT_EQ(cut_records(20), cut_row(" MIN-CUT = ", 1, 20));
  EXPECT_EQ(cut_records(21), cut_row(" MIN-CUT = ", 1, 20) + cut_row(std::string(11, ' '), 21, 21));
  EXPECT_EQ(cut_records(50), cut_row(" MIN-CUT = ", 1, 20) + cut_row(std::string(11, ' '), 21, 40) +
                                 cut_row(std::string(11, ' '), 41, 50));
}

// On a terminal every read ends the prompt's line itself, and the bytes come
// out as with redirected streams.
TEST(FlowcutDialogue, TerminalShowsTheSameBytes) {
  // Source 1, sink 4. The one arc into the sink is 2->4 with capacity 2, so the maximum flow is 2,
  // although 3 + 1 could leave the source.
  const std::string input = "1,4\n1,2,3\n2,4,2\n1,3,1\n3,2,1\n0,0,0\n";
  const auto piped = flowcut_test::run_flowcut(input, false);
  const auto typed = flowcut_test::run_flowcut(input, true);
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(typed.status, 0);
  EXPECT_EQ(typed.out, piped.out);
  EXPECT_EQ(flowcut_test::parse_report(typed.out).flow_value, 2);
}

// Whatever arrives, a run ends with a stop or a run-time error report, and
// a stop after a whole report only when the input was a network.
TEST(FlowcutDialogue, HostileInputEndsCleanly) {
  // The fixed seed and plain remainders give the same 300 inputs on every platform, so a failing
  // one can be repeated.
  std::mt19937 rng(4242);
  const char* const tokens[] = {"0",  "1",           "2",          "7",          "49",       "50",  "51",
                                "-1", "-2147483647", "2147483647", "2147483648", "99999",    "/",   ",",
                                ",,", "3*",          "2*5",        "x",          "1.5",      "''",  "\t",
                                "\n", "\n\n",        "8#17",       "36#zz",      "\x01\xff", "1e3", " "};
  constexpr std::size_t kTokens = sizeof tokens / sizeof tokens[0];
  for (int n = 0; n < 300; ++n) {
    std::string input;
    const int count = static_cast<int>(rng() % 60);
    for (int k = 0; k < count; ++k) {
      input += tokens[rng() % kTokens];
      input += rng() % 3 == 0 ? "\n" : " ";
    }
    // Added last and without a newline, so these inputs also end in the middle of a line.
    if (n % 4 == 0) input += std::string(5000, '9');  // one long number line
    const auto r = flowcut_test::run_flowcut(input);
    ASSERT_TRUE(r.status == 0 || r.status == 1) << input;
    if (r.status == 0) {
      EXPECT_TRUE(r.out.ends_with("\r\nStop - Program terminated.\r\n")) << input;
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_TRUE(r.err.starts_with("\r\nrun-time error F")) << input;
    }
  }
}

// A run of more iterations than frames keeps the first kMaxFrames, and the
// last of them says where the run ended.
TEST(FlowcutPictures, FramesStopAtTheBoundAndTheLastSaysSo) {
  flowcut::FlowState net;
  net.source = 1;
  net.sink = 2;
  net.n_nodes = 2;
  for (auto& row : net.cap) row.fill(flowcut::kNoArc);
  net.cap[1][2] = 0;
  flowcut::PictureLog log;
  const std::int32_t iterations = flowcut::kMaxFrames + 6;
  for (net.iter = 1; net.iter <= iterations; ++net.iter) {
    net.p[1] = 1;
    net.eps[1] = flowcut::kEpsSourceShown;
    log.labels_shown({.iter = net.iter, .p = net.p, .eps = net.eps});
  }
  ASSERT_EQ(log.frames().size(), static_cast<std::size_t>(flowcut::kMaxFrames));
  EXPECT_EQ(log.frames().back().iter, flowcut::kMaxFrames);

  // The frames' texts of a run that ended at iteration `iterations`.
  auto frame_texts = [&](std::int32_t run_iterations) {
    net.iter = run_iterations;
    std::vector<std::string> texts;
    flowcut::RunPictures(net, log).frames(
        [&](const flowcut::Frame&, const std::string& dot) { texts.push_back(dot); });
    return texts;
  };
  const std::string note =
      "ultimo fotogramma; il calcolo termina all'iterazione n. " + std::to_string(iterations);
  const auto went_on = frame_texts(iterations);
  ASSERT_EQ(went_on.size(), static_cast<std::size_t>(flowcut::kMaxFrames));
  EXPECT_NE(went_on.back().find(note), std::string::npos) << went_on.back();
  EXPECT_EQ(went_on[flowcut::kMaxFrames - 2].find("ultimo fotogramma"), std::string::npos);
  const auto whole = frame_texts(flowcut::kMaxFrames);
  EXPECT_EQ(whole.back().find("ultimo fotogramma"), std::string::npos) << "the run ended with its last frame";

  EXPECT_EQ(flowcut::frame_file_name("frames", flowcut::kMaxFrames), "frames/iter-999.dot");
  EXPECT_EQ(flowcut::frame_file_name("frames/", 1), "frames/iter-001.dot");
}

// Before its frames a run removes the frame files an earlier run left, and
// only those: a link goes, not what it leads to; a folder of a frame's name
// and files of other names stay.
TEST(FlowcutPictures, EarlierFramesAreRemovedAndNothingElse) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/flowcut_frames.XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string d = tmpl;
  const std::string fr = d + "/fr";
  fs::create_directories(fr + "/iter-004.dot");
  const std::string kept = "not a frame\n";
  for (const char* name : {"/outside.dot", "/fr/iter-001.dot", "/fr/iter-005.dot", "/fr/iter-5.dot",
                           "/fr/iter-1000.dot", "/fr/notes.txt"}) {
    std::ofstream(d + name) << kept;
  }
  fs::create_symlink(d + "/outside.dot", fr + "/iter-003.dot");

  const auto r = flowcut_test::run_flowcut("1,2\n1,2,1\n0,0,0\n", false, {"--frames", fr});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  auto text_of = [](const std::string& name) {
    std::ifstream f(name);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  EXPECT_TRUE(text_of(fr + "/iter-001.dot").starts_with("// flowcut: ")) << "frame 1 of this run";
  EXPECT_TRUE(text_of(fr + "/iter-002.dot").starts_with("// flowcut: ")) << "frame 2 of this run";
  EXPECT_FALSE(fs::exists(fs::symlink_status(fr + "/iter-003.dot")));
  EXPECT_FALSE(fs::exists(fr + "/iter-005.dot"));
  EXPECT_TRUE(fs::is_directory(fr + "/iter-004.dot"));
  for (const char* name : {"/outside.dot", "/fr/iter-5.dot", "/fr/iter-1000.dot", "/fr/notes.txt"}) {
    EXPECT_EQ(text_of(d + name), kept) << name;
  }
  fs::remove_all(d);
}

// A frames folder reached through another user's link in a sticky folder
// that all may write (a link planted in /tmp) is refused as a file that
// cannot be opened, before anything is removed or written where it points;
// the user's own link there is followed. Run as root, who alone can give a
// link to another user.
TEST(FlowcutPictures, FramesFolderThroughPlantedLinkRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  namespace fs = std::filesystem;
  constexpr uid_t kFolderOwner = 65534;
  constexpr uid_t kOther = 1234;
  char tmpl[] = "/tmp/flowcut_frames.XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string d = tmpl;
  fs::create_directory(d + "/tmp");
  ASSERT_EQ(::chown((d + "/tmp").c_str(), kFolderOwner, kFolderOwner), 0);
  ASSERT_EQ(::chmod((d + "/tmp").c_str(), 01777), 0);
  const std::string precious = d + "/precious";
  const std::string link = d + "/tmp/fr";
  const std::string kept = "root's own\n";
  auto text_of = [](const std::string& name) {
    std::ifstream f(name);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  for (const uid_t owner : {kOther, uid_t{0}}) {
    SCOPED_TRACE("link of " + std::to_string(owner));
    fs::remove_all(precious);
    fs::create_directory(precious);
    for (const char* name : {"/iter-001.dot", "/iter-009.dot"}) std::ofstream(precious + name) << kept;
    fs::remove(link);
    fs::create_directory_symlink(precious, link);
    ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0);
    const auto r = flowcut_test::run_flowcut("1,2\n1,2,1\n0,0,0\n", false, {"--frames", link});
    if (owner == kOther) {
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find("F6600: WRITE(" + link + ")"), std::string::npos) << r.err;
      EXPECT_EQ(text_of(precious + "/iter-001.dot"), kept);
      EXPECT_EQ(text_of(precious + "/iter-009.dot"), kept);
    } else {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_TRUE(text_of(precious + "/iter-001.dot").starts_with("// flowcut: "));
      EXPECT_FALSE(fs::exists(precious + "/iter-009.dot"));
    }
    EXPECT_TRUE(fs::is_symlink(link));
  }
  fs::remove_all(d);
}

// A picture whose name leads to one of the frame files is refused before
// anything is read or written, however the name reaches it; other names in
// or beside the folder are taken.
TEST(FlowcutPictures, PictureNamingAFrameIsRefused) {
  namespace fs = std::filesystem;
  const lps_test::TempDir tmp("flowcut_clash");
  const std::string d = tmp.path().string();
  fs::create_directories(d + "/fr");
  fs::create_directories(d + "/sub");
  fs::create_directory_symlink(d + "/fr", d + "/frlink");
  const std::string old_frame = "a frame of an earlier run\n";
  { std::ofstream(d + "/fr/iter-001.dot") << old_frame; }
  fs::create_symlink(d + "/fr/iter-001.dot", d + "/net.dot");
  fs::create_symlink(d + "/elsewhere.dot", d + "/fr/iter-007.dot");
  fs::create_hard_link(d + "/fr/iter-001.dot", d + "/hard.dot");

  struct Case {
    std::string frames;
    std::string picture;
    std::string clash;  // the frame named in the refusal, empty when taken
  };
  const Case cases[] = {
      {d + "/fr", d + "/fr/iter-001.dot", d + "/fr/iter-001.dot"},
      {d + "/fr", d + "/fr/./iter-002.dot", d + "/fr/iter-002.dot"},
      {d + "/fr", d + "/sub/../fr/iter-999.dot", d + "/fr/iter-999.dot"},
      {d + "/fr", d + "/frlink/iter-003.dot", d + "/fr/iter-003.dot"},
      {d + "/fr", d + "/net.dot", d + "/fr/iter-001.dot"},
      {d + "/fr/", d + "/fr//iter-004.dot", d + "/fr/iter-004.dot"},
      {d + "/frlink", d + "/fr/iter-005.dot", d + "/frlink/iter-005.dot"},
      {d + "/new", d + "/./new/iter-001.dot", d + "/new/iter-001.dot"},
      {d + "/new/", d + "/new//iter-006.dot", d + "/new/iter-006.dot"},
      // A frame's name leading elsewhere: the run would remove that link.
      {d + "/fr", d + "/fr/iter-007.dot", d + "/fr/iter-007.dot"},
      // Another name of an earlier frame's file (first of the names taken,
      // while that frame is still there): the picture replaces that name,
      // and the frames theirs, each whole beside the other.
      {d + "/fr", d + "/hard.dot", ""},
      {d + "/fr", d + "/fr/iter-1000.dot", ""},
      {d + "/fr", d + "/fr/iter-000.dot", ""},
      {d + "/fr", d + "/fr/net.dot", ""},
      {d + "/fr", d + "/sub/iter-001.dot", ""},
  };
  const std::string input = "1,2\n1,2,1\n0,0,0\n";
  for (const Case& c : cases) {
    SCOPED_TRACE("--frames " + c.frames + " --picture " + c.picture);
    const auto r = flowcut_test::run_flowcut(input, false, {"--frames", c.frames, "--picture", c.picture});
    if (c.clash.empty()) {
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.err, "");
      EXPECT_TRUE(fs::is_regular_file(c.picture));
      fs::remove(c.picture);
      continue;
    }
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "flowcut: option '--picture' names the frame file '" + c.clash +
                         "' of option '--frames'\nTry 'flowcut --help'.\n");
    std::ifstream kept(d + "/fr/iter-001.dot");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), old_frame);
    EXPECT_FALSE(fs::exists(d + "/new"));
  }
}

}  // namespace
