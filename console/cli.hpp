// The command-line surface shared by the programs: --help and --version
// given as the only argument, the option table every program reads its
// command line with, and the exit statuses.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Exit statuses of every program of the suite.
inline constexpr int kExitCompleted = 0;    // the run went to its end: a stop, or lp2tab's dialogue written
inline constexpr int kExitError = 1;        // a report on standard error: a run-time error, lp2tab's refusal
inline constexpr int kExitCommandLine = 2;  // a command line refused before the run

// The suite's version, as `--version` prints it.
std::string_view suite_version();

// When `args` is exactly "--help" or "--version", writes `usage` or the
// version line of `program` on `out` and gives true; otherwise false.
bool handle_info_option(const std::vector<std::string>& args, std::ostream& out, std::string_view program,
                        std::string_view usage);

// The exit status once handle_info_option has written its text: kExitCompleted
// when the text reached `out`; otherwise, as for every output that fails,
// the "write error" report (F6601, WRITE(CON)) on `err` and
// kExitError.
int info_option_status(std::ostream& out, std::ostream& err);

// What an option of a program's table is.
enum class OptionKind {
  kFlag,    // "--dual": on when given
  kName,    // "--legend FILE" or "--legend=FILE": names a file or a folder
  kChoice,  // "--mps": one of the table's choices among formats, at most one of them
};

// One row of a program's option table; `given` and `value` are what the
// command line held.
struct Option {
  std::string_view name;  // "--picture"
  OptionKind kind = OptionKind::kFlag;
  std::string_view what = {};   // kName: what the value names, for the message: "a file name"
  std::string_view alias = {};  // a second spelling, "-d", or empty
  bool given = false;
  std::optional<std::string> value = {};  // kName
};

// A program's command line: its option table and at most one positional
// argument.
struct CommandLine {
  std::span<Option> options;
  // What the one positional argument names, for the messages ("model
  // file"); empty where the program takes none.
  std::string_view operand = {};
  std::optional<std::string> operand_value = {};
  // Where the program takes no operand and reads its input from standard
  // input: its name, so that the refusal of a file name says how to give
  // the file ("tabsolve < FILE").
  std::string_view reads_stdin = {};
};

// Reads `args` (without the program name) into `line`: options in any
// order, a name option at most once, one choice; an argument of more than
// one character that begins with "-" is an option, any other the operand;
// after "--" (where an operand is taken) every argument is the operand.
// Gives the empty text when every argument was taken, otherwise the message
// that tells the user what is wrong: an argument that is no such option, an
// option without its value or given twice, two choices, a missing or second
// operand. A separate value must not begin with "-", so that an option
// whose value was forgotten does not take the next option as its file;
// "--name=-x" gives such a name.
std::string parse_command_line(const std::vector<std::string>& args, CommandLine& line);

// Writes "PROGRAM: MESSAGE" and a line that points to --help on `err`;
// gives kExitCommandLine.
int command_line_error(std::ostream& err, std::string_view program, std::string_view message);

}  // namespace console
