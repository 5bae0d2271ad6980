// The shortest decimal text of a double: the fewest significant digits that
// read back as exactly the same double, written in fixed or exponent form,
// whichever is shorter.
#pragma once

#include <string>

namespace console {

// The text that std::to_chars(first, last, v) writes for a double without a
// format (the form that reads back exactly, "0.0037", "1e+12", "-0", "inf",
// "-nan"), made without it: some C++ libraries the programs are built with
// have no floating-point to_chars. Among the shortest digit strings that read
// back as `v`, the one nearest to `v`; fixed form where it is not longer than
// the exponent form.
std::string shortest_text(double v);

}  // namespace console
