// flowcut: the DOT text of the pictures: the frames as the run logs them,
// the shape that every file of a run shares, and each file's text.
#include "flowcut/picture.hpp"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "flowcut/report.hpp"
#include "flowcut/texts.hpp"

namespace flowcut {
namespace {

// The look of the pictures. The two sides of the cut are told apart by
// colour as well as by their boxes; the crossing arcs are the only red
// ones in the final picture, the path's arcs the only coloured ones in a
// frame; saturated arcs are thick, arcs without flow grey, arcs of
// capacity 0 thin and dotted.
constexpr std::string_view kFont = "Helvetica";
constexpr std::string_view kCutCluster = "#3b6fb6";
constexpr std::string_view kCutClusterFill = "#edf3fc";
constexpr std::string_view kCutNodeFill = "#c5d9f5";
constexpr std::string_view kRestCluster = "#b7793a";
constexpr std::string_view kRestClusterFill = "#fcf4ea";
constexpr std::string_view kRestNodeFill = "#f6dcbc";
constexpr std::string_view kLabelledFill = "#cdebc5";
constexpr std::string_view kUnlabelledFill = "#ffffff";
constexpr std::string_view kCrossing = "#c0392b";
constexpr std::string_view kForwardPath = "#c0392b";
constexpr std::string_view kBackwardPath = "#1f5fbf";
constexpr std::string_view kIdle = "#8c8c8c";  // an arc without flow
constexpr std::string_view kPlain = "#000000";
constexpr std::string_view kThinWidth = "1";
constexpr std::string_view kSaturatedWidth = "2.2";
constexpr std::string_view kHighlightWidth = "3.2";
// The samples of the legend: a stroke for an arc, a square for a box.
constexpr std::string_view kThickStroke = "\u2501\u2501\u2501";
constexpr std::string_view kThinStroke = "\u2500\u2500\u2500";
constexpr std::string_view kDottedStroke = "\u2508\u2508\u2508";
constexpr std::string_view kDashedStroke = "\u254d\u254d\u254d";
constexpr std::string_view kSquare = "\u25a0";

// Font sizes in points, and the room a text is given: every character as
// wide as kEmPerChar of its size, every line kLineSpacing of its size high,
// and kPadding points around. Both lie above what Graphviz measures for
// Helvetica (about 0.58 and 1.2), so every text fits the box made for it.
constexpr int kTitleSize = 16;
constexpr int kLegendSize = 11;
constexpr int kNodeSize = 12;
constexpr int kArcSize = 11;
constexpr double kEmPerChar = 0.68;
constexpr double kLineSpacing = 1.25;
constexpr int kPadding = 6;

// Every text the pictures show, by name, in the run's language. Where a
// picture says what the report says, it takes the report's words; the
// source's and the sink's are those of the prompt, `cap` and `(p, eps)`
// those of the prompt and the label table.
struct PictureWords {
  std::string_view flow_value;
  std::string_view cut;
  std::string_view totals;
  std::string_view label_table;
  std::string_view path;
  std::string_view source;
  std::string_view sink;
  std::string_view last_frame;  // the last frame of a run that went on
  std::string_view cut_box;     // the captions of the two boxes
  std::string_view rest_box;
  std::string_view legend_crossing;
  std::string_view legend_saturated;
  std::string_view legend_idle;
  std::string_view legend_zero;
  std::string_view legend_cut_box;
  std::string_view legend_rest_box;
  std::string_view legend_final_label;
  std::string_view legend_labelled;
  std::string_view legend_forward;
  std::string_view legend_backward;
  std::string_view legend_frame_label;
  std::string_view legend_large;
};

PictureWords words() {
  return {
      .flow_value = text(Text::kFlowValueWords),
      .cut = kCutWords,
      .totals = text(Text::kTotalsWords),
      .label_table = text(Text::kLabelTableWords),
      .path = text(Text::kPathWords),
      .source = text(Text::kSourceWord),
      .sink = text(Text::kSinkWord),
      .last_frame = text(Text::kLastFrameWords),
      .cut_box = text(Text::kCutBox),
      .rest_box = text(Text::kRestBox),
      .legend_crossing = text(Text::kLegendCrossing),
      .legend_saturated = text(Text::kLegendSaturated),
      .legend_idle = text(Text::kLegendIdle),
      .legend_zero = text(Text::kLegendZero),
      .legend_cut_box = text(Text::kLegendCutBox),
      .legend_rest_box = text(Text::kLegendRestBox),
      .legend_final_label = text(Text::kLegendFinalLabel),
      .legend_labelled = text(Text::kLegendLabelled),
      .legend_forward = text(Text::kLegendForward),
      .legend_backward = text(Text::kLegendBackward),
      .legend_frame_label = text(Text::kLegendFrameLabel),
      .legend_large = text(Text::kLegendLarge),
  };
}

// A row of the legend: a sample in its colour, then what it means.
struct LegendRow {
  std::string_view sample;
  std::string_view colour;
  std::string text;
};

// What one file shows; its shape is the run's.
struct NodeLook {
  std::string label;  // lines split by '\n'
  std::string_view fill;
};
struct ArcLook {
  std::string label;  // lines split by '\n'
  std::string_view colour = kPlain;
  std::string_view width = kThinWidth;
  std::string_view style;
};
struct Sheet {
  bool final = false;
  std::vector<std::string> title;
  std::vector<LegendRow> legend;
  std::array<NodeLook, kMaxNodes + 1> nodes{};
  std::vector<ArcLook> arcs;  // the stored arcs, in the order of the report's list
};

std::string num(std::int32_t v) { return std::to_string(v); }

// A DOT attribute list under construction: key="value", the value quoted;
// or key=<...>, an HTML-like label.
class Attrs {
 public:
  Attrs& set(std::string_view key, std::string_view value) {
    start(key);
    text_ += '"';
    for (const char c : value) {
      if (c == '"' || c == '\\') {
        text_ += '\\';
        text_ += c;
      } else if (c == '\n') {
        text_ += "\\n";  // a centred line break
      } else {
        text_ += c;
      }
    }
    text_ += '"';
    return *this;
  }
  Attrs& set_html(std::string_view key, std::string_view html) {
    start(key);
    text_ += '<';
    text_.append(html);
    text_ += '>';
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  void start(std::string_view key) {
    if (!text_.empty()) text_ += ", ";
    text_.append(key);
    text_ += '=';
  }
  std::string text_;
};

void statement(std::string& dot, std::string_view indent, std::string_view head, const Attrs& attrs) {
  dot.append(indent);
  dot.append(head);
  if (!attrs.text().empty()) {
    dot += " [";
    dot += attrs.text();
    dot += ']';
  }
  dot += ";\n";
}

// Node names are the node numbers, quoted like every other text.
std::string node_id(std::int32_t j) { return '"' + num(j) + '"'; }

// Text inside an HTML-like label.
std::string html_text(std::string_view text) {
  std::string h;
  for (const char c : text) {
    if (c == '&') {
      h += "&amp;";
    } else if (c == '<') {
      h += "&lt;";
    } else if (c == '>') {
      h += "&gt;";
    } else if (c == '"') {
      h += "&quot;";
    } else if (c == '\n') {
      h += "<BR/>";
    } else {
      h += c;
    }
  }
  return h;
}

// The characters of a UTF-8 text, and the widest and the number of its
// lines.
int characters(std::string_view line) {
  int n = 0;
  for (const char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}
struct TextExtent {
  int widest = 0;  // characters
  int lines = 0;
};
TextExtent extent(std::string_view text) {
  TextExtent e;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    e.widest = std::max(e.widest, characters(line));
    ++e.lines;
    if (end == std::string_view::npos) return e;
    start = end + 1;
  }
}
int text_width(int chars, int size) {
  return static_cast<int>(std::ceil(chars * size * kEmPerChar)) + 2 * kPadding;
}
int text_height(int lines, int size) {
  return static_cast<int>(std::ceil(lines * size * kLineSpacing)) + 2 * kPadding;
}

// A number of points as inches, rounded up to the hundredth.
std::string inches(int points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::ceil(points * 100.0 / 72.0) / 100.0);
  return text;
}

// The cut in lines of as many nodes as the report's records hold.
std::string cut_text(const FlowState& net) {
  std::string t(words().cut);
  t += " =";
  for (std::int32_t k = 1; k <= net.n_cut; ++k) {
    t += k > 1 && (k - 1) % kCutValuesPerRecord == 0 ? "\n" : " ";
    t += num(net.cut[k]);
  }
  return t;
}

std::string flow_value_text(const FlowState& net) {
  return std::string(words().flow_value) + num(net.flow_value);
}

std::string flow_cap(std::int32_t f, std::int32_t c) { return num(f) + "/" + num(c); }

// A node's number, and below it the word that marks the source or the sink.
std::string node_label(const FlowState& net, std::int32_t j) {
  std::string label = num(j);
  if (j == net.source) label.append("\n").append(words().source);
  if (j == net.sink) label.append("\n").append(words().sink);
  return label;
}

// An arc that is not highlighted, "flow/cap": thin and dotted with capacity
// 0, thick when saturated, grey without flow.
ArcLook plain_arc(std::int32_t f, std::int32_t c) {
  ArcLook a;
  a.label = flow_cap(f, c);
  if (c == 0) {
    a.colour = kIdle;
    a.style = "dotted";
  } else if (f == c) {
    a.width = kSaturatedWidth;
  } else if (f == 0) {
    a.colour = kIdle;
  }
  return a;
}

ArcLook highlighted(std::string label, std::string_view colour) {
  ArcLook a;
  a.label = std::move(label);
  a.colour = colour;
  a.width = kHighlightWidth;
  return a;
}

void add_row(Sheet& s, std::string_view sample, std::string_view colour, std::string_view text) {
  s.legend.push_back({sample, colour, std::string(text)});
}

// The legend rows that every picture of a run has.
void common_legend(Sheet& s) {
  add_row(s, kThickStroke, kPlain, words().legend_saturated);
  add_row(s, kThinStroke, kIdle, words().legend_idle);
  add_row(s, kDottedStroke, kIdle, words().legend_zero);
}

// The legend's last rows: what the labels say, and the arcs left out.
void closing_legend(Sheet& s, const PictureShape& shape, std::string_view labels) {
  add_row(s, "", kPlain, labels);
  if (shape.large) {
    add_row(s, "", kPlain, std::string(words().legend_large) + num(shape.arcs_left_out));
  }
}

Sheet final_sheet(const FlowState& net, const PictureShape& shape) {
  Sheet s;
  s.final = true;
  s.title.push_back(flow_value_text(net));
  const std::string cut = cut_text(net);
  for (std::size_t start = 0;;) {
    const std::size_t end = cut.find('\n', start);
    s.title.push_back(cut.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  s.title.push_back(std::string(words().totals) + num(net.iter) + " " + num(net.n_inv));
  add_row(s, kThickStroke, kCrossing, words().legend_crossing);
  common_legend(s);
  add_row(s, kSquare, kCutCluster, words().legend_cut_box);
  add_row(s, kSquare, kRestCluster, words().legend_rest_box);
  closing_legend(s, shape, words().legend_final_label);

  for (std::int32_t j = 1; j <= kMaxNodes; ++j) {
    if (shape.drawn[j])
      s.nodes[j] = {node_label(net, j), shape.source_side[j] ? kCutNodeFill : kRestNodeFill};
  }
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) {
      const std::int32_t c = net.cap[i][j];
      if (!shape.arc_drawn[i][j]) continue;
      const std::int32_t f = net.flow[i][j];
      if (c > 0 && shape.source_side[i] && !shape.source_side[j]) {
        s.arcs.push_back(highlighted(flow_cap(f, c), kCrossing));
      } else {
        s.arcs.push_back(plain_arc(f, c));
      }
    }
  }
  return s;
}

// The frame of one iteration; `flow` holds the flows during its search.
Sheet frame_sheet(const FlowState& net, const PictureShape& shape, const Frame& frame,
                  const NodeMatrix& flow) {
  Sheet s;
  s.title.push_back(std::string(words().label_table) + num(frame.iter));
  s.title.push_back(frame.path.n_arcs > 0 ? std::string(words().path) + num(frame.delta)
                                          : flow_value_text(net));
  if (frame.iter == kMaxFrames && net.iter > kMaxFrames) {
    s.title.push_back(std::string(words().last_frame) + num(net.iter));
  }
  add_row(s, kSquare, kLabelledFill, words().legend_labelled);
  add_row(s, kThickStroke, kForwardPath, words().legend_forward);
  add_row(s, kDashedStroke, kBackwardPath, words().legend_backward);
  common_legend(s);
  closing_legend(s, shape, words().legend_frame_label);

  for (std::int32_t j = 1; j <= kMaxNodes; ++j) {
    if (!shape.drawn[j]) continue;
    const std::int32_t p = frame.p[j];
    std::string label = node_label(net, j);
    if (p != 0) {
      // (+k, eps) over the arc k->j, (-k, eps) over j->k used backwards;
      // the source shows its own number, as the label table does.
      label +=
          "\n(" + std::string(p > 0 && j != net.source ? "+" : "") + num(p) + ", " + num(frame.eps[j]) + ")";
    }
    s.nodes[j] = {label, p != 0 ? kLabelledFill : kUnlabelledFill};
  }
  // The path's arcs: 1 used forward, 2 used backwards.
  std::array<std::array<std::int8_t, kMaxNodes + 1>, kMaxNodes + 1> on_path{};
  for (std::int32_t k = 0; k < frame.path.n_arcs; ++k) {
    const PathArc& a = frame.path.arcs[static_cast<std::size_t>(k)];
    on_path[a.tail][a.head] = a.backward ? 2 : 1;
  }
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) {
      const std::int32_t c = net.cap[i][j];
      if (!shape.arc_drawn[i][j]) continue;
      if (on_path[i][j] == 0) {
        s.arcs.push_back(plain_arc(flow[i][j], c));
        continue;
      }
      const bool back = on_path[i][j] == 2;
      // The legend tells a backward arc by its colour and dashes, so that
      // every label keeps to one line.
      ArcLook a = highlighted(flow_cap(flow[i][j], c) + (back ? " -" : " +") + num(frame.delta),
                              back ? kBackwardPath : kForwardPath);
      if (back) a.style = "dashed";
      s.arcs.push_back(std::move(a));
    }
  }
  return s;
}

