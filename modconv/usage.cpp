// modconv: the usage text.
#include "modconv/usage.hpp"

#include "modconv/texts.hpp"

namespace modconv {

std::string_view usage() { return text(Text::kUsage); }

}  // namespace modconv
