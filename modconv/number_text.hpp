// modconv: number texts read as numbers, for the range rows.
#pragma once

#include <optional>

#include "modconv/tables.hpp"

namespace modconv {

// The value of a number text as a 32-bit float (blanks ignored, the written
// point giving the decimals); nothing when the text is not one number: no
// digit, or more than one point.
std::optional<float> number_text_float(const NumText& text);

// The same value as a 64-bit real, exact enough to order any two number
// texts correctly.
std::optional<double> number_text_double(const NumText& text);

}  // namespace modconv
