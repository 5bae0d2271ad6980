// --help and --version: which arguments are the options, what they write,
// and the exit status when standard output cannot take the text.
#include "console/cli.hpp"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks that handle_info_option compares the whole argument list: it returns true and writes its
// text only when there is exactly one argument and that one is spelled exactly as the option. In
// the other cases it returns false and leaves the stream empty, so a second argument, capitals or
// a trailing blank are enough to turn it down.
TEST(InfoOption, OnlyALoneOptionIsHandled) {
  struct Case {
    std::vector<std::string> args;
    bool handled;
    std::string out;
  };
  // Built from suite_version(), so a new version number needs no change in the table; "prog" is
  // the name passed in the call below.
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
    // A fresh stream for each case, so that a false result can be checked to have written nothing.
    std::ostringstream out;
    // The label tests for an empty list first, as args[0] on an empty vector is undefined.
    EXPECT_EQ(console::handle_info_option(c.args, out, "prog", "Usage: prog\n"), c.handled)
        << (c.args.empty() ? "(none)" : c.args[0]);
    EXPECT_EQ(out.str(), c.out);
  }
}

// The status is judged from the state of the output stream after writing. Both calls share one err
// stream; it is checked empty after the first, so the final text comes from the second alone.
TEST(InfoOption, StatusReportsAnOutputThatFailed) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(console::info_option_status(out, err), console::kExitCompleted);
  EXPECT_EQ(err.str(), "");

  out.setstate(std::ios::badbit);  // as a full disk or a closed descriptor leaves it
  EXPECT_EQ(console::info_option_status(out, err), console::kExitError);
  EXPECT_EQ(err.str(), "\r\nrun-time error F6601: WRITE(CON)\r\n- write error\r\n");
}

// parse_command_line returns an empty string on success and otherwise the message for the user.
// The values it takes are read back from the options array.
TEST(CommandLine, NameOptionsTakeTheirNamesOrTellWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string wrong;  // the message, or empty
    std::string a;      // the values taken, "" for none
    std::string b;
  };
  // A separate argument that begins with "-" is not accepted as a name: "--a --b dir" reports --a
  // as lacking its name instead of taking "--b". Only the "=" attached to the option divides it
  // from its value, so "--a x=y.dot" keeps "x=y.dot" whole.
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
      {{"--"}, "unknown argument '--'", "", ""},  // no operand: nothing to end the options for
  };
  for (const Case& c : cases) {
    // Parsing records its results in these entries, so they are built anew for each case; a value
    // left from the case before could be taken for a repeated option.
    std::array<console::Option, 2> options{
        {{.name = "--a", .kind = console::OptionKind::kName, .what = "a file name"},
         {.name = "--b", .kind = console::OptionKind::kName, .what = "a folder name"}}};
    console::CommandLine line{.options = options};
    const std::string wrong = console::parse_command_line(c.args, line);
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    EXPECT_EQ(wrong, c.wrong) << shown;
    // After a refusal the values are left unchecked: in "--a x y" the name x comes before the
    // argument that is refused.
    if (!c.wrong.empty()) continue;
    // An empty name is refused, so "" here can only mean that the option was not given.
    EXPECT_EQ(options[0].value.value_or(""), c.a) << shown;
    EXPECT_EQ(options[1].value.value_or(""), c.b) << shown;
  }
}

// A program that reads standard input and takes no operand refuses a file
// name with how to give the file; an option, "-" and an empty argument get
// the plain refusal.
TEST(CommandLine, AFileNameIsRefusedWithHowToGiveIt) {
  struct Case {
    std::vector<std::string> args;
    std::string wrong;
  };
  // The hint repeats the argument as typed, without quotes even around a blank. In "--a x net.txt"
  // the x belongs to --a, and net.txt is the one refused.
  const Case cases[] = {
      {{"problem.txt"}, "unknown argument 'problem.txt' (prog reads standard input: prog < problem.txt)"},
      {{"--a", "x", "net.txt"}, "unknown argument 'net.txt' (prog reads standard input: prog < net.txt)"},
      {{"./in put"}, "unknown argument './in put' (prog reads standard input: prog < ./in put)"},
      {{"-"}, "unknown argument '-'"},
      {{""}, "unknown argument ''"},
      {{"--c"}, "unknown argument '--c'"},
  };
  for (const Case& c : cases) {
    std::array<console::Option, 1> options{
        {{.name = "--a", .kind = console::OptionKind::kName, .what = "a file"}}};
    // reads_stdin supplies the program name shown in the hint. No operand is declared, which is
    // why a bare file name is refused at all.
    console::CommandLine line{.options = options, .reads_stdin = "prog"};
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    EXPECT_EQ(console::parse_command_line(c.args, line), c.wrong) << shown;
  }
}

