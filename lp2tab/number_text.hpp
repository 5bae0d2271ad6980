// lp2tab: the text of a number in the dialogue and the legend.
#pragma once

#include <string>

namespace lp2tab {

// The shortest decimal text that reads back as exactly `v` (tabsolve's
// free-format reader takes it, exponent forms included); zero is "0", never
// "-0". Requires a finite `v`.
std::string number_text(double v);

}  // namespace lp2tab
