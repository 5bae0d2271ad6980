// lp2tab: the usage text.
#include "lp2tab/usage.hpp"

#include "lp2tab/texts.hpp"

namespace lp2tab {

std::string_view usage() { return text(Text::kUsage); }

}  // namespace lp2tab
