// --help and --version: which arguments are the options, what they write,
// and the exit status when standard output cannot take the text.
#include "console/cli.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(InfoOption, OnlyALoneOptionIsHandled) {
  struct Case {
    std::vector<std::string> args;
    bool handled;
    std::string out;
  };
  const std::string version = "prog " + std::string(console::suite_version()) + "\n";
  const Case cases[] = {
      {{"--help"}, true, "Usage: prog\n"},
      {{"--version"}, true, version},
      {{}, false, ""},
      {{"--help", "x.mps"}, false, ""},
      {{"x.lp", "--version"}, false, ""},
      {{"-h"}, false, ""},
      {{"--HELP"}, false, ""},
      {{"--help "}, false, ""},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(console::handle_info_option(c.args, out, "prog", "Usage: prog\n"), c.handled)
        << (c.args.empty() ? "(none)" : c.args[0]);
    EXPECT_EQ(out.str(), c.out);
  }
}

TEST(InfoOption, StatusReportsAnOutputThatFailed) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(console::info_option_status(out, err), console::kExitStop);
  EXPECT_EQ(err.str(), "");

  out.setstate(std::ios::badbit);  // as a full disk or a closed descriptor leaves it
  EXPECT_EQ(console::info_option_status(out, err), console::kExitRuntimeError);
  EXPECT_EQ(err.str(), "\r\nrun-time error F6601: WRITE(CON)\r\n- write error\r\n");
}

}  // namespace
