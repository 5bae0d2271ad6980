// lp2tab's command line: each refused command line gives its message, the
// pointer to --help and status 2, and nothing on standard output (the case
// unknown_option runs one of them as a whole process).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/cli.hpp"
#include "lp2tab/run.hpp"

namespace {

TEST(Lp2tabOptions, ARefusedCommandLineSaysWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // after "lp2tab: "
  };
  const Case cases[] = {
      {{"--help", "model.mps"}, "option '--help' goes alone"},
      {{"--legend", "--dual", "model.mps"}, "option '--legend' needs a file name"},
      {{"--legend", "x", "--legend=y", "model.mps"}, "option '--legend' is given twice"},
      {{"--dual"}, "no model file named"},
      {{"a.mps", "b.mps"}, "a second model file 'b.mps' (one only, 'a.mps' already)"},
      {{"--mps", "--cplex", "model.lp"}, "options '--mps' and '--cplex' name two formats"},
      {{"--dual=yes", "model.mps"}, "unknown argument '--dual=yes'"},
      {{"--lp", "--freemps", "model.lp"}, "options '--lp' and '--freemps' name two formats"},
      {{"-m", "--cplex", "model.mod"}, "options '-m' and '--cplex' name two formats"},
      {{"--data", "d.dat", "model.mod"},
       "option '--data' names the data of a MathProg model, and '--math' is not given"},
      {{"--math", "-d", "model.mod"}, "no model file named"},  // model.mod is the data file
      {{"--math", "--legend", "d.dat", "-d", "./d.dat", "model.mod"},
       "option '--legend' names the data file './d.dat'"},
      {{"--names", "model.mps", "model.mps"}, "option '--names' names the model file 'model.mps'"},
      {{"--names", "n.txt", "--legend", "./n.txt", "model.mps"},
       "options '--legend' and '--names' name the same file"},
  };
  for (const Case& c : cases) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(lp2tab::run(c.args, in, out, err, false), console::kExitCommandLine) << shown;
    EXPECT_EQ(out.str(), "") << shown;
    EXPECT_EQ(err.str(), "lp2tab: " + c.message + "\nTry 'lp2tab --help'.\n") << shown;
  }
}

}  // namespace
