// The command-line surface shared by the programs: --help and --version
// given as the only argument, and the exit statuses.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Exit statuses of every program of the suite.
inline constexpr int kExitStop = 0;          // every stop, with or without text
inline constexpr int kExitRuntimeError = 1;  // a run-time error report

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

}  // namespace console
