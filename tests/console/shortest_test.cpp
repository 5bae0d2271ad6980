// The shortest text of a double: a table worked out by hand, and the text
// compared with the C++ library's own to_chars over many doubles where the
// library has it.
#include "console/shortest.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(ShortestText, Table) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},         // 0.1000000000000000055...: one digit reads back
      {0.0037, "0.0037"},   // fixed 6 characters, exponent form "3.7e-03" 7
      {0.001, "0.001"},     // a tie of 5 and 5 goes to the fixed form
      {0.0001, "1e-04"},    // 6 against 5
      {100000.0, "1e+05"},  // "100000" is one longer
      {123456.0, "123456"},
      {1.3e12, "1.3e+12"},
      {12.918750000000001, "12.918750000000001"},  // 17 digits: the next double down is 12.91875
      {2.0 / 3.0, "0.6666666666666666"},
      {1e23, "1e+23"},
      {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is not a double
      {5e-324, "5e-324"},                        // the smallest subnormal
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(console::shortest_text(c.value), c.text) << c.text;
}

#if defined(__cpp_lib_to_chars)

std::string reference(double v) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, r.ptr);
}

// Doubles of every kind: bit patterns at random (every exponent alike),
// short decimals as a user types them, whole numbers, powers of two and
// their neighbours (where the spacing of doubles changes), subnormals.
std::vector<double> many_doubles() {
  std::vector<double> v;
  std::mt19937_64 random(20270103);
  for (int k = 0; k < 30000; ++k) {
    const double d = std::bit_cast<double>(random());
    if (std::isfinite(d)) v.push_back(d);
  }
  std::uniform_int_distribution<int> digits(1, 9);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int k = 0; k < 15000; ++k) {
    std::string s = "0.";
    const int count = digits(random);
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    s += "e" + std::to_string(exponent(random));
    v.push_back(std::stod(s));
    v.push_back(std::stod(s) / 3.0);
  }
  for (int k = -1000; k <= 1000; ++k) v.push_back(k * 1000.0 + 0.25 * (k % 4));
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    v.push_back(p);
    v.push_back(std::nextafter(p, 0.0));
    v.push_back(std::nextafter(p, 2.0 * p));
  }
  for (int k = 0; k < 2000; ++k)
    v.push_back(std::bit_cast<double>(static_cast<std::uint64_t>(random() >> 12)));
  return v;
}

TEST(ShortestText, SameAsToChars) {
  int wrong = 0;
  for (const double d : many_doubles()) {
    for (const double x : {d, -d}) {
      const std::string expected = reference(x);
      const std::string got = console::shortest_text(x);
      if (got != expected && ++wrong <= 10) ADD_FAILURE() << "for " << expected << " got " << got;
    }
  }
  EXPECT_EQ(wrong, 0);
}

#endif

}  // namespace
