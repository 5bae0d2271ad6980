// --help and --version: which arguments are the options, what they write,
// and the exit status when standard output cannot take the text.
#include "console/cli.hpp"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the command-line helpers on string streams and compares their results and the exact text
// written. Two tests cover the options that only ask for information: recognising one, then
// turning the state of the output stream into an exit status. The other two cover options that
// take a name: filling the caller's array, where an empty message means success, then reporting a
// refused command line.
TEST(InfoOption, OnlyALoneOptionIsHandled) {
  struct Case {
    std::vector<std::string> args;
    bool handled;
    // Empty in every row that is not handled: such arguments must leave the stream untouched.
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
    // Indexing an empty args would be undefined, hence the "(none)" label for that row.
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

  // The bit stays set on the stream, so the successful case has to be checked before this point.
  out.setstate(std::ios::badbit);  // as a full disk or a closed descriptor leaves it
  EXPECT_EQ(console::info_option_status(out, err), console::kExitRuntimeError);
  EXPECT_EQ(err.str(), "\r\nrun-time error F6601: WRITE(CON)\r\n- write error\r\n");
}

TEST(NameOptions, TakeTheirNamesOrTellWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string wrong;  // the message, or empty
    std::string a;      // the values taken, "" for none
    std::string b;
  };
  const Case cases[] = {
      {{}, "", "", ""},
      {{"--a", "x.dot"}, "", "x.dot", ""},
      {{"--b", "dir", "--a", "x.dot"}, "", "x.dot", "dir"},  // any order
      {{"--a=x.dot", "--b=-dir"}, "", "x.dot", "-dir"},      // the = form takes any name
      {{"--a", "x=y.dot"}, "", "x=y.dot", ""},
      {{"--a"}, "option '--a' needs a file name", "", ""},
      {{"--a", ""}, "option '--a' needs a file name", "", ""},
      {{"--a="}, "option '--a' needs a file name", "", ""},
      {{"--a", "--b", "dir"}, "option '--a' needs a file name", "", ""},
      {{"--a", "-"}, "option '--a' needs a file name", "", ""},
      {{"--b", "d", "--a", "x", "--b", "e"}, "option '--b' is given twice", "", ""},
      {{"--a", "x", "y"}, "unknown argument 'y'", "", ""},
      {{"--c", "x"}, "unknown argument '--c'", "", ""},
      {{"--a", "x", "--help"}, "option '--help' goes alone", "", ""},
      {{"--version", "--a", "x"}, "option '--version' goes alone", "", ""},
      {{"--A", "x"}, "unknown argument '--A'", "", ""},
  };
  for (const Case& c : cases) {
    // Built anew for each row, so that a value taken in one cannot pass for a result of the next.
    // The slots follow this order, not that of the arguments: "--b dir --a x.dot" must give x.dot
    // in options[0] and dir in options[1].
    std::array<console::NameOption, 2> options{{{"--a", "a file name", {}}, {"--b", "a folder name", {}}}};
    const std::string wrong = console::parse_name_options(c.args, options);
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    EXPECT_EQ(wrong, c.wrong) << shown;
    // After a refusal the values are left unchecked, since "--b d --a x --b e" fails only at its
    // third option.
    if (!c.wrong.empty()) continue;
    // An unset value compares as "", which cannot hide an empty name: that is refused above.
    EXPECT_EQ(options[0].value.value_or(""), c.a) << shown;
    EXPECT_EQ(options[1].value.value_or(""), c.b) << shown;
  }
}

TEST(NameOptions, AWrongCommandLineIsReportedWithAPointerToHelp) {
  std::ostringstream err;
  EXPECT_EQ(console::command_line_error(err, "prog", "unknown argument 'y'"), console::kExitCommandLine);
  EXPECT_EQ(err.str(), "prog: unknown argument 'y'\nTry 'prog --help'.\n");
}

}  // namespace