// Hands every frame with its sheet to `each`, replaying the flows from zero
// along the paths.
template <typename Each>
void for_each_frame_sheet(const FlowState& net, const PictureLog& log, const PictureShape& shape, Each each) {
  NodeMatrix flow{};  // the flows of the first search: all zero
  for (const Frame& f : log.frames()) {
    each(f, frame_sheet(net, shape, f, flow));
    for (std::int32_t k = 0; k < f.path.n_arcs; ++k) {
      const PathArc& a = f.path.arcs[static_cast<std::size_t>(k)];
      flow[a.tail][a.head] = a.new_flow;
    }
  }
}

// The nodes, their sides and the arcs drawn; the sizes come from measuring
// every sheet.
PictureShape base_shape(const FlowState& net, const PictureLog& log) {
  PictureShape shape;
  // 1..n_nodes, and the source and the sink when they lie above every
  // arc's nodes. A source above them is on its own side, though the cut
  // (a list of nodes 1..n_nodes) does not name it.
  for (std::int32_t j = 1; j <= net.n_nodes; ++j) shape.drawn[j] = true;
  shape.drawn[net.source] = true;
  shape.drawn[net.sink] = true;
  for (std::int32_t k = 1; k <= net.n_cut; ++k) shape.source_side[net.cut[k]] = true;
  shape.source_side[net.source] = true;

  std::int32_t nodes = 0;
  std::int32_t arcs = 0;
  for (std::int32_t j = 1; j <= kMaxNodes; ++j) nodes += shape.drawn[j];
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) arcs += net.cap[i][j] >= 0;
  }
  shape.large = nodes > kLargeNodes || arcs > kLargeArcs;
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) {
      if (net.cap[i][j] < 0) continue;
      // Every arc with flow at the end was on a path.
      shape.arc_drawn[i][j] = !shape.large || log.carried(i, j);
      shape.arcs_left_out += !shape.arc_drawn[i][j];
    }
  }
  return shape;
}

