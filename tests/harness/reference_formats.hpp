// Reference forms of the number formats for the tests: rounding done on the
// full exact decimal expansion, digit by digit, the plain way.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "console/decimal.hpp"

namespace reference_formats {

using console::Decimal;
using console::digit_at;

inline  // The free-format text from the exact digits rounded to 16.
    std::string
    free_reference(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Decimal d = console::exact_decimal(value);
  console::round_significant(d, 16);
  if (d.digits.empty()) return "0.000000000000000E+000";
  std::string text = d.negative ? "-" : "";
  if (d.exp10 >= 1 && d.exp10 <= 7) {
    for (int i = 0; i < d.exp10; ++i) text += digit_at(d, i);
    text += '.';
    for (int i = 0; i < 15; ++i) text += digit_at(d, d.exp10 + i);
    return text;
  }
  text += digit_at(d, 0);
  text += '.';
  for (int i = 1; i <= 15; ++i) text += digit_at(d, i);
  const int e = d.exp10 - 1;
  text += e < 0 ? "E-" : "E+";
  const int mag = e < 0 ? -e : e;
  text += static_cast<char>('0' + mag / 100);
  text += static_cast<char>('0' + mag / 10 % 10);
  text += static_cast<char>('0' + mag % 10);
  return text;
}

// The fixed field from the exact digits rounded at the last decimal or the
// 16th significant digit.
inline std::string field_reference(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width), '*');
  Decimal d = console::exact_decimal(value);
  console::round_significant(d, std::min(d.exp10 + decimals, 16));
  std::string text = d.negative && !d.digits.empty() ? "-" : "";
  for (int i = 0; i < d.exp10; ++i) text += digit_at(d, i);
  if (d.exp10 <= 0 && decimals == 0) text += '0';
  text += '.';
  for (int i = 0; i < decimals; ++i) text += digit_at(d, d.exp10 + i);
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// The integer field: the decimal text right-justified, asterisks when wider.
inline std::string int_reference(std::int64_t value, int width) {
  const std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace reference_formats
