// The dialogue's numbers: each text reads back, through the console's
// free-format reader that tabsolve uses, as exactly the value written.
#include "lp2tab/number_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "console/list_input.hpp"

namespace {

TEST(NumberText, ReadsBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {40.0, "40"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1e37, "1e+37"},
      {-1.5e-7, "-1.5e-07"},
      {1e16, "1e+16"},
      {123456789.0, "123456789"},
      {DBL_MAX, "1.7976931348623157e+308"},
      {DBL_TRUE_MIN, "5e-324"},
  };
  for (const Case& c : cases) {
    const std::string text = lp2tab::number_text(c.value);
    EXPECT_EQ(text, c.text);
    const double back = console::parse_list_real(text, "CON");
    EXPECT_EQ(back, c.value) << text;
    EXPECT_FALSE(std::signbit(back) && back == 0.0) << text;
  }
}

}  // namespace