// The legend row as one line of text, the sample included.
std::string legend_line(const LegendRow& row) {
  return row.sample.empty() ? std::string(row.text) : std::string(row.sample) + " " + std::string(row.text);
}

// Widens the shape's boxes to what `s` shows.
void measure(const Sheet& s, PictureShape& shape) {
  for (const NodeLook& n : s.nodes) {
    if (n.label.empty()) continue;
    const TextExtent e = extent(n.label);
    shape.node_width = std::max(shape.node_width, text_width(e.widest, kNodeSize));
    shape.node_height = std::max(shape.node_height, text_height(e.lines, kNodeSize));
  }
  for (const ArcLook& a : s.arcs) {
    const TextExtent e = extent(a.label);
    shape.arc_width = std::max(shape.arc_width, text_width(e.widest, kArcSize));
    shape.arc_height = std::max(shape.arc_height, text_height(e.lines, kArcSize));
  }
  int widest = 0;
  for (const std::string& line : s.title) widest = std::max(widest, text_width(characters(line), kTitleSize));
  for (const LegendRow& row : s.legend)
    widest = std::max(widest, text_width(characters(legend_line(row)), kLegendSize));
  shape.title_lines = std::max(shape.title_lines, static_cast<int>(s.title.size()));
  const int height = text_height(static_cast<int>(s.title.size()), kTitleSize) +
                     text_height(static_cast<int>(s.legend.size()), kLegendSize);
  shape.label_width = std::max(shape.label_width, widest);
  shape.label_height = std::max(shape.label_height, height);
}

