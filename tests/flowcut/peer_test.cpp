// Peer check: generated networks, their maximum flow by push-relabel of the
// Boost Graph Library against the value flowcut reports, and for every run
// the certificate of the printed report: flows within the capacities and
// conserved, saturation marks, the cut's capacity equal to the value.
#include <gtest/gtest.h>

#include <array>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/push_relabel_max_flow.hpp>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "report_reader.hpp"

namespace {

constexpr int kNodes = 50;

// A network as the user types it, and what storing it leaves.
struct Network {
  int source = 0;
  int sink = 0;
  std::string input;
  std::array<std::array<std::int64_t, kNodes + 1>, kNodes + 1> cap{};  // -1: no arc
  int n_nodes = 1;
};

// Fixed-seed generator: the draws come straight from mt19937, whose
// sequence the standard fixes, so every platform sees the same networks.
class Gen {
 public:
  explicit Gen(std::uint32_t seed) : rng_(seed) {}
  int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::mt19937 rng_;
};

Network generate(int index) {
  Gen g(20240601u + static_cast<std::uint32_t>(index));
  Network net;
  for (auto& row : net.cap) row.fill(-1);
  const int n = index % 5 == 0 ? kNodes : g.between(2, kNodes);
  const bool dense = index % 2 == 1;
  const int fill = dense ? g.between(40, 95) : std::max(1, 300 / n);  // percent of pairs
  const int cap_max = std::array{9, 100, 1000000}[g.below(3)];
  net.source = g.between(1, n);
  do net.sink = g.between(1, n);
  while (net.sink == net.source);
  if (g.chance(4)) net.source = g.between(n, kNodes);  // perhaps above every arc's nodes
  if (g.chance(4) && net.source != kNodes) net.sink = g.between(n, kNodes);
  if (net.sink == net.source) net.sink = net.source == 1 ? 2 : 1;

  std::ostringstream in;
  in << net.source << (g.chance(50) ? "," : " ") << net.sink << "\n";
  auto put = [&](int i, int j, std::int64_t c) {
    static constexpr const char* kSeps[] = {",", ", ", " ", " , "};
    const char* sep = kSeps[g.below(4)];
    in << i << sep << j << sep << c << "\n";
    net.cap[i][j] = c;  // a later triple replaces an earlier one
    net.n_nodes = std::max({net.n_nodes, i, j});
  };
  std::vector<std::array<int, 2>> given;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i == j && !g.chance(3)) continue;
      if (!g.chance(fill)) continue;
      const int c = g.chance(5) ? 0 : g.between(1, cap_max);
      put(i, j, c);
      given.push_back({i, j});
    }
  }
  // Repeated and removed arcs, and a negative triple that names new nodes.
  for (int r = g.below(4); r > 0 && !given.empty(); --r) {
    const auto a = given[static_cast<std::size_t>(g.below(static_cast<int>(given.size())))];
    put(a[0], a[1], g.chance(50) ? -g.between(1, 5) : g.between(0, cap_max));
  }
  if (g.chance(10)) put(g.between(1, n), g.between(1, n), -1);
  in << (g.chance(80) ? "0,0,0" : "0 /") << "\n";
  net.input = in.str();
  return net;
}

std::int64_t boost_max_flow(const Network& net) {
  using Traits = boost::adjacency_list_traits<boost::vecS, boost::vecS, boost::directedS>;
  using Graph = boost::adjacency_list<
      boost::vecS, boost::vecS, boost::directedS, boost::no_property,
      boost::property<boost::edge_capacity_t, std::int64_t,
                      boost::property<boost::edge_residual_capacity_t, std::int64_t,
                                      boost::property<boost::edge_reverse_t, Traits::edge_descriptor>>>>;
  Graph gr(kNodes + 1);
  auto capacity = get(boost::edge_capacity, gr);
  auto reverse = get(boost::edge_reverse, gr);
  for (int i = 1; i <= kNodes; ++i) {
    for (int j = 1; j <= kNodes; ++j) {
      if (i == j || net.cap[i][j] <= 0) continue;
      auto e = add_edge(static_cast<std::size_t>(i), static_cast<std::size_t>(j), gr).first;
      auto back = add_edge(static_cast<std::size_t>(j), static_cast<std::size_t>(i), gr).first;
      capacity[e] = net.cap[i][j];
      capacity[back] = 0;
      reverse[e] = back;
      reverse[back] = e;
    }
  }
  return boost::push_relabel_max_flow(gr, static_cast<std::size_t>(net.source),
                                      static_cast<std::size_t>(net.sink));
}

