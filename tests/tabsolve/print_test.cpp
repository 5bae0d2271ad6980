// The tableau printer: whole tables compared byte for byte; the print
// queue writes the same bytes in the same order as printing at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/errors.hpp"
#include "tabsolve/print_queue.hpp"
#include "tabsolve/tabprint.hpp"

namespace tabsolve {
namespace {

const std::string kSep = "  +" + std::string(75, '-');

// Prints the tableau of S on a fresh console and gives the bytes, the
// console closed at the end.
std::string print(Tabsolve& S, std::int32_t M, std::int32_t N, std::int32_t IPIV, std::int32_t JPIV) {
  std::istringstream in;
  std::ostringstream out;
  console::Console con(in, out, false);
  TABPRINT(con, S.PRECISION, S.print, M, N, S.A, S.BASIS, IPIV, JPIV);
  con.close_unit();
  return out.str();
}

std::string lines(const std::vector<std::string>& ls) {
  std::string s;
  for (std::size_t k = 0; k < ls.size(); ++k) s += (k ? "\r\n" : "") + ls[k];
  return s + "\r\n";
}

TEST(Tabprint, ExampleWithPivotMark) {
  auto S = std::make_unique<Tabsolve>();
  const double rows[3][5] = {{-3.5, 0, -0.5, 0, 1.5}, {2, 1, 0.5, 0, 0}, {1.5, 0, 1, 1, -0.25}};
  for (std::int32_t I = 0; I <= 2; ++I) {
    for (std::int32_t J = 0; J <= 4; ++J) S->A(I, J) = rows[I][J];
  }
  S->BASIS(1) = 1;
  S->BASIS(2) = 3;
  EXPECT_EQ(kSep.size(), 78u);
  EXPECT_EQ(print(*S, 2, 4, 2, 2), lines({
                                       kSep,
                                       "-z|  -7/2  |   0    -1/2     0     3/2   ",
                                       kSep,
                                       "x1|    2   |   1     1/2     0      0    ",
                                       "x3|   3/2  |   0      1*     1    -1/4   ",
                                       kSep,
                                       "",
                                   }));
  // The final tableau of a run: -1 marks nothing, nor does N+1.
  EXPECT_EQ(print(*S, 2, 4, -1, 5), lines({
                                        kSep,
                                        "-z|  -7/2  |   0    -1/2     0     3/2   ",
                                        kSep,
                                        "x1|    2   |   1     1/2     0      0    ",
                                        "x3|   3/2  |   0      1      1    -1/4   ",
                                        kSep,
                                        "",
                                    }));
}

TEST(Tabprint, ObjectiveRowOnlyAndWideBasicColumn) {
  auto S = std::make_unique<Tabsolve>();
  S->A(0, 0) = 7;
  S->A(0, 1) = -1;
  EXPECT_EQ(print(*S, 0, 1, -1, -1), lines({kSep, "-z|    7   |  -1    ", kSep, ""}));
  S->A(1, 0) = 2;
  S->A(1, 1) = 1;
  S->BASIS(1) = 12;
  EXPECT_EQ(print(*S, 1, 1, 1, 1),
            lines({kSep, "-z|    7   |  -1    ", kSep, "x*|    2   |   1*   ", kSep, ""}));
}

TEST(Tabprint, WarningsFollowTheirRow) {
  auto S = std::make_unique<Tabsolve>();
  S->A(0, 1) = 0.0037;
  S->A(0, 2) = 1;
  S->A(1, 0) = 1;
  S->A(1, 1) = 1;
  S->A(1, 2) = 1.0 / 3.0;
  S->BASIS(1) = 1;
  EXPECT_EQ(print(*S, 1, 2, -1, -1),
            lines({kSep, "-z|    0   |  1/**    1    ",
                   " convert-warning: value,num,den,err=  3.700000000000000E-003           1",
                   "        200   1.300000000000000E-003", kSep, "x1|    1   |   1     1/3   ", kSep, ""}));
}

TEST(Tabprint, FullWidthRows) {
  auto S = std::make_unique<Tabsolve>();
  for (std::int32_t I = 1; I <= 50; ++I) S->BASIS(I) = I;
  const std::string bytes = print(*S, 50, 100, 50, 100);
  std::istringstream ls(bytes);
  std::string line;
  int rows = 0;
  int n = 0;
  while (std::getline(ls, line)) {
    ++n;
    if (line.size() > 3 && line[2] == '|') {
      ++rows;
      EXPECT_EQ(line.size(), 13u + 7u * 100u + 1u);  // the CR is still on the line
    }
  }
  EXPECT_EQ(rows, 51);
  EXPECT_EQ(n, 50 + 5);
  EXPECT_NE(bytes.find("   0*   \r\n"), std::string::npos);
}

// Takes `room` bytes, then fails as a full disk does.
class LimitedBuf : public std::streambuf {
 public:
  explicit LimitedBuf(std::size_t room) : room_(room) {}
  std::string bytes;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::size_t k = std::min(static_cast<std::size_t>(n), room_ - bytes.size());
    bytes.append(s, k);
    return static_cast<std::streamsize>(k);
  }
  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
  }

