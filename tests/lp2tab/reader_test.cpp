// lp2tab's reading of a model through GLPK: inputs that fail GLPK's own
// checks end in a refusal, not an abort; the size refusal comes before the
// conversion and counts the rows the conversion leaves out.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lp2tab/run.hpp"
#include "temp_dir.hpp"

namespace {

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

class Lp2tabReader : public ::testing::Test {
 protected:
  RunResult run_on(const std::string& model) {
    const std::string path = (dir_ / "model.mps").string();
    std::ofstream(path, std::ios::binary) << model;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = lp2tab::run({"--freemps", path}, in, out, err, false);
    return {status, out.str(), err.str()};
  }
  std::string path() const { return (dir_ / "model.mps").string(); }

 private:
  lps_test::TempDir tmp_{"lp2tab_reader"};
  std::filesystem::path dir_ = tmp_.path();
};

// Every pair of bound records for one column: GLPK's reader asserts on some
// (FR, FX and BV twice or together), which must give a refusal like every
// other model that the reader or the conversion refuses.
TEST_F(Lp2tabReader, TwoBoundRecordsForOneColumnNeverAbort) {
  const std::array<std::string, 7> kTypes = {"UP", "LO", "FX", "FR", "MI", "PL", "BV"};
  for (std::size_t a = 0; a < kTypes.size(); ++a) {
    for (std::size_t b = a; b < kTypes.size(); ++b) {
      auto record = [](const std::string& type) {
        return " " + type + " BND X" +
               (type == "FR" || type == "MI" || type == "PL" || type == "BV" ? "" : " 1") + "\n";
      };
      const std::string model =
          "NAME PAIR\nROWS\n N COST\n L R\nCOLUMNS\n X COST 1 R 1\nRHS\n RHS R 4\nBOUNDS\n" +
          record(kTypes[a]) + record(kTypes[b]) + "ENDATA\n";
      const RunResult r = run_on(model);
      SCOPED_TRACE(kTypes[a] + " then " + kTypes[b] + ":\n" + r.err);
      ASSERT_TRUE(r.status == 0 || r.status == 1);
      if (r.status == 1) {
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err.rfind("lp2tab: ", 0), 0U);
        EXPECT_EQ(r.err.back(), '\n');
      }
    }
  }
  // GLPK, its environment freed after the stops above, reads the next model.
  EXPECT_EQ(run_on("NAME ONE\nROWS\n N COST\n L R\nCOLUMNS\n X COST 1 R 1\nRHS\n RHS R 4\nENDATA\n").status,
            0);
}

TEST_F(Lp2tabReader, GlpksStopIsReportedWithItsMessage) {
  const RunResult r = run_on(
      "NAME PAIR\nROWS\n N COST\n L R\nCOLUMNS\n X COST 1 R 1\nRHS\n RHS R 4\nBOUNDS\n BV BND X\n BV BND "
      "X\nENDATA\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "lp2tab: cannot read '" + path() +
                       "' as a free MPS file: GLPK's reader stopped on a check of its own:\n"
                       "  Assertion failed: (flag[j] & mask) == 0x00\n");
}

// 50 rows "X <= 10" and a 51st over the fixed column F = 1 alone: "F <= 5"
// holds for 0 after the shift and is left out, "F <= 0.5" is kept (-0.5 after
// the shift, negated). With X bounded below by 1e308 and 1e10 X in the first
// row, the shift overflows: the size is refused before the conversion that
// would find it.
TEST_F(Lp2tabReader, SizeIsCountedBeforeTheConversion) {
  struct Case {
    std::string name;
    std::string last_row_limit;
    std::string x_bound;
    std::string first_coefficient;
    int status;
    std::string err;
  };
  const std::string too_big =
      "lp2tab: the model does not fit tabsolve: after the conversion it has N = 52 columns and M = 51 rows; "
      "tabsolve holds at most 50 rows and 100 columns, and a phase I needs N + M <= 100\n";
  const std::vector<Case> cases = {
      {"a row of the fixed column alone that 0 satisfies", "5", "", "1", 0, ""},
      {"a row of the fixed column alone that 0 does not satisfy", "0.5", "", "1", 1, too_big},
      {"a shift that overflows", "0.5", " LO BND X 1e308\n", "1e10", 1, too_big},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string rows = "NAME SIZE\nROWS\n N COST\n";
    std::string columns = "COLUMNS\n X COST 1\n";
    std::string rhs = "RHS\n";
    for (int i = 1; i <= 50; ++i) {
      rows += " L R" + std::to_string(i) + "\n";
      columns += " X R" + std::to_string(i) + " " + (i == 1 ? c.first_coefficient : "1") + "\n";
      rhs += " RHS R" + std::to_string(i) + " 10\n";
    }
    rows += " L LAST\n";
    columns += " F LAST 1\n";
    rhs += " RHS LAST " + c.last_row_limit + "\n";
    const RunResult r = run_on(rows + columns + rhs + "BOUNDS\n FX BND F 1\n" + c.x_bound + "ENDATA\n");
    EXPECT_EQ(r.status, c.status);
    if (c.status == 0) {
      EXPECT_NE(r.err.find("tabsolve problem: N = 51 columns, M = 50 rows;"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err, c.err);
    }
  }
}

}  // namespace
