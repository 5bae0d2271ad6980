// console: the shortest round-trip text of a double, from the C library's
// correctly rounded printf and strtod alone.
#include "console/shortest.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace console {
namespace {

// The most significant digits a double ever needs to read back exactly.
constexpr int kMaxDigits = 17;

// A decimal of `digits` significant digits: |v| ~ 0.d1d2... x 10^(exp10+1),
// that is d1.d2... x 10^exp10.
struct Digits {
  std::string text;  // no sign, no point; the first digit is not 0
  int exp10 = 0;
};

// The nearest decimal of `count` significant digits to the magnitude `x`
// (finite, above 0), as printf rounds it.
Digits nearest_digits(double x, int count) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.*e", count - 1, x);
  const std::string_view s(buffer.data());
  Digits d;
  const std::size_t e = s.find('e');
  for (std::size_t k = 0; k < e; ++k) {
    if (s[k] != '.') d.text += s[k];
  }
  d.exp10 = std::atoi(buffer.data() + e + 1);
  return d;
}

double value_of(const Digits& d) {
  const std::string s = d.text + "e" + std::to_string(d.exp10 - static_cast<int>(d.text.size()) + 1);
  return std::strtod(s.c_str(), nullptr);
}

// The digits one unit of the last place above or below `d` (a carry or
// borrow may change the count of digits; such a neighbour is not used).
bool neighbour(const Digits& d, int step, Digits& out) {
  out = d;
  std::string& t = out.text;
  int k = static_cast<int>(t.size()) - 1;
  if (step > 0) {
    while (k >= 0 && t[static_cast<std::size_t>(k)] == '9') t[static_cast<std::size_t>(k--)] = '0';
    if (k < 0) return false;
    ++t[static_cast<std::size_t>(k)];
  } else {
    while (k >= 0 && t[static_cast<std::size_t>(k)] == '0') t[static_cast<std::size_t>(k--)] = '9';
    if (k < 0) return false;
    --t[static_cast<std::size_t>(k)];
    if (t[0] == '0') return false;
  }
  return true;
}

// The shortest digits that read back as `x`; among those of one length the
// one nearest to `x`. The nearest decimal of a length may miss where the
// neighbours of x are not equally far (x a power of two) while the one on
// the wider side still reads back: both neighbours are tried then.
Digits shortest_digits(double x) {
  for (int count = 1; count < kMaxDigits; ++count) {
    const Digits d = nearest_digits(x, count);
    if (value_of(d) == x) return d;
    for (const int step : {-1, 1}) {
      Digits other;
      if (neighbour(d, step, other) && value_of(other) == x) return other;
    }
  }
  return nearest_digits(x, kMaxDigits);
}

// The digits without their trailing zeros (the exponent form writes none).
void trim(Digits& d) {
  while (d.text.size() > 1 && d.text.back() == '0') d.text.pop_back();
}

std::string exponent_form(const Digits& d) {
  std::string s(1, d.text[0]);
  if (d.text.size() > 1) {
    s += '.';
    s.append(d.text, 1);
  }
  s += d.exp10 < 0 ? "e-" : "e+";
  const int e = d.exp10 < 0 ? -d.exp10 : d.exp10;
  if (e < 10) s += '0';
  s += std::to_string(e);
  return s;
}

// The fixed form of `x` with the shortest digits `d`. A whole number has no
// shorter fixed form than its exact digits, and those are the ones written.
std::string fixed_form(double x, const Digits& d) {
  const int count = static_cast<int>(d.text.size());
  if (d.exp10 < 0) return "0." + std::string(static_cast<std::size_t>(-d.exp10 - 1), '0') + d.text;
  if (count <= d.exp10 + 1) {
    std::array<char, 400> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.0f", x);
    return buffer.data();
  }
  std::string s = d.text;
  s.insert(static_cast<std::size_t>(d.exp10 + 1), 1, '.');
  return s;
}

}  // namespace

std::string shortest_text(double v) {
  const std::string sign = std::signbit(v) ? "-" : "";
  if (std::isnan(v)) return sign + "nan";
  if (std::isinf(v)) return sign + "inf";
  if (v == 0.0) return sign + "0";
  Digits d = shortest_digits(std::fabs(v));
  trim(d);
  const std::string fixed = fixed_form(std::fabs(v), d);
  const std::string exponent = exponent_form(d);
  return sign + (fixed.size() <= exponent.size() ? fixed : exponent);
}

}  // namespace console
