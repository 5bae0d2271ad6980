// flowcut: the dialogue that reads the network into the capacity matrix, and
// the echo of the network that opens the report.
#pragma once

#include "console/console.hpp"
#include "flowcut/network.hpp"

namespace flowcut {

// Asks for the source and the sink and reads the arc triples up to the
// closing triple into `net` (`cap`, `source`, `sink`, `n_nodes`, `arc_cap`),
// then closes the input unit. A source or sink outside 1..kMaxNodes, a
// source equal to the sink and an arc with a node above kMaxNodes end the run
// with a message and a stop; nothing is stored outside the matrices.
void read_network(console::Console& con, FlowState& net);

// Writes the echo of the network (source and sink, the arcs of positive
// capacity node by node, the closing triple) on `report`.
void echo_network(console::RecordSink& report, const FlowState& net);

}  // namespace flowcut
