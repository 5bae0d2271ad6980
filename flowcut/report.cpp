// flowcut: the report's fixed-column records and the summary line.
#include "flowcut/report.hpp"

#include "console/format.hpp"
#include "flowcut/texts.hpp"

namespace flowcut {
namespace {

constexpr std::string_view kRule =
    "------------------------------------------------------------------------";  // 72
// This caption and the two below are ten characters long each, so node numbers, labels and eps
// values of one node stand in the same column. A change to one length has to be made to all three.
constexpr std::string_view kNodesCaption = " [j]    : ";
constexpr std::string_view kLabelCaption = " p[j]   : ";
constexpr std::string_view kEpsCaption = " eps[j] : ";
constexpr std::string_view kPathIndent = "      ";
constexpr std::string_view kArcColon = ": ";
constexpr std::string_view kNewFlow = " new_flow= ";
constexpr std::string_view kForwardEnd = " ";
constexpr std::string_view kBackwardEnd = " <====";
constexpr std::string_view kCutEquals = " = ";
constexpr std::string_view kNotSaturated = "          ";
constexpr std::string_view kTotalsArrow = "=====> ";
constexpr std::string_view kSummaryHead = "iter";
// The blank filler has the width of the Italian saturation mark, so an arc's record ends in the
// same column with or without the mark.
static_assert(kRule.size() == 72 && kNotSaturated.size() == 10);
static_assert(kTexts.in(Text::kSaturated, console::Lang::kItalian).size() == kNotSaturated.size());
// The arc kinds stand right-aligned in the width of the Italian ones.
constexpr std::size_t kArcWordsWidth = 12;
static_assert(kTexts.in(Text::kForwardArcWords, console::Lang::kItalian).size() == kArcWordsWidth &&
              kTexts.in(Text::kBackwardArcWords, console::Lang::kItalian).size() == kArcWordsWidth);

constexpr int kIterWidth = 3;
constexpr int kTableWidth = 4;
constexpr int kDeltaWidth = 6;
constexpr int kPathWidth = 5;
constexpr int kValueWidth = 9;
constexpr int kCutWidth = 3;
constexpr int kArcNodeWidth = 5;
constexpr int kArcValueWidth = 9;
constexpr int kTotalsWidth = 5;
constexpr int kLimitWidth = 10;

// A record that starts with the line-control blank and then `words`.
void start_record(std::string& rec, std::string_view words) {
  // The assignment drops whatever the previous record left in the shared buffer; a plain append
  // here would run two records together.
  rec.assign(1, ' ');
  rec.append(words);
}

}  // namespace

// Restarts `rec` rather than adding to it, so earlier contents are lost. The record is left
// unwritten, which lets final_report put the saturation mark after the triple.
void append_arc_triple(std::string& rec, std::int32_t i, std::int32_t j, std::int32_t value) {
  rec.assign(1, ' ');
  console::append_int_field(rec, i, kArcNodeWidth);
  rec.append(" , ");
  console::append_int_field(rec, j, kArcNodeWidth);
  rec.append(" , ");
  console::append_int_field(rec, value, kArcValueWidth);
}

// `values` is read from index 0, so callers holding arrays numbered from 1 pass the address of
// element 1. The records are built in `rec_`, so `caption` must not be a view into that buffer.
void Report::node_values(std::string_view caption, const std::int32_t* values, std::int32_t count, int width,
                         int per_record) {
  // Further records: a blank for the line control, blanks under the caption.
  const std::string under(caption.size(), ' ');
  console::write_fields(
      unit_, rec_, caption, under, count, per_record,
      [&](std::string& rec, std::int32_t k) { console::append_int_field(rec, values[k], width); });
}

void Report::label_table(const FlowState& net) {
  empty();
  empty();
  unit_.record(kRule);
  start_record(rec_, text(Text::kLabelTableWords));
  console::append_int_field(rec_, net.iter, kIterWidth);
  unit_.record(rec_);

  // The node numbers 1..n_nodes: a row of their own, laid out like p and eps.
  std::int32_t nodes[kMaxNodes];
  // Node j goes to slot j - 1, the base node_values reads from. Only the first n_nodes slots are
  // set, and n_nodes may not exceed kMaxNodes.
  for (std::int32_t j = 1; j <= net.n_nodes; ++j) nodes[j - 1] = j;
  node_values(kNodesCaption, nodes, net.n_nodes, kTableWidth, kTableValuesPerRecord);
  node_values(kLabelCaption, &net.p[1], net.n_nodes, kTableWidth, kTableValuesPerRecord);
  node_values(kEpsCaption, &net.eps[1], net.n_nodes, kTableWidth, kTableValuesPerRecord);
}

void Report::path_head(std::int32_t delta) {
  empty();
  start_record(rec_, text(Text::kPathWords));
  console::append_int_field(rec_, delta, kDeltaWidth);
  unit_.record(rec_);
  empty();
}

void Report::path_arc(const PathArc& arc) {
  // No start_record here: the first blank of the indent stands in the line-control column.
  rec_.assign(kPathIndent);
  const std::string_view words = text(arc.backward ? Text::kBackwardArcWords : Text::kForwardArcWords);
  // Shorter words get blanks in front, so 9 characters are preceded by 3 and the colon stays in
  // place. The test also keeps the unsigned subtraction from wrapping round.
  if (words.size() < kArcWordsWidth) rec_.append(kArcWordsWidth - words.size(), ' ');
  rec_.append(words);
  rec_.append(kArcColon);
  console::append_int_field(rec_, arc.tail, kPathWidth);
  console::append_int_field(rec_, arc.head, kPathWidth);
  rec_.append(kNewFlow);
  console::append_int_field(rec_, arc.new_flow, kPathWidth);
  rec_.append(arc.backward ? kBackwardEnd : kForwardEnd);
  unit_.record(rec_);
}

// The arcs are written in their stored order, from the sink back to the source; a path with no
// arcs writes nothing.
void Report::path_arcs(const AugmentingPath& path) {
  for (std::int32_t k = 0; k < path.n_arcs; ++k) path_arc(path.arcs[static_cast<std::size_t>(k)]);
}

void Report::final_report(const FlowState& net) {
  empty();
  empty();
  start_record(rec_, text(Text::kFlowValueWords));
  console::append_int_field(rec_, net.flow_value, kValueWidth);
  unit_.record(rec_);
  empty();
  empty();

  // Built in a string of its own because node_values overwrites `rec_` while it still needs the
  // caption.
  std::string cut_caption(1, ' ');
  cut_caption.append(kCutWords).append(kCutEquals);
  node_values(cut_caption, &net.cut[1], net.n_cut, kCutWidth, kCutValuesPerRecord);

  empty();
  empty();
  unit_.record(text(Text::kArcsCaption));
  empty();
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) {
      // A negative capacity means that no arc is stored for the pair. Zero is a real capacity:
      // such an arc is listed, and with flow 0 it counts as saturated.
      if (net.cap[i][j] < 0) continue;
      append_arc_triple(rec_, i, j, net.flow[i][j]);
      rec_.append(net.flow[i][j] == net.cap[i][j] ? text(Text::kSaturated) : kNotSaturated);  // sat_mark
      unit_.record(rec_);
    }
  }

  empty();
  start_record(rec_, kTotalsArrow);
  rec_.append(text(Text::kTotalsWords));
  console::append_int_field(rec_, net.iter, kTotalsWidth);
  console::append_int_field(rec_, net.n_inv, kTotalsWidth);
  unit_.record(rec_);
  empty();
  empty();
}

// No line-control blank is added, unlike in start_record, so the record begins with the first
// character of `text`. The parameter hides the text() lookup inside this method.
void Report::message(std::string_view text, std::int32_t limit) {
  rec_.assign(text);
  console::append_int_field(rec_, limit, kLimitWidth);
  unit_.record(rec_);
}

// Stands outside Report because it writes to another unit, and it leaves the report's record
// buffer untouched.
void write_summary(console::RecordSink& default_unit, std::int32_t iter, std::int32_t n_inv) {
  console::FreeRecord(default_unit)
      .text(kSummaryHead)
      .integer(iter)
      .text(text(Text::kSummaryInv))
      .integer(n_inv)
      .end();
}

}  // namespace flowcut
