// tabsolve: the usage text.
#include "tabsolve/usage.hpp"

#include "tabsolve/texts.hpp"

namespace tabsolve {

std::string_view usage() { return text(Text::kUsage); }

}  // namespace tabsolve
