// modconv: the command-line surface: the text that --help prints.
#pragma once

#include <string_view>

namespace modconv {

// The usage text in the run's language, whole lines ending in LF.
std::string_view usage();

}  // namespace modconv
