// tabsolve: TRUNC, rounding down with tolerance.
#include "tabsolve/tolerance.hpp"

#include <limits>

#include "console/errors.hpp"
#include "tabsolve/texts.hpp"

namespace tabsolve {
namespace {

// Magnitudes below this convert to 64-bit integers exactly enough to judge
// the 32-bit range afterwards.
constexpr double kConvertible = 9.0e15;

}  // namespace

std::int32_t TRUNC(double X, double EPS) {
  if (!(X > -kConvertible && X < kConvertible)) console::stop(text(Text::kTruncTooLarge));
  std::int64_t result = 0;
  if (X > EPS) {
    result = static_cast<std::int64_t>(X + EPS);
  } else {
    result = -static_cast<std::int64_t>(EPS - X);
  }
  if (X + EPS < static_cast<double>(result)) result -= 1;
  if (result < std::numeric_limits<std::int32_t>::min() ||
      result > std::numeric_limits<std::int32_t>::max()) {
    console::stop(text(Text::kTruncTooLarge));
  }
  return static_cast<std::int32_t>(result);
}

}  // namespace tabsolve
