// The tableau printer: whole tables compared byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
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

}  // namespace
}  // namespace tabsolve
