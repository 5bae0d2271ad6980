// modconv: number texts read as numbers.
#include "modconv/number_text.hpp"

#include <cerrno>
#include <cstdlib>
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

// strtof and strtod round correctly to the nearest value, as the standard's
// from_chars does, and the text is plain decimal in the "C" locale (the
// programs never set another), so they read it as from_chars would; a
// 12-column text stays far inside either type's range.
float read_as(const std::string& s, char** end, float) { return std::strtof(s.c_str(), end); }
double read_as(const std::string& s, char** end, double) { return std::strtod(s.c_str(), end); }

template <typename T>
std::optional<T> parse(const NumText& text) {
  const auto s = numeric_form(text);
  if (!s) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const T v = read_as(*s, &end, T{});
  if (errno == ERANGE || end != s->c_str() + s->size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<float> number_text_float(const NumText& text) { return parse<float>(text); }

std::optional<double> number_text_double(const NumText& text) { return parse<double>(text); }

}  // namespace modconv
