// The tolerance functions and the fraction cells, as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "tabsolve/putval.hpp"
#include "tabsolve/texts.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {
namespace {

constexpr double kEps = 1.0e-6;
constexpr double kRinf = 1.0e37;

TEST(Zero, StrictBounds) {
  EXPECT_TRUE(ZERO(0.0, kEps));
  EXPECT_TRUE(ZERO(0.5e-6, kEps));
  EXPECT_TRUE(ZERO(-0.9e-6, kEps));
  EXPECT_FALSE(ZERO(1.0e-6, kEps));
  EXPECT_FALSE(ZERO(-1.0e-6, kEps));
  EXPECT_FALSE(ZERO(std::nan(""), kEps));
}

TEST(Trunc, RoundsDownWithTolerance) {
  const struct {
    double x;
    std::int32_t want;
  } cases[] = {
      {2.5, 2},
      {3.0, 3},
      {2.9999995, 3},
      {0.0, 0},
      {-0.0000005, 0},
      {-1.0, -1},
      {-2.5, -3},
      {-1.5, -2},
      {3.0000009, 3},
      {3.0000011, 3},
      {0.9999995, 1},
      {0.999998, 0},
      {-0.9999995, -1},
      {-1.0000005, -1},
      {-1.000002, -2},
      {1.0e-6, 0},
      {2147483647.0, 2147483647},
      {-2147483648.0, -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TRUNC(c.x, kEps), c.want) << c.x;
}

TEST(Trunc, ResultBeyond32BitsStops) {
  for (double x : {2147483647.9999995, 2147483648.0, -2147483648.5, 1.0e10, -1.0e300,
                   std::numeric_limits<double>::infinity(), std::nan("")}) {
    try {
      TRUNC(x, kEps);
      ADD_FAILURE() << "no stop for " << x;
    } catch (const console::Stop& s) {
      EXPECT_EQ(s.text, std::string(text(Text::kTruncTooLarge)));
    }
  }
}

// The cell the tableau printer shows for v, marked or not, and whether a
// warning was kept for it.
struct Shown {
  std::string cell;
  bool warning = false;
};

Shown shown(double v, bool marked = false) {
  RowValues values{};
  values[0] = v;
  char cells[kCellWidth];
  CellWarnings warnings;
  PUTVAL(Precision{}, values, 0, 1, marked ? 0 : -1, cells, warnings);
  return {std::string(cells, kCellWidth), warnings.count == 1};
}

std::string cell(double v, bool marked = false) { return shown(v, marked).cell; }

TEST(Putval, CellTable) {
  const struct {
    double value;
    const char* cell;
    bool warning;
  } cases[] = {
      {0.0, "   0   ", false},
      {1.0e-12, "   0   ", false},
      {-1.0e-12, "   0   ", false},
      {5.0, "   5   ", false},
      {-3.0, "  -3   ", false},
      {0.5, "  1/2  ", false},
      {-2.0 / 3.0, " -2/3  ", false},
      {7.0 / 12.0, "  7/12 ", false},
      {-12.75, "-51/4  ", false},
      {99.5, "199/2  ", false},
      {1000.0, "1000   ", false},
      {-1000.0, "****   ", false},
      {10000.0, "****   ", false},
      {0.41421356, " 29/70 ", false},
      {0.015, "  1/67 ", false},
      {1.0 / 150.0, "  1/** ", false},
      {0.0037, "  1/** ", true},
      {-999.0, "-999   ", false},
      {9999.0, "9999   ", false},
      {-99.5, "***/2  ", false},
      {1.0 / 101.0, "  1/** ", false},
      // Beyond 32-bit numerators: asterisks, never a wrong fraction.
      {3.0e9, "****   ", false},
      {-1.0e300, "****   ", false},
      {std::nan(""), "****   ", false},
      {-std::numeric_limits<double>::infinity(), "****   ", false},
  };
  for (const auto& c : cases) {
    const Shown s = shown(c.value);
    EXPECT_EQ(s.cell, c.cell) << c.value;
    EXPECT_EQ(s.warning, c.warning) << c.value;
  }
}

TEST(Putval, Marker) {
  EXPECT_EQ(cell(2.5, true), "  5/2* ");
  EXPECT_EQ(cell(3.0, true), "   3*  ");
  EXPECT_EQ(cell(7.0 / 12.0, true), "  7/12*");
  EXPECT_EQ(cell(0.0037, true), "  1/***");
  EXPECT_EQ(cell(3.0e9, true), "*****  ");
}

TEST(Putval, FirstDenominatorWithinPrecWins) {
  // 0.015 is 3/200 exactly, but 1/67 is within PREC and comes first.
  const Fraction f = find_fraction(0.015, kRinf);
  EXPECT_EQ(f.NUM, 1);
  EXPECT_EQ(f.DEN, 67);
}

TEST(Putval, WarningKeepsBestFraction) {
  const Fraction f = find_fraction(-0.0037, kRinf);
  EXPECT_TRUE(f.warning);
  EXPECT_EQ(f.X, 0.0037);
  EXPECT_EQ(f.NUM, 1);  // without sign
  EXPECT_EQ(f.DEN, 200);
  EXPECT_EQ(f.ERRMIN, std::fabs(0.0037 - 1.0 / 200.0));
  EXPECT_EQ(cell(-0.0037), " -1/** ");
}

TEST(Putval, SearchEndsBeforeA32BitNumerator) {
  // 30000000.37: denominators from 72 on would need numerators of 2^31 or
  // more; the best of 1..71 is 10/27 away by about 3.7e-4.
  const Fraction f = find_fraction(30000000.37, kRinf);
  EXPECT_TRUE(f.warning);
  EXPECT_EQ(f.DEN, 27);
  EXPECT_EQ(f.NUM, 810000010);
  EXPECT_EQ(cell(30000000.37), "***/27 ");
  EXPECT_EQ(cell(2147483647.0), "****   ");
  EXPECT_FALSE(find_fraction(2147483647.0, kRinf).warning);
}

// A column's cells go into the printer's lines, one line apart: each cell
// is written whole at its place, the marked one with "*", and no byte
// between them is touched, whatever the kind of each cell.
TEST(Putval, CellsAtAStrideTouchNothingBetween) {
  const std::vector<double> column = {0.0, -3.0, 2.5, 0.0037, -12.75, 1.0e30, 7.0 / 12.0, 1000.0};
  constexpr std::size_t kStride = kCellWidth + 3;
  RowValues values{};
  std::copy(column.begin(), column.end(), values.begin());
  std::string lines(kStride * column.size(), '#');
  CellWarnings warnings;
  EXPECT_FALSE(PUTVAL(Precision{}, values, 0, static_cast<std::int32_t>(column.size()), 2, lines.data(),
                      warnings, kStride));
  std::string want;
  for (std::size_t k = 0; k < column.size(); ++k) {
    want += k == 2 ? "  5/2* " : shown(column[k]).cell;
    want += "###";
  }
  EXPECT_EQ(lines, want);
  ASSERT_EQ(warnings.count, 1);
  EXPECT_EQ(warnings.list[0].at, 3);  // the place of 0.0037 in the run
}

// PUTVAL's answer is what lets the printer keep a column's cells: true only
// when no cell of the run went to the search, so none can have a warning.
TEST(Putval, TellsWhetherTheQuickCasesSettledEveryCell) {
  struct Case {
    std::vector<double> column;
    bool quick_only;
  };
  const std::vector<Case> cases = {
      {{0.0, -3.0, 2.5, 7.0 / 12.0, 1000.0}, true},
      {{0.0, -3.0, 0.0037}, false},  // a warning
      {{1.0e30, 1.0}, false},        // too large for a fraction
      {{-0.0}, true},
  };
  for (const Case& c : cases) {
    RowValues values{};
    std::copy(c.column.begin(), c.column.end(), values.begin());
    std::string cells(kCellWidth * c.column.size(), '#');
    CellWarnings warnings;
    EXPECT_EQ(PUTVAL(Precision{}, values, 0, static_cast<std::int32_t>(c.column.size()), -1, cells.data(),
                     warnings),
              c.quick_only)
        << c.column.back();
  }
}

TEST(Putval, WarningRecord) {
  std::istringstream in;
  std::ostringstream out;
  console::Console con(in, out, false);
  CellWarnings warnings;
  RowValues values{};
  values[0] = 0.0037;
  char cells[kCellWidth];
  PUTVAL(Precision{}, values, 0, 1, -1, cells, warnings);
  EXPECT_EQ(std::string(cells, kCellWidth), "  1/** ");
  ASSERT_EQ(warnings.count, 1);
  write_cell_warnings(con, warnings);
  con.close_unit();
  EXPECT_EQ(out.str(),
            " convert-warning: value,num,den,err=  3.700000000000000E-003           1\r\n"
            "        200   1.300000000000000E-003\r\n");
  EXPECT_EQ(warnings.count, 0);
}

}  // namespace
}  // namespace tabsolve
