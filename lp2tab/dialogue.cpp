// lp2tab: the dialogue's answers.
#include "lp2tab/dialogue.hpp"

#include <vector>

#include "lp2tab/number_text.hpp"

namespace lp2tab {
namespace {

// The values of one answer; a free-format read takes as many lines as it
// needs, so short lines cost nothing and stay readable.
constexpr std::size_t kValuesPerLine = 10;

void append_values(std::string& s, const std::vector<double>& values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) s += k % kValuesPerLine == 0 ? '\n' : ' ';
    s += number_text(values[k]);
  }
  s += '\n';
}

}  // namespace

std::string dialogue_text(const Problem& p, const Start& start, bool cuts) {
  const std::size_t N = p.columns.size();
  std::string s = std::to_string(N) + "\n" + std::to_string(p.rows.size()) + "\n";
  std::vector<double> values(N);
  for (std::size_t j = 0; j < N; ++j) values[j] = p.columns[j].cost;
  append_values(s, values);
  for (const Row& r : p.rows) {
    values.assign(N + 1, 0.0);
    for (const Term& t : r.terms) values[static_cast<std::size_t>(t.column - 1)] = t.value;
    if (r.slack != 0) values[static_cast<std::size_t>(r.slack - 1)] = r.slack_value;
    values[N] = r.rhs;
    append_values(s, values);
  }
  s += start.kind == StartKind::kDualSlackBasis ? "0\n" : "1\n";
  if (start.basis.empty()) {
    s += "0\n";
  } else {
    for (int column : start.basis) s += std::to_string(column) + "\n";
  }
  s += cuts ? "S\n" : "N\n";
  return s;
}

}  // namespace lp2tab
