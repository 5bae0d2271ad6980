// flowcut: the source, sink and arc dialogue, the storing rules of the
// capacity matrix, and the echo of what was stored.
#include "flowcut/network_input.hpp"

#include <string>
#include <string_view>

#include "console/format.hpp"
#include "flowcut/report.hpp"
#include "flowcut/texts.hpp"

namespace flowcut {
namespace {

constexpr int kLimitWidth = 10;
constexpr int kNodeWidth = 5;

bool is_node(std::int32_t v) { return v >= 1 && v <= kMaxNodes; }

// A message record, then the ordinary stop.
[[noreturn]] void refuse(console::Console& con, std::string_view text, bool with_limit) {
  std::string rec(text);
  if (with_limit) console::append_int_field(rec, kMaxNodes, kLimitWidth);
  con.record(rec);
  console::stop();
}

// One echo record: i, j and the capacity, laid out like an input triple.
void write_triple(console::RecordSink& report, std::string& rec, std::int32_t i, std::int32_t j,
                  std::int32_t c) {
  append_arc_triple(rec, i, j, c);
  report.record(rec);
}

}  // namespace

void read_network(console::Console& con, FlowState& net) {
  for (auto& row : net.cap) row.fill(kNoArc);

  // The input unit is the console from here to its close below.
  console::FreeRecord(con).text(text(Text::kAskTerminals)).end();
  con.read_values(net.source, net.sink);
  if (!is_node(net.source) || !is_node(net.sink)) refuse(con, text(Text::kBadTerminals), false);
  if (net.source == net.sink) refuse(con, text(Text::kSameTerminals), false);

  console::FreeRecord(con).text(text(Text::kAskArcs)).end();
  // The first pass stores -1 into cap(1,1), that is nothing, and makes
  // n_nodes 1; every later pass stores the triple just read, a negative
  // capacity included (it removes the arc but still counts its nodes).
  std::int32_t i = 1;
  std::int32_t j = 1;
  net.n_nodes = 0;
  net.arc_cap = kNoArc;
  for (;;) {
    if (j <= 0) break;
    if (i > kMaxNodes || j > kMaxNodes) refuse(con, text(Text::kTooManyNodes), true);
    net.cap[i][j] = net.arc_cap;
    if (i > net.n_nodes) net.n_nodes = i;
    if (j > net.n_nodes) net.n_nodes = j;
    con.read_values(i, j, net.arc_cap);
    if (i <= 0) break;
  }
  con.close_unit();
}

void echo_network(console::RecordSink& report, const FlowState& net) {
  std::string rec(" ");
  console::append_int_field(rec, net.source, kNodeWidth);
  rec.append(" , ");
  console::append_int_field(rec, net.sink, kNodeWidth);
  report.record(rec);
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    console::FreeRecord(report).end();
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) {
      if (net.cap[i][j] > 0) write_triple(report, rec, i, j, net.cap[i][j]);
    }
  }
  write_triple(report, rec, 0, 0, 0);
  console::FreeRecord(report).end();
  console::FreeRecord(report).end();
}

}  // namespace flowcut
