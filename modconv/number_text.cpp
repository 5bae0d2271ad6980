// modconv: number texts read as numbers.
#include "modconv/number_text.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>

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

// The powers of ten that a float holds exactly (10^10 is 2^10 times 5^10,
// below 2^24), and a double up to 10^11, the most decimals 12 columns hold.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
constexpr int kFloatExactPowers = 11;
static_assert(kNumLen - 1 < static_cast<int>(std::size(kExactPowersOfTen)));

// The value of a numeric form whose digits, read as one integer, and whose
// power of ten are both exact values of T: one division of two exact values
// rounds correctly to the nearest, as strtof and strtod do, at a small part
// of their cost (most texts of a model are short); nothing when a part is
// not exact, to be read the long way.
template <typename T>
std::optional<T> exact_quotient(const std::string& s) {
  std::uint64_t digits = 0;
  std::size_t decimals = 0;
  bool after_point = false;
  for (const char c : s) {
    if (c == '-') continue;
    if (c == '.') {
      after_point = true;
      continue;
    }
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (after_point) ++decimals;
  }
  constexpr std::uint64_t kExactDigits = std::uint64_t{1} << std::numeric_limits<T>::digits;
  const std::size_t powers = std::is_same_v<T, float> ? kFloatExactPowers : std::size(kExactPowersOfTen);
  if (digits > kExactDigits || decimals >= powers) return std::nullopt;
  const T q = static_cast<T>(digits) / static_cast<T>(kExactPowersOfTen[decimals]);
  return s.front() == '-' ? -q : q;
}

template <typename T>
std::optional<T> parse(const NumText& text) {
  const auto s = numeric_form(text);
  if (!s) return std::nullopt;
  if (const auto q = exact_quotient<T>(*s)) return q;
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
