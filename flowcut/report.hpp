// flowcut: the records of the report: the label table of an iteration, the
// augmenting path, the summary line, and the final report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "flowcut/network.hpp"

namespace flowcut {

// Values after a caption in one record; further values go on in records
// whose caption is blank, so that they stand in the same columns.
inline constexpr int kTableValuesPerRecord = 16;
inline constexpr int kCutValuesPerRecord = 20;

// The report's own word that the pictures show too (the others are in
// flowcut/texts.hpp).
inline constexpr std::string_view kCutWords = "MIN-CUT";

// Appends the layout of an arc triple, as the echo and the final list write
// it: a blank, i and j in 5 columns and `value` in 9, split by " , ".
void append_arc_triple(std::string& rec, std::int32_t i, std::int32_t j, std::int32_t value);

// Writes the report unit's records; one record buffer serves them all.
class Report {
 public:
  explicit Report(console::RecordSink& unit) : unit_(unit) {}

  // The label table of iteration `iter`: caption, nodes, `p`, `eps`.
  void label_table(const FlowState& net);
  // The head of an augmenting path that carries `delta`.
  void path_head(std::int32_t delta);
  // The arcs of the path, tail and head as entered, with their new flows.
  void path_arcs(const AugmentingPath& path);
  // The flow value, the cut (`cut`, `n_cut`), the flow on every stored arc
  // with its saturation mark, and the totals.
  void final_report(const FlowState& net);
  // A message record.
  void message(std::string_view text, std::int32_t limit);

 private:
  void empty() { unit_.record(" "); }
  void node_values(std::string_view caption, const std::int32_t* values, std::int32_t count, int width,
                   int per_record);
  void path_arc(const PathArc& arc);

  console::RecordSink& unit_;
  std::string rec_;
};

// The summary line of an augmenting path, on the default unit.
void write_summary(console::RecordSink& default_unit, std::int32_t iter, std::int32_t n_inv);

}  // namespace flowcut
