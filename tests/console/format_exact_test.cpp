// The number formats against the rounding of the full decimal expansion:
// free-format reals and fixed real fields give the same text as rounding
// the exact digits of console::exact_decimal, for random doubles of every
// kind, exact ties (at a decimal place and at the 16th significant digit),
// values next to powers of ten and values that round up to them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "console/decimal.hpp"
#include "console/format.hpp"
#include "harness/reference_formats.hpp"

namespace {

using reference_formats::field_reference;
using reference_formats::free_reference;

class Values {
 public:
  explicit Values(std::uint64_t seed) : rng_(seed) {}

  double next() {
    double v = 0;
    switch (pick(0, 8)) {
      case 0: {  // any bit pattern
        const std::uint64_t b = rng_();
        std::memcpy(&v, &b, sizeof v);
        return v;
      }
      case 1: v = std::pow(10.0, std::uniform_real_distribution<double>(-20.0, 20.0)(rng_)); break;
      case 2:  // k / 2^n: exact ties at a decimal place
        v = std::ldexp(static_cast<double>(pick(0, 1 << 20)), -pick(0, 24));
        break;
      case 3: {  // m * 2^-k with m * 5^k of exactly 17 digits: ties at the 16th digit
        const int k = pick(1, 24);
        const double lo = 1e16 / std::pow(5.0, k);
        const double hi = std::min(1e17 / std::pow(5.0, k), 9007199254740991.0);
        if (lo >= hi) return next();
        auto m = static_cast<std::uint64_t>(std::uniform_real_distribution<double>(lo, hi)(rng_)) | 1U;
        v = std::ldexp(static_cast<double>(m), -k);
        break;
      }
      case 4:  // next to a power of ten
        v = ulps(std::pow(10.0, pick(-20, 20)), pick(-3, 3));
        break;
      case 5:  // 9.999...95 and so on, which round up to a power of ten
        v = ulps(std::pow(10.0, pick(-18, 18)) * (1.0 - 5e-17 * pick(1, 9)), pick(-2, 2));
        break;
      case 6: v = static_cast<double>(static_cast<std::int64_t>(rng_() >> pick(1, 63))); break;
      case 7:  // short decimals, as typed
        v = static_cast<double>(pick(-100000, 100000)) / std::pow(10.0, pick(0, 6));
        break;
      default:  // tiny and subnormal values
        v = std::ldexp(static_cast<double>(rng_() >> 11), pick(-1126, -60));
        break;
    }
    return (rng_() & 1U) != 0 ? -v : v;
  }

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

 private:
  static double ulps(double v, int n) {
    for (; n > 0; --n) v = std::nextafter(v, std::numeric_limits<double>::infinity());
    for (; n < 0; ++n) v = std::nextafter(v, -std::numeric_limits<double>::infinity());
    return v;
  }

  std::mt19937_64 rng_;
};

TEST(FormatExact, FreeRealAndFieldsMatchTheFullExpansion) {
#ifdef NDEBUG
  constexpr int kCount = 300'000;
#else
  constexpr int kCount = 30'000;
#endif
  Values values(20261226U);
  int failures = 0;
  for (int i = 0; i < kCount && failures < 20; ++i) {
    const double v = values.next();
    const std::string text = console::free_real_text(v);
    if (text != free_reference(v)) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << v << ": " << text << " vs " << free_reference(v);
    }
    const int decimals = values.pick(0, 3) == 0 ? values.pick(0, 20) : values.pick(0, 6);
    const int width = values.pick(1, 30);
    const std::string field = console::real_field(v, width, decimals);
    if (field != field_reference(v, width, decimals)) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << v << " F" << width << "." << decimals << ": [" << field << "] vs ["
                    << field_reference(v, width, decimals) << "]";
    }
  }
}

// Integer fields against the plain text of the value, justified.
TEST(FormatExact, IntegerFieldsMatchThePlainText) {
  std::mt19937_64 rng(20261228U);
  for (int i = 0; i < 200000; ++i) {
    const int shift = static_cast<int>(rng() % 64);
    auto v = static_cast<std::int64_t>(rng() >> shift);
    if ((rng() & 1U) != 0) v = -v;
    if (i % 1000 == 0) v = i % 2000 == 0 ? std::numeric_limits<std::int64_t>::min() : 0;
    const int width = static_cast<int>(rng() % 40);
    const std::string text = std::to_string(v);
    const std::string want = static_cast<int>(text.size()) > width
                                 ? std::string(static_cast<std::size_t>(width), '*')
                                 : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
    ASSERT_EQ(console::int_field(v, width), want) << v << " I" << width;
  }
}

}  // namespace
