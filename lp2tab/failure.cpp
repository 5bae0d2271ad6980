// lp2tab: the refusal.
#include "lp2tab/failure.hpp"

#include <utility>

namespace lp2tab {

void refuse(std::string message) { throw Refusal{std::move(message)}; }

}  // namespace lp2tab
