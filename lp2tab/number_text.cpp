// lp2tab: number texts.
#include "lp2tab/number_text.hpp"

#include "console/shortest.hpp"

namespace lp2tab {

// The console's shortest text, but zero without a sign: tabsolve reads "-0"
// as well, but the legend would show it.
std::string number_text(double v) { return v == 0.0 ? "0" : console::shortest_text(v); }

}  // namespace lp2tab
