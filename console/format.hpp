// Field formats: fixed-column integer and real fields, free-format numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// Appends `value` right-justified in `width` columns, "-" in front of a
// negative value; a value that does not fit fills the field with "*".
void append_int_field(std::string& out, std::int64_t value, int width);

// Appends `value` right-justified in `width` columns with `decimals` decimals,
// rounded once, half away from zero, at the last decimal or at the 16th
// significant digit, whichever comes first; later digits are written as 0.
// No integer digit is written for an integer part of zero ('.50000'); a
// single 0 stands before the point only when no digit at all would be
// written. A value that comes out as zero has no "-". A value that does not
// fit, or is not finite, fills the field with "*".
void append_real_field(std::string& out, double value, int width, int decimals);

// Convenience forms returning the field.
std::string int_field(std::int64_t value, int width);
std::string real_field(double value, int width, int decimals);

// Width of a free-format integer item and of a free-format real item.
inline constexpr int kFreeIntWidth = 11;
inline constexpr int kFreeRealWidth = 24;

// The digits of a free-format real: 16 significant digits, rounded half away
// from zero; fixed form with 15 decimals for 1 <= |x| < 10^7 (judged on the
// rounded value), exponent form 'd.dddddddddddddddE+ddd' otherwise, zero
// included. Not justified. Infinities and NaN show as "Infinity",
// "-Infinity" and "NaN".
std::string free_real_text(double value);

// Longest text of free_real_text: a sign, 7 integer digits, the point and
// 15 decimals.
inline constexpr std::size_t kFreeRealMaxChars = 24;

// Writes the text of free_real_text(value) at `out`, which has room for
// kFreeRealMaxChars characters, and gives the end of what it wrote.
char* put_free_real_text(char* out, double value);

}  // namespace console
