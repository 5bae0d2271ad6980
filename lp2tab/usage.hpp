// lp2tab: the command-line surface: the text that --help prints.
#pragma once

#include <string_view>

namespace lp2tab {

// The usage text, whole lines ending in LF.
std::string_view usage();

}  // namespace lp2tab
