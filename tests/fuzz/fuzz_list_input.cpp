// Fuzz target: free-format reads of integers and reals, and whole-line
// reads, from arbitrary bytes. The first byte chooses the shape of the
// statements (how many items, which are integers, when a whole line is read
// instead); the rest is the input. Every value read must be one that the
// reader may give: an integer of magnitude below 2^31, a finite real.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "console/list_input.hpp"

namespace {

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "fuzz_list_input: %s\n", what);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned shape = data[0];
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  console::LineSource src(in, "CON");
  try {
    for (unsigned statement = 0; statement < 10000; ++statement) {
      const unsigned s = shape + statement * 7;
      if (s % 11 == 10) {
        (void)console::read_whole_line(src);
        continue;
      }
      console::ListRead r(src);
      const unsigned items = 1 + (s >> 2) % 6;
      for (unsigned k = 0; k < items; ++k) {
        if (((s >> k) & 1U) == 0) {
          std::int32_t i = 7;
          r.item(i);
          if (i == INT32_MIN) broken("an integer of magnitude 2^31 was read");
        } else {
          double x = 7.0;
          r.item(x);
          if (!std::isfinite(x)) broken("a real that is not finite was read");
        }
      }
      r.finish();
    }
  } catch (const console::RuntimeError& e) {
    const int code = static_cast<int>(e.code);
    if (e.statement != "READ" || e.unit_name != "CON" || code < 6000 || code > 6700) {
      broken("an unexpected run-time error");
    }
  }
  return 0;
}
