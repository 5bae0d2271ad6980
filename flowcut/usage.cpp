// flowcut: the usage text.
#include "flowcut/usage.hpp"

#include "flowcut/texts.hpp"

namespace flowcut {

std::string_view usage() { return text(Text::kUsage); }

}  // namespace flowcut