// A table of a fixed size in points, for an HTML-like label: Graphviz then
// gives the label that room whatever it holds.
std::string fixed_table(int width, int height, std::string_view rows) {
  return "<TABLE BORDER=\"0\" CELLBORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" FIXEDSIZE=\"TRUE\" "
         "WIDTH=\"" +
         std::to_string(width) + "\" HEIGHT=\"" + std::to_string(height) + "\">" + std::string(rows) +
         "</TABLE>";
}

// The graph's label: the title, padded to the run's number of title lines,
// and the legend.
std::string graph_label(const Sheet& s, const PictureShape& shape) {
  std::string title;
  for (int k = 0; k < shape.title_lines; ++k) {
    if (k > 0) title += "<BR/>";
    title += k < static_cast<int>(s.title.size()) ? html_text(s.title[static_cast<std::size_t>(k)]) : " ";
  }
  std::string legend;
  for (const LegendRow& row : s.legend) {
    if (!legend.empty()) legend += "<BR/>";
    if (!row.sample.empty()) {
      legend += "<FONT COLOR=\"" + std::string(row.colour) + "\">" + std::string(row.sample) + "</FONT> ";
    }
    legend += html_text(row.text);
  }
  return fixed_table(shape.label_width, shape.label_height,
                     "<TR><TD><FONT POINT-SIZE=\"" + std::to_string(kTitleSize) + "\">" + title +
                         "</FONT></TD></TR><TR><TD ALIGN=\"LEFT\" BALIGN=\"LEFT\"><FONT POINT-SIZE=\"" +
                         std::to_string(kLegendSize) + "\">" + legend + "</FONT></TD></TR>");
}

