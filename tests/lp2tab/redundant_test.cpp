// lp2tab's redundant and contradictory equations: the note that names each
// as a combination of the equations before it, in the model's rows, with
// the signs of negated rows and split columns worked out.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lp2tab/run.hpp"

namespace {

TEST(RedundantEquations, EachIsNamedAsACombination) {
  struct Case {
    std::string rows;   // the CPLEX LP rows of a model over x (free) and y
    std::string notes;  // the legend from "Notes:" on, or "" for none
    int M;              // the rows of the dialogue
  };
  const std::string left_out =
      " after the conversion: left out, as tabsolve's phase I would stop on it as redundant\n";
  const Case cases[] = {
      // e2 is negated (its right-hand side is below 0), x is split in two.
      {" e1: x + y >= 1\n e2: - x - y = -4\n e3: 2 x + 2 y = 8\n e5: x - y = 0\n e6: 3 x - y = 4\n",
       "Notes:\n  row e3 = 8 is -2 e2" + left_out + "  row e6 = 4 is -e2 + 2 e5" + left_out, 3},
      {" e1: x + y = 4\n e2: 0.5 x + 0.5 y = 2\n", "Notes:\n  row e2 = 2 is 1/2 e1" + left_out, 1},
      // Independent equations, and inequalities that repeat an equation
      // (each has its own slack): nothing is left out.
      {" e1: x + y = 4\n e2: x - y = 0\n l1: x + y <= 4\n", "", 3},
  };
  std::string dir = (std::filesystem::temp_directory_path() / "lp2tab_redundant.XXXXXX").string();
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/model.lp";
  for (const Case& c : cases) {
    std::ofstream(path) << "Minimize\n obj: x + y\nSubject To\n" << c.rows << "Bounds\n x free\nEnd\n";
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(lp2tab::run({"--cplex", path}, in, out, err, false), 0) << c.rows << err.str();
    const std::string legend = err.str();
    const std::size_t notes = legend.find("Notes:\n");
    EXPECT_EQ(notes == std::string::npos ? "" : legend.substr(notes), c.notes) << c.rows;
    std::istringstream dialogue(out.str());
    int N = 0;
    int M = 0;
    dialogue >> N >> M;
    EXPECT_EQ(M, c.M) << c.rows;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
