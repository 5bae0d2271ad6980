// flowcut: the process-wide data of one run: the network read from the user
// and the labels and counters of the labelling iterations.
#pragma once

#include <array>
#include <cstdint>

namespace flowcut {

// Nodes are numbered 1..kMaxNodes; index 0 of every table is unused.
inline constexpr std::int32_t kMaxNodes = 50;
// A negative capacity means that there is no arc.
inline constexpr std::int32_t kNoArc = -1;
// What the source can give during a search, and what its eps line shows.
inline constexpr std::int32_t kEpsSource = 1000000000;
inline constexpr std::int32_t kEpsSourceShown = 999;

using NodeMatrix = std::array<std::array<std::int32_t, kMaxNodes + 1>, kMaxNodes + 1>;
using NodeVector = std::array<std::int32_t, kMaxNodes + 1>;

// One arc of an augmenting path, tail and head as entered, with its flow
// after the augmentation.
struct PathArc {
  std::int32_t tail = 0;
  std::int32_t head = 0;
  std::int32_t new_flow = 0;
  bool backward = false;
};

// The arcs of an augmenting path from the sink back to the source,
// arcs[0..n_arcs-1]; a path meets every node at most once.
struct AugmentingPath {
  std::int32_t n_arcs = 0;
  std::array<PathArc, kMaxNodes> arcs{};
};

// The whole state of a run, one instance per run. `cap`[i][j] and `flow`[i][j]
// belong to the arc from tail i to head j.
struct FlowState {
  NodeMatrix cap{};
  NodeMatrix flow{};
  std::int32_t source = 0;
  std::int32_t sink = 0;
  std::int32_t n_nodes = 0;  // highest node of a stored triple; loops run over 1..n_nodes
  std::int32_t arc_cap = kNoArc;

  // Labels of the current search: +k over k->j, -k over j->k used backwards,
  // 0 unlabelled; `p`[source] = source.
  NodeVector p{};
  NodeVector eps{};      // amount that can reach the node along the labels
  NodeVector to_scan{};  // 1 while labelled and not yet scanned
  std::int32_t flow_value = 0;
  std::int32_t iter = 0;
  std::int32_t n_inv = 0;  // arcs used backwards, over all paths
  std::int32_t delta = 0;
  AugmentingPath path{};  // the path of the current iteration
  NodeVector cut{};       // cut[1..n_cut]: nodes labelled by the last search
  std::int32_t n_cut = 0;
};

}  // namespace flowcut