 private:
  std::size_t room_;
};

// A run of `count` tableaux of random sizes and values (fractions, values
// that give warnings, whole numbers), a record between some of them, then
// a subscript error; printed at once or through the queue (which prints
// the first and the small ones at once itself). Gives the
// status, and the bytes and the report written.
struct QueueRun {
  int status = 0;
  std::string out;
  std::string err;
};
QueueRun run_tableaux(bool queued, int count, std::size_t room) {
  LimitedBuf buf(room);
  std::ostream out(&buf);
  std::istringstream in;
  std::ostringstream err;
  console::Console con(in, out, false);
  auto S = std::make_unique<Tabsolve>();
  auto printer = queued ? std::make_unique<PrintQueue>(con) : nullptr;
  std::mt19937 rng(11);
  QueueRun r;
  r.status = console::run_program(con, err, [&] {
    for (int t = 0; t < count; ++t) {
      // Every other tableau large enough for the queue, the last one too.
      const bool large = t % 2 == 1;
      const auto M = static_cast<std::int32_t>(large ? 20 + rng() % (MMAX - 19) : rng() % 20);
      const auto N = static_cast<std::int32_t>(large ? 50 + rng() % (NMAX - 49) : rng() % 40);
      for (std::int32_t I = 0; I <= M; ++I) {
        if (I > 0) S->BASIS(I) = static_cast<std::int32_t>(rng() % 20);
        for (std::int32_t J = 0; J <= N; ++J) {
          const auto kind = rng() % 3;
          const double v = static_cast<double>(static_cast<int>(rng() % 200) - 100);
          S->A(I, J) = kind == 0 ? v : kind == 1 ? v / static_cast<double>(1 + rng() % 9) : v / 997.0;
        }
      }
      if (printer) {
        printer->print(S->PRECISION, M, N, S->A, S->BASIS, t % 3 - 1, t % 5);
      } else {
        TABPRINT(con, S->PRECISION, S->print, M, N, S->A, S->BASIS, t % 3 - 1, t % 5);
      }
      if (t % 7 == 0) con.record(" between the tableaux");
    }
    S->A(MMAX + 1, 0) = 0;  // the subscript report
  });
  r.out = buf.bytes;
  r.err = err.str();
  return r;
}

TEST(PrintQueue, SameBytesAndReportAsPrintingAtOnce) {
  const QueueRun direct = run_tableaux(false, 40, std::string::npos);
  const QueueRun queued = run_tableaux(true, 40, std::string::npos);
  EXPECT_EQ(direct.status, 1);
  EXPECT_NE(direct.err.find("F6096"), std::string::npos) << direct.err;
  EXPECT_GT(direct.out.size(), 100000u);
  EXPECT_EQ(queued.status, direct.status);
  EXPECT_EQ(queued.err, direct.err);
  EXPECT_TRUE(queued.out == direct.out);
}

// The output fails within the last tableau, still queued when the run
// meets its subscript error: the write failure came first and is the
// report, and nothing is written after it.
TEST(PrintQueue, WriteFailureOfQueuedTableauxIsTheReport) {
  const std::size_t room = run_tableaux(false, 40, std::string::npos).out.size() - 100;
  const QueueRun direct = run_tableaux(false, 40, room);
  const QueueRun queued = run_tableaux(true, 40, room);
  EXPECT_EQ(direct.status, 1);
  EXPECT_NE(direct.err.find("F6601: WRITE(CON)"), std::string::npos) << direct.err;
  EXPECT_EQ(queued.status, direct.status);
  EXPECT_EQ(queued.err, direct.err);
  EXPECT_EQ(queued.out.size(), room);
  EXPECT_TRUE(queued.out == direct.out);
}

}  // namespace
}  // namespace tabsolve
