// Fuzz target: the number formats against the rounding of the exact decimal
// expansion (the same reference as the unit test format_exact_test): the
// free-format real text, fixed real fields of any width and decimals, and
// integer fields, for any 64-bit value and for values at the ties the bytes
// choose (k / 2^n, powers of ten moved by a few units in the last place).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/decimal.hpp"
#include "console/format.hpp"
#include "harness/reference_formats.hpp"

namespace {

using reference_formats::field_reference;
using reference_formats::free_reference;
using reference_formats::int_reference;

[[noreturn]] void differs(const char* what, double v, const std::string& got, const std::string& want) {
  std::fprintf(stderr, "fuzz_formats: %s of %a: [%s], the exact rounding gives [%s]\n", what, v, got.c_str(),
               want.c_str());
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t b[12] = {};
  std::memcpy(b, data, std::min(size, sizeof b));
  double v = 0.0;
  std::int64_t bits = 0;
  std::memcpy(&bits, b + 1, sizeof bits);
  switch (b[0] % 3) {
    case 0: std::memcpy(&v, &bits, sizeof v); break;
    case 1:  // k / 2^n: exact ties at decimal places
      v = std::ldexp(static_cast<double>(bits % (std::int64_t{1} << 40)), -(b[9] % 60));
      break;
    default: {  // powers of ten, a few units in the last place away
      v = std::pow(10.0, static_cast<int>(b[9] % 40) - 20);
      const int steps = static_cast<std::int8_t>(b[1]);
      for (int k = 0; k < (steps < 0 ? -steps : steps); ++k) v = std::nextafter(v, steps < 0 ? 0.0 : 1e300);
      if ((b[2] & 1) != 0) v = -v;
    }
  }
  const std::string text = console::free_real_text(v);
  const std::string want = free_reference(v);
  if (text != want) differs("free_real_text", v, text, want);
  char buf[console::kFreeRealMaxChars + 1] = {};
  const std::string put(buf, console::put_free_real_text(buf, v));
  if (put != want) differs("put_free_real_text", v, put, want);
  const int width = 1 + b[10] % 30;
  const int decimals = b[11] % 13;
  const std::string field = console::real_field(v, width, decimals);
  const std::string field_want = field_reference(v, width, decimals);
  if (field != field_want) differs("real_field", v, field, field_want);
  const std::string ifield = console::int_field(bits, width);
  if (ifield != int_reference(bits, width)) differs("int_field", v, ifield, int_reference(bits, width));
  return 0;
}
