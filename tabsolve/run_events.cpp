// tabsolve: the observer of a run without documents.
#include "tabsolve/run_events.hpp"

namespace tabsolve {

RunObserver& quiet_observer() {
  static QuietObserver quiet;
  return quiet;
}

}  // namespace tabsolve
