// flowcut: labelling search, augmentation, and the iteration loop.
#include "flowcut/labelling.hpp"

#include <cassert>
#include <limits>
#include <string_view>

#include "flowcut/report.hpp"
#include "flowcut/texts.hpp"

namespace flowcut {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void refuse(Report& report, std::string_view text) {
  report.message(text, kIntMax);
  console::stop();
}

}  // namespace

std::int32_t smaller(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

// The sum is formed in 64 bits, so 2147483647 + 1 is seen as 2147483648 and refused without
// overflowing. `a` and `b` are copies, which lets callers pass the same variable as `a` and `sum`.
bool add_in_range(std::int32_t a, std::int32_t b, std::int32_t& sum) {
  const std::int64_t s = std::int64_t{a} + std::int64_t{b};
  if (s > kIntMax || s < std::numeric_limits<std::int32_t>::min()) return false;
  sum = static_cast<std::int32_t>(s);
  return true;
}

void label_search(FlowState& net) {
  const std::int32_t n = net.n_nodes;
  for (std::int32_t j = 1; j <= n; ++j) {
    net.p[j] = 0;
    net.eps[j] = 0;
    net.to_scan[j] = 0;
  }
  // A non-zero label on the source keeps both scans below from relabelling it.
  net.p[net.source] = net.source;
  net.eps[net.source] = kEpsSource;
  net.to_scan[net.source] = 1;

  for (;;) {
    // Always the lowest-numbered labelled node not yet scanned.
    std::int32_t k = 0;
    for (std::int32_t m = 1; m <= n; ++m) {
      if (net.to_scan[m] == 1) {
        k = m;
        break;
      }
    }
    if (k == 0) return;
    net.to_scan[k] = 0;

    const auto& cap_k = net.cap[k];
    const auto& flow_k = net.flow[k];
    for (std::int32_t j = 1; j <= n; ++j) {
      // A missing arc has a negative cap and never passes this test.
      if (flow_k[j] < cap_k[j] && net.p[j] == 0) {
        net.p[j] = k;
        // With eps[k] = 5, cap 7 and flow 4, j gets min(5, 3) = 3. Both scans label only over a
        // positive amount, so a labelled node never has eps 0.
        net.eps[j] = smaller(net.eps[k], cap_k[j] - flow_k[j]);
        net.to_scan[j] = 1;
      }
    }
    for (std::int32_t i = 1; i <= n; ++i) {
      // Flow on i->k can be taken back, at most as much as it carries.
      if (net.flow[i][k] > 0 && net.p[i] == 0) {
        net.p[i] = -k;
        net.eps[i] = smaller(net.eps[k], net.flow[i][k]);
        net.to_scan[i] = 1;
      }
    }
    // Only after a whole scan: the rest of the scan labels past the sink.
    if (net.p[net.sink] != 0) return;
  }
}

bool augment(FlowState& net) {
  net.path.n_arcs = 0;
  std::int32_t j = net.sink;
  do {
    std::int32_t i = net.p[j];
    PathArc arc;
    if (i > 0) {
      // Within the residual capacity: cannot pass cap.
      net.flow[i][j] += net.delta;
      arc = {.tail = i, .head = j, .new_flow = net.flow[i][j], .backward = false};
    } else {
      if (!add_in_range(net.n_inv, 1, net.n_inv)) return false;
      i = -i;
      net.flow[j][i] -= net.delta;
      arc = {.tail = j, .head = i, .new_flow = net.flow[j][i], .backward = true};
    }
    // The labels form a tree rooted at the source: no node comes twice.
    assert(net.path.n_arcs < kMaxNodes);
    net.path.arcs[static_cast<std::size_t>(net.path.n_arcs++)] = arc;
    j = i;
  } while (j != net.source);
  return true;
}

void collect_cut(FlowState& net) {
  net.n_cut = 0;
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    // Non-zero eps serves as the labelled mark, the source included.
    if (net.eps[i] != 0) net.cut[++net.n_cut] = i;
  }
}

RunObserver& ignore_events() {
  static RunObserver none;
  return none;
}

void max_flow(console::Console& con, FlowState& net, RunObserver& observer) {
  Report report(con);
  // flow is 0 from the start and nothing has changed it.
  net.flow_value = 0;
  net.n_inv = 0;
  net.iter = 0;
  for (;;) {
    if (!add_in_range(net.iter, 1, net.iter)) refuse(report, text(Text::kTooManyIterations));
    label_search(net);
    net.eps[net.source] = kEpsSourceShown;
    report.label_table(net);
    observer.labels_shown({.iter = net.iter, .p = net.p, .eps = net.eps});
    if (net.p[net.sink] == 0) break;

    net.delta = net.eps[net.sink];
    report.path_head(net.delta);
    if (!add_in_range(net.flow_value, net.delta, net.flow_value)) refuse(report, text(Text::kFlowTooLarge));
    const bool counted = augment(net);
    report.path_arcs(net.path);
    if (!counted) refuse(report, text(Text::kTooManyBackward));
    observer.path_augmented({.iter = net.iter, .delta = net.delta, .path = net.path});
    write_summary(con, net.iter, net.n_inv);
  }
  collect_cut(net);
  report.final_report(net);
  con.close_unit();
  observer.report_finished();
  console::stop();
}

}  // namespace flowcut
