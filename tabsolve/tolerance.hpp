// tabsolve: the tolerance functions, comparing with zero and rounding down
// with the shared tolerance EPS.
#pragma once

#include <cstdint>
#include <string_view>

namespace tabsolve {

// True when -EPS < VAL < EPS, both comparisons strict.
inline bool ZERO(double VAL, double EPS) { return -EPS < VAL && VAL < EPS; }

// The largest integer k with k <= X + EPS: a value within EPS below an
// integer gives that integer, every other value is rounded down. A result
// outside the 32-bit range (or an X that is not a number) stops the run
// with the text Text::kTruncTooLarge.
std::int32_t TRUNC(double X, double EPS);

}  // namespace tabsolve
