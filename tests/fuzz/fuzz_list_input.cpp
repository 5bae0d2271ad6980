// Fuzz target: free-format reads of integers and reals from arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "console/list_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  console::LineSource src(in, "CON");
  try {
    // Statements of one to four items, integers and reals in turn, until the
    // input runs out.
    for (int statement = 0; statement < 10000; ++statement) {
      console::ListRead r(src);
      std::int32_t i = 0;
      double x = 0.0;
      for (int k = 0; k <= statement % 4; ++k) {
        if ((statement + k) % 2 == 0) {
          r.item(i);
        } else {
          r.item(x);
        }
      }
      r.finish();
    }
  } catch (const console::RuntimeError&) {
  }
  return 0;
}
