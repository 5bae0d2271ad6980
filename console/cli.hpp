// The command-line surface shared by the programs: --help and --version
// given as the only argument, options that name a file, and the exit
// statuses.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Exit statuses of every program of the suite.
inline constexpr int kExitStop = 0;          // every stop, with or without text
inline constexpr int kExitRuntimeError = 1;  // a run-time error report
inline constexpr int kExitCommandLine = 2;   // a command line refused before the run

// The suite's version, as `--version` prints it.
std::string_view suite_version();

// When `args` is exactly "--help" or "--version", writes `usage` or the
// version line of `program` on `out` and gives true; otherwise false.
bool handle_info_option(const std::vector<std::string>& args, std::ostream& out, std::string_view program,
                        std::string_view usage);

// The exit status once handle_info_option has written its text: kExitStop
// when the text reached `out`; otherwise, as for every output that fails,
// the "write error" report (F6601, WRITE(CON)) on `err` and
// kExitRuntimeError.
int info_option_status(std::ostream& out, std::ostream& err);

// An option that names a file or a folder: "--name VALUE" or "--name=VALUE".
struct NameOption {
  std::string_view name;  // "--picture"
  std::string_view kind;  // what the value names, for the message: "a file name"
  std::optional<std::string> value;
};

// Reads `args` as options of `options`, in any order, each at most once;
// fills their values. Gives the empty text when every argument was taken,
// otherwise the message that tells the user what is wrong: an argument that
// is no such option, an option without its value, an option given twice.
// A separate value must not begin with "-", so that an option whose value
// was forgotten does not take the next option as its file; "--name=-x"
// gives such a name.
std::string parse_name_options(const std::vector<std::string>& args, std::span<NameOption> options);

// Writes "PROGRAM: MESSAGE" and a line that points to --help on `err`;
// gives kExitCommandLine.
int command_line_error(std::ostream& err, std::string_view program, std::string_view message);

}  // namespace console