// The source on the first rank and the sink on the last, within their
// boxes: a rank subgraph outside would take the node out of its box.
void rank_ends(std::string& dot, const FlowState& net, std::int32_t j) {
  if (j != net.source && j != net.sink) return;
  dot += j == net.source ? "    { rank=\"min\"; " : "    { rank=\"max\"; ";
  dot += node_id(j) + "; }\n";
}

// The text of one file. Everything that Graphviz's layout reads (the
// statements, their order, the clusters, the sizes, the labels' boxes,
// `constraint`) comes from the shape; a sheet only colours and words it.
std::string render(const FlowState& net, const PictureShape& shape, const Sheet& s) {
  std::string dot = "// ";
  dot += text(s.final ? Text::kFinalComment : Text::kFrameComment);
  dot += "\n// ";
  dot += text(Text::kDrawnBy);
  dot += "\ndigraph \"flowcut\" {\n";
  statement(dot, "  ", "graph",
            Attrs()
                .set("rankdir", "LR")
                .set("ranksep", "0.9")
                .set("nodesep", "0.5")
                .set("labelloc", "t")
                .set("fontname", kFont)
                .set_html("label", graph_label(s, shape)));
  statement(dot, "  ", "node",
            Attrs()
                .set("shape", "box")
                .set("style", "rounded,filled")
                .set("fixedsize", "true")
                .set("width", inches(shape.node_width))
                .set("height", inches(shape.node_height))
                .set("fontname", kFont)
                .set("fontsize", std::to_string(kNodeSize)));
  statement(dot, "  ", "edge", Attrs().set("fontname", kFont).set("fontsize", std::to_string(kArcSize)));

  // The cut's side and the other side as two boxes, drawn in the final
  // picture and laid out but not drawn in the frames; an empty side has no
  // box.
  for (const bool side : {true, false}) {
    bool any = false;
    for (std::int32_t j = 1; j <= kMaxNodes; ++j)
      any = any || (shape.drawn[j] && shape.source_side[j] == side);
    if (!any) continue;
    dot += side ? "  subgraph \"cluster_cut\" {\n" : "  subgraph \"cluster_rest\" {\n";
    statement(dot, "    ", "graph",
              Attrs()
                  .set("label", side ? words().cut_box : words().rest_box)
                  .set("style", s.final ? "rounded,filled" : "invis")
                  .set("color", side ? kCutCluster : kRestCluster)
                  .set("fillcolor", side ? kCutClusterFill : kRestClusterFill));
    for (std::int32_t j = 1; j <= kMaxNodes; ++j) {
      if (!shape.drawn[j] || shape.source_side[j] != side) continue;
      Attrs a;
      if (j == net.source || j == net.sink) a.set("peripheries", "2");
      a.set("label", s.nodes[j].label).set("fillcolor", s.nodes[j].fill);
      statement(dot, "    ", node_id(j), a);
      rank_ends(dot, net, j);
    }
    dot += "  }\n";
  }

  std::size_t k = 0;
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) {
      if (!shape.arc_drawn[i][j]) continue;
      const ArcLook& look = s.arcs[k++];
      Attrs a;
      a.set_html("label", fixed_table(shape.arc_width, shape.arc_height,
                                      "<TR><TD>" + html_text(look.label) + "</TD></TR>"));
      if (look.colour != kPlain) a.set("color", look.colour).set("fontcolor", look.colour);
      if (look.width != kThinWidth) a.set("penwidth", look.width);
      if (!look.style.empty()) a.set("style", look.style);
      // An arc into the source or out of the sink, or one from the other
      // side back into the cut's, runs against the way from the source to
      // the sink: dot would rank its head after its tail, which can take
      // the source off the first rank or the cut's box off the left. Such
      // arcs are drawn but do not rank their nodes.
      if (j == net.source || i == net.sink || (!shape.source_side[i] && shape.source_side[j])) {
        a.set("constraint", "false");
      }
      statement(dot, "  ", node_id(i) + " -> " + node_id(j), a);
    }
  }
  dot += "}\n";
  return dot;
}

}  // namespace

