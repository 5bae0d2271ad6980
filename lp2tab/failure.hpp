// lp2tab: the one way a run ends early: a refusal with its message.
#pragma once

#include <string>

namespace lp2tab {

// Thrown to end a run: `message` is what standard error shows after
// "lp2tab: "; further lines of it are continuation lines.
struct Refusal {
  std::string message;
};

[[noreturn]] void refuse(std::string message);

}  // namespace lp2tab
