// Models at every capacity convert; one more parameter, variable, row or
// term stops the run with its message and no MPS file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "convert_util.hpp"

namespace {

using modconv_test::convert;

constexpr int kTermsPerRow = 15;

struct Sizes {
  int params = 100;
  int vars = 500;
  int rows = 200;
  int extra_terms = 0;  // terms beyond 15 per row, in the last row
};

std::string var(int j) { return "X" + std::to_string(j); }

// Parameters P1..; variables X1..; rows R1.. of 15 terms each, the terms of
// row r on the variables 15(r-1)+1.. (cyclically), every fourth coefficient
// a parameter reference. Row 1 is the objective.
std::string model(const Sizes& s) {
  std::ostringstream f;
  f << "$ CAPACITY\n$PARAMETERS\n";
  for (int p = 1; p <= s.params; ++p) f << "@P" << p << " = " << p << ".5\n";
  f << "$VARIABLES\n";
  for (int j = 1; j <= s.vars; ++j) f << var(j) << (j % 12 == 0 ? "\n" : " ");
  f << "\n$EQUATIONS\n";
  int next = 0;
  for (int r = 1; r <= s.rows; ++r) {
    f << "R" << r << "..";
    const int terms = kTermsPerRow + (r == s.rows ? s.extra_terms : 0);
    for (int t = 0; t < terms; ++t) {
      next = next % s.vars + 1;
      f << (t == 0 ? " " : " + ");
      if (t % 4 == 0) {
        f << "@P" << (next % s.params + 1) << " ";
      } else {
        f << t << " ";
      }
      f << var(next);
      if (t % 5 == 4) f << "\n";
    }
    f << (r == 1 ? " =N=\n" : " =L= " + std::to_string(r) + "\n");
  }
  f << "$END\n";
  return f.str();
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ModconvCapacity, ModelAtEveryCapacityConverts) {
  const auto o = convert(model(Sizes{}));
  ASSERT_EQ(o.status, 0) << o.err;
  ASSERT_TRUE(o.mps.has_value()) << o.out;
  EXPECT_EQ(o.out.find("attenzione"), std::string::npos);
  std::vector<std::string> records;
  std::istringstream in(*o.mps);
  for (std::string line; std::getline(in, line);) {
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    records.push_back(line);
  }
  // NAME, ROWS, 200 rows, COLUMNS, 3000 entries, RHS, 199 right-hand sides, ENDATA.
  ASSERT_EQ(records.size(), 1U + 1 + 200 + 1 + 3000 + 1 + 199 + 1);
  EXPECT_EQ(records[1], "ROWS    ");
  EXPECT_EQ(records[2], "  N R1      ");
  EXPECT_EQ(records[201], "  L R200    ");
  EXPECT_EQ(records[202], "COLUMNS ");
  // The variables come in declaration order, each with 6 entries, the row
  // defined last first.
  for (int j = 1; j <= 500; ++j) {
    std::string name = var(j);
    name.resize(8, ' ');
    for (int k = 0; k < 6; ++k) {
      const std::string& rec = records[static_cast<std::size_t>(203 + (j - 1) * 6 + k)];
      ASSERT_EQ(rec.substr(0, 12), "    " + name) << rec;
      ASSERT_EQ(rec.size(), 36U);
    }
  }
  EXPECT_EQ(records[203], "    X1        R167       10.        ");  // term 10 of R167
  EXPECT_EQ(records[208], "    X1        R1         2.5        ");  // @P2
  EXPECT_EQ(records[3203], "RHS     ");
  EXPECT_EQ(records[3204], "    RHS       R2         2.         ");
  EXPECT_EQ(records.back(), "ENDATA  ");
  EXPECT_EQ(count(*o.mps, "RANGES"), 0U);
}

TEST(ModconvCapacity, OneMoreOfEachStops) {
  struct Case {
    Sizes sizes;
    const char* message;
    const char* english;
  };
  Sizes params;
  params.params = 101;
  Sizes vars;
  vars.vars = 501;
  Sizes rows;
  rows.rows = 201;
  Sizes terms;
  terms.extra_terms = 1;
  const Case cases[] = {
      {params, " troppi parametri ...\r\n", " too many parameters ...\r\n"},
      {vars, " troppe variabili: max. =        500\r\n", " too many variables: max. =        500\r\n"},
      {rows, " troppi vincoli: max. =        200\r\n", " too many constraints: max. =        200\r\n"},
      {terms, " troppi coefficienti diversi da zero: max. =       3000\r\n",
       " too many non-zero coefficients: max. =       3000\r\n"},
  };
  for (const Case& c : cases) {
    for (const bool english : {false, true}) {
      const auto o = convert(model(c.sizes), false, english);
      EXPECT_EQ(o.status, 0);
      EXPECT_FALSE(o.mps.has_value());
      const std::string tail =
          std::string(english ? c.english : c.message) + "Stop - Program terminated.\r\n";
      ASSERT_GE(o.out.size(), tail.size());
      EXPECT_EQ(o.out.substr(o.out.size() - tail.size()), tail) << c.message;
    }
  }
}

}  // namespace