void PictureLog::labels_shown(const LabelsShown& event) {
  if (frames_.size() >= static_cast<std::size_t>(kMaxFrames)) return;
  frames_.push_back({.iter = event.iter, .p = event.p, .eps = event.eps});
}

void PictureLog::path_augmented(const PathAugmented& event) {
  for (std::int32_t k = 0; k < event.path.n_arcs; ++k) {
    const PathArc& a = event.path.arcs[static_cast<std::size_t>(k)];
    carried_[a.tail][a.head] = true;
  }
  if (frames_.empty() || frames_.back().iter != event.iter) return;  // beyond the frames
  frames_.back().delta = event.delta;
  frames_.back().path = event.path;
}

RunPictures::RunPictures(const FlowState& net, const PictureLog& log)
    : net_(net), log_(log), shape_(base_shape(net, log)) {
  measure(final_sheet(net_, shape_), shape_);
  for_each_frame_sheet(net_, log_, shape_, [&](const Frame&, const Sheet& s) { measure(s, shape_); });
}

std::string RunPictures::final_picture() const { return render(net_, shape_, final_sheet(net_, shape_)); }

void RunPictures::frames(const std::function<void(const Frame&, const std::string&)>& each) const {
  for_each_frame_sheet(net_, log_, shape_,
                       [&](const Frame& f, const Sheet& s) { each(f, render(net_, shape_, s)); });
}

}  // namespace flowcut
