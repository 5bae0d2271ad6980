// modconv: number texts read as numbers.
#include "modconv/number_text.hpp"

#include <charconv>
#include <string>

namespace modconv {
namespace {

// The text without its blanks, when it is a sign, digits and exactly one
// point with at least one digit.
std::optional<std::string> numeric_form(const NumText& text) {
  std::string s;
  int points = 0;
  int digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if (c == '-' && i == 0) {
      s += c;
    } else if (c == '.') {
      ++points;
      s += c;
    } else if (c >= '0' && c <= '9') {
      ++digits;
      s += c;
    } else {
      return std::nullopt;
    }
  }
  if (points != 1 || digits == 0) return std::nullopt;
  return s;
}

template <typename T>
std::optional<T> parse(const NumText& text) {
  const auto s = numeric_form(text);
  if (!s) return std::nullopt;
  T v{};
  const auto r = std::from_chars(s->data(), s->data() + s->size(), v);
  if (r.ec != std::errc() || r.ptr != s->data() + s->size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<float> number_text_float(const NumText& text) { return parse<float>(text); }

std::optional<double> number_text_double(const NumText& text) { return parse<double>(text); }

}  // namespace modconv
