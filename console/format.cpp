// Fixed-column and free-format number formatting.
#include "console/format.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "console/decimal.hpp"

namespace console {
namespace {

constexpr int kMaxSignificant = 16;

void append_justified(std::string& out, std::string_view text, int width) {
  if (static_cast<int>(text.size()) > width) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
}

}  // namespace

void append_int_field(std::string& out, std::int64_t value, int width) {
  std::array<char, 24> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  append_justified(out, std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())), width);
}

void append_real_field(std::string& out, double value, int width, int decimals) {
  if (!std::isfinite(value)) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  Decimal d = exact_decimal(value);
  int keep = d.exp10 + decimals;
  if (keep > kMaxSignificant) keep = kMaxSignificant;
  round_significant(d, keep);
  std::string text;
  if (d.negative && !d.digits.empty()) text += '-';
  for (int i = 0; i < d.exp10; ++i) text += digit_at(d, i);
  if (d.exp10 <= 0 && decimals == 0) text += '0';
  text += '.';
  for (int i = 0; i < decimals; ++i) text += digit_at(d, d.exp10 + i);
  append_justified(out, text, width);
}

std::string int_field(std::int64_t value, int width) {
  std::string s;
  append_int_field(s, value, width);
  return s;
}

std::string real_field(double value, int width, int decimals) {
  std::string s;
  append_real_field(s, value, width, decimals);
  return s;
}

std::string free_real_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Decimal d = exact_decimal(value);
  round_significant(d, kMaxSignificant);
  std::string text;
  if (d.negative && !d.digits.empty()) text += '-';
  if (d.digits.empty()) return "0.000000000000000E+000";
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
  text += static_cast<char>('0' + (mag / 10) % 10);
  text += static_cast<char>('0' + mag % 10);
  return text;
}

}  // namespace console
