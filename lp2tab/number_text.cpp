// lp2tab: number texts.
#include "lp2tab/number_text.hpp"

#include <array>
#include <charconv>

namespace lp2tab {

std::string number_text(double v) {
  if (v == 0.0) return "0";
  std::array<char, 32> buf;
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return std::string(buf.data(), r.ptr);
}

}  // namespace lp2tab
