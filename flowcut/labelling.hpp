// flowcut: the labelling search for augmenting paths, the augmentation along
// a path, and the iterations that lead to a maximum flow and its report.
#pragma once

#include <cstdint>

#include "console/console.hpp"
#include "flowcut/network.hpp"
#include "flowcut/observer.hpp"

namespace flowcut {

// The smaller of two values (the second when they are equal).
std::int32_t smaller(std::int32_t a, std::int32_t b);

// Gives a + b in `sum`, or false (and `sum` unchanged) when the sum would
// leave the 32-bit range.
bool add_in_range(std::int32_t a, std::int32_t b, std::int32_t& sum);

// One labelling search from `source` over nodes 1..n_nodes: sets `p`, `eps`
// and `to_scan` afresh and labels until the sink is labelled after a whole
// scan or no labelled node is left unscanned. Requires `source` and `sink`
// in 1..kMaxNodes.
void label_search(FlowState& net);

// Pushes `delta` along the labels from the sink back to the source and
// lists the arcs walked, with their new flows, in `path`; counts backward
// arcs in `n_inv`. False when `n_inv` would leave the 32-bit range: the walk
// then stops before that arc, and `path` holds the arcs before it.
bool augment(FlowState& net);

// `cut`[1..n_cut]: the nodes 1..n_nodes with non-zero `eps`.
void collect_cut(FlowState& net);

// Iterates searches and augmentations from the zero flow until no
// augmenting path is left, writing the trace, the summary lines and the
// final report, and stops the run. A flow value or a counter that would
// leave the 32-bit range ends the run with a message and a stop instead.
// `observer` is told of every label table, every augmenting path and the
// end of the final report.
[[noreturn]] void max_flow(console::Console& con, FlowState& net, RunObserver& observer = ignore_events());

}  // namespace flowcut
