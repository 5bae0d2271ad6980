// lp2tab: the one way a run ends early: a refusal with its message.
#pragma once

#include <string>

#include "console/cli.hpp"

namespace lp2tab {

// Exit statuses: the dialogue written, or a refusal (nothing on standard
// output); a refused command line has the suite's console::kExitCommandLine.
inline constexpr int kExitDone = console::kExitStop;
inline constexpr int kExitRefused = console::kExitRuntimeError;

// Thrown to end a run: `message` is what standard error shows after
// "lp2tab: "; further lines of it are continuation lines.
struct Refusal {
  std::string message;
};

[[noreturn]] void refuse(std::string message);

}  // namespace lp2tab
