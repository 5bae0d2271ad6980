// Field formats: each expected text worked out by hand from the exact binary
// value and the rounding rules.
#include "console/format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RealCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

TEST(RealField, Table) {
  const RealCase cases[] = {
      {0.5, 8, 5, "  .50000"},  // no integer digit for an integer part of zero
      {3.5, 7, 3, "  3.500"},
      {-3.5, 7, 3, " -3.500"},
      {0.0, 7, 3, "   .000"},
      {-0.0, 7, 3, "   .000"},
      {-0.0001, 7, 3, "   .000"},  // comes out as zero: no "-"
      {-0.0005, 7, 3, "  -.001"},  // binary value is a little above 0.0005
      {0.125, 5, 2, "  .13"},      // exact half goes away from zero
      {-0.125, 6, 2, "  -.13"},
      {2.5, 4, 0, "  3."},
      {0.3, 5, 0, "   0."},  // no digit at all would be written
      {999.999, 7, 3, "999.999"},
      {999.9995, 7, 3, "*******"},  // rounds to 1000.000
      {1000.0, 7, 3, "*******"},
      {-99.999, 7, 3, "-99.999"},
      {-100.0, 7, 3, "*******"},
      {-99.9996, 7, 3, "*******"},  // rounds to -100.000
      {15.0, 12, 5, "    15.00000"},
      {0.1, 25, 20, "    .10000000000000000000"},  // digits after the 16th significant one are 0
      {2.0 / 3.0, 22, 20, " .66666666666666660000"},
      {12345678901234.567, 20, 3, "  12345678901234.570"},  // rounded at the 16th significant digit
      {std::numeric_limits<double>::infinity(), 6, 2, "******"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(console::real_field(c.value, c.width, c.decimals), c.text)
        << "value " << c.value << " F" << c.width << "." << c.decimals;
  }
}

TEST(IntField, Table) {
  EXPECT_EQ(console::int_field(5, 4), "   5");
  EXPECT_EQ(console::int_field(-12, 3), "-12");
  EXPECT_EQ(console::int_field(-123, 3), "***");
  EXPECT_EQ(console::int_field(12345, 4), "****");
  EXPECT_EQ(console::int_field(0, 1), "0");
  EXPECT_EQ(console::int_field(-2147483648LL, 11), "-2147483648");
}

TEST(FreeReal, Table) {
  const std::pair<double, const char*> cases[] = {
      {3.5, "3.500000000000000"},
      {0.5, "5.000000000000000E-001"},
      {0.0, "0.000000000000000E+000"},
      {-0.0, "0.000000000000000E+000"},
      {-2.0, "-2.000000000000000"},
      {1.0, "1.000000000000000"},
      {1e7, "1.000000000000000E+007"},
      {1234567.5, "1234567.500000000000000"},
      {9999999.999999998, "9999999.999999998000000"},
      {123.456, "123.456000000000000"},
      {1e-5, "1.000000000000000E-005"},
      {-1.5e300, "-1.500000000000000E+300"},
      {2.0 / 3.0, "6.666666666666666E-001"},
      {0.1 + 0.2, "3.000000000000000E-001"},
      {0.00010013580322265625, "1.001358032226563E-004"},  // exact tie at the 17th digit: away from zero
      {1.0 - 1.0 / 9007199254740992.0, "9.999999999999999E-001"},
      {1e37, "1.000000000000000E+037"},
      {4.9406564584124654e-324, "4.940656458412465E-324"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(console::free_real_text(v), text) << v;
}

}  // namespace