// Checks the report of one run against the network; gives the failures.
std::string certificate_failures(const Network& net, const flowcut_test::ParsedReport& rep) {
  std::ostringstream why;
  // The arc list: every stored arc (capacity 0 included), in node order.
  std::size_t k = 0;
  std::array<std::int64_t, kNodes + 1> balance{};  // inflow minus outflow
  for (int i = 1; i <= net.n_nodes; ++i) {
    for (int j = 1; j <= net.n_nodes; ++j) {
      if (net.cap[i][j] < 0) continue;
      if (k >= rep.arcs.size() || rep.arcs[k].i != i || rep.arcs[k].j != j) {
        why << "arc list differs at arc " << i << "->" << j << "; ";
        return why.str();
      }
      const auto& a = rep.arcs[k++];
      if (a.flow < 0 || a.flow > net.cap[i][j]) why << "flow " << a.flow << " on " << i << "->" << j << "; ";
      if (a.saturated != (a.flow == net.cap[i][j])) why << "saturation mark on " << i << "->" << j << "; ";
      if (i == j && a.flow != 0) why << "self-loop carries flow; ";
      balance[j] += a.flow;
      balance[i] -= a.flow;
    }
  }
  if (k != rep.arcs.size()) why << "extra arcs listed; ";
  for (int v = 1; v <= kNodes; ++v) {
    if (v != net.source && v != net.sink && balance[v] != 0) why << "not conserved at " << v << "; ";
  }
  if (net.source <= kNodes && -balance[net.source] != rep.flow_value) why << "source outflow differs; ";

  // The cut: increasing, holds the source (when it is a node of the loops)
  // and not the sink; its capacity is the flow value.
  std::array<bool, kNodes + 1> in_cut{};
  for (std::size_t c = 0; c < rep.cut.size(); ++c) {
    const int v = rep.cut[c];
    if (v < 1 || v > net.n_nodes || (c > 0 && v <= rep.cut[c - 1])) why << "bad cut node " << v << "; ";
    if (v >= 1 && v <= kNodes) in_cut[static_cast<std::size_t>(v)] = true;
  }
  if (net.source <= net.n_nodes && !in_cut[static_cast<std::size_t>(net.source)])
    why << "source not in cut; ";
  if (in_cut[static_cast<std::size_t>(net.sink)]) why << "sink in cut; ";
  std::int64_t cut_capacity = 0;
  for (int i = 1; i <= net.n_nodes; ++i) {
    for (int j = 1; j <= net.n_nodes; ++j) {
      if (in_cut[static_cast<std::size_t>(i)] && !in_cut[static_cast<std::size_t>(j)] && net.cap[i][j] > 0) {
        cut_capacity += net.cap[i][j];
      }
    }
  }
  if (cut_capacity != rep.flow_value) why << "cut capacity " << cut_capacity << "; ";

  // The trace: the deltas add up to the value, one path per iteration but the last.
  std::int64_t sum = 0;
  for (auto d : rep.deltas) sum += d;
  if (sum != rep.flow_value) why << "deltas add up to " << sum << "; ";
  if (rep.iterations != static_cast<int>(rep.deltas.size()) + 1) why << "iteration count; ";
  return why.str();
}

TEST(FlowcutPeer, GeneratedNetworksAgreeWithBoostAndCarryACertificate) {
  constexpr int kNetworks = 240;
  int with_flow = 0;
  int wide_cut = 0;
  int with_backward = 0;
  for (int index = 0; index < kNetworks; ++index) {
    const Network net = generate(index);
    const auto run = flowcut_test::run_flowcut(net.input);
    ASSERT_EQ(run.status, 0) << "network " << index << "\n" << net.input << run.err;
    const auto rep = flowcut_test::parse_report(run.out);
    ASSERT_TRUE(rep.ok) << "network " << index << ": " << rep.problem;
    EXPECT_EQ(rep.flow_value, boost_max_flow(net)) << "network " << index << "\n" << net.input;
    EXPECT_EQ(certificate_failures(net, rep), "") << "network " << index << "\n" << net.input;
    with_flow += rep.flow_value > 0;
    wide_cut += rep.cut.size() > 20;
    with_backward += rep.backward > 0;
  }
  // The generator reaches what it is meant to cover.
  EXPECT_GT(with_flow, kNetworks / 2);
  EXPECT_GT(wide_cut, 10);
  EXPECT_GT(with_backward, 10);
}

}  // namespace