// Flags, a choice among formats, a name option with a short alias, and the
// one operand.
TEST(CommandLine, FlagsChoicesAndTheOperand) {
  struct Case {
    std::vector<std::string> args;
    std::string wrong;  // the message, or empty
    std::string taken;  // the options given, in table order, then "FILE=" and the operand
  };
  // A clash of formats quotes both options as typed ("-1"), while a missing or repeated name is
  // reported under the long name even after "-d". An empty argument fills the operand's place, so
  // "b" after it is a second file, yet alone it counts as no file.
  const Case cases[] = {
      {{"m.mps"}, "", "FILE=m.mps"},
      {{"--flag", "--two", "m.mps"}, "", "--two --flag FILE=m.mps"},
      {{"--one", "--one", "m.mps"}, "", "--one FILE=m.mps"},  // the same choice twice
      {{"-1", "--one", "m.mps"}, "", "--one FILE=m.mps"},     // in both spellings
      {{"--flag", "--flag", "m.mps"}, "", "--flag FILE=m.mps"},
      {{"-"}, "", "FILE=-"},  // "-" alone is no option
      {{"--", "-x"}, "", "FILE=-x"},
      {{"--", "--flag"}, "", "FILE=--flag"},
      {{"-d", "d.dat", "m"}, "", "--data FILE=m"},
      {{"m", "--data=d.dat"}, "", "--data FILE=m"},
      {{"--one", "--two", "m"}, "options '--one' and '--two' name two formats", ""},
      {{"--two", "m", "--one"}, "options '--two' and '--one' name two formats", ""},
      {{"--two", "m", "-1"}, "options '--two' and '-1' name two formats", ""},
      {{"--flag=1", "m"}, "unknown argument '--flag=1'", ""},
      {{"-x", "m"}, "unknown argument '-x'", ""},
      {{"a", "b"}, "a second model file 'b' (one only, 'a' already)", ""},
      {{"", "b"}, "a second model file 'b' (one only, '' already)", ""},
      {{"--flag"}, "no model file named", ""},
      {{""}, "no model file named", ""},
      {{"-d", "m"}, "no model file named", ""},  // m is the data file
      {{"m", "-d"}, "option '--data' needs a data file name", ""},
      {{"--data", "x", "-d", "y", "m"}, "option '--data' is given twice", ""},
      {{"--help", "m"}, "option '--help' goes alone", ""},
  };
  for (const Case& c : cases) {
    std::array<console::Option, 4> options{
        {{.name = "--one", .kind = console::OptionKind::kChoice, .alias = "-1"},
         {.name = "--two", .kind = console::OptionKind::kChoice},
         {.name = "--flag", .kind = console::OptionKind::kFlag},
         {.name = "--data", .kind = console::OptionKind::kName, .what = "a data file name", .alias = "-d"}}};
    // Setting operand lets one bare argument through and gives the messages their wording, as in
    // "no model file named".
    console::CommandLine line{.options = options, .operand = "model file"};
    const std::string wrong = console::parse_command_line(c.args, line);
    std::string shown;
    for (const auto& a : c.args) shown += "'" + a + "' ";
    EXPECT_EQ(wrong, c.wrong) << shown;
    if (!c.wrong.empty()) continue;
    std::string taken;
    // Walks the table, not the command line: "--flag --two" is shown as "--two --flag", and "-1"
    // appears under its long name "--one".
    for (const console::Option& o : options) {
      if (o.given) taken += std::string(o.name) + " ";
    }
    taken += "FILE=" + line.operand_value.value_or("(none)");
    EXPECT_EQ(taken, c.taken) << shown;
  }
}

// The message goes out unchanged between the program name and the pointer to --help, and the
// returned value is the exit status for a refused command line.
TEST(CommandLine, AWrongCommandLineIsReportedWithAPointerToHelp) {
  std::ostringstream err;
  EXPECT_EQ(console::command_line_error(err, "prog", "unknown argument 'y'"), console::kExitCommandLine);
  EXPECT_EQ(err.str(), "prog: unknown argument 'y'\nTry 'prog --help'.\n");
}

}  // namespace
