// flowcut: what a side output of a run (the pictures) is told while the
// iterations go on. The labelling knows this interface only; a run without
// a side output hands it the do-nothing observer, so no call is tested.
#pragma once

#include <cstdint>

#include "flowcut/network.hpp"

namespace flowcut {

// The label table of iteration `iter` has been written: the labels as it
// shows them (the source's eps is kEpsSourceShown).
struct LabelsShown {
  std::int32_t iter;
  const NodeVector& p;
  const NodeVector& eps;
};

// The augmenting path of iteration `iter` has been written: `delta` pushed
// along `path`, whose arcs hold their flows after the push.
struct PathAugmented {
  std::int32_t iter;
  std::int32_t delta;
  const AugmentingPath& path;
};

// Told of the events of one run, in their order; each event carries what
// a listener needs of it. Every event does nothing by default.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  virtual void labels_shown(const LabelsShown& /*event*/) {}
  virtual void path_augmented(const PathAugmented& /*event*/) {}
  // The final report has been written and the report unit closed.
  virtual void report_finished() {}
};

// The observer of a run without side outputs: it ignores every event.
RunObserver& ignore_events();

}  // namespace flowcut
