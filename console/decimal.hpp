// Exact decimal expansion of binary doubles, and rounding of that expansion.
#pragma once

#include <string>

namespace console {

// A finite double written exactly as sign, digits and a decimal exponent:
// |value| = 0.d1 d2 d3 ... x 10^exp10. `digits` has no leading or trailing
// zeros; it is empty for zero.
struct Decimal {
  std::string digits;
  int exp10 = 0;
  bool negative = false;
};

// Takes a finite double; gives its exact decimal expansion.
Decimal exact_decimal(double value);

// Rounds `d` to its first `keep` significant digits, a half going away from
// zero (the expansion is exact, so a digit of 5 or more at the cut rounds up).
// `keep` may be zero or negative: the value then rounds to zero or to one unit
// of the position just above the cut.
void round_significant(Decimal& d, int keep);

// Digit number `pos` (0-based, from the first significant one) or '0' where
// the expansion has none.
char digit_at(const Decimal& d, int pos);

}  // namespace console
