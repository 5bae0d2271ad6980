// flowcut: the DOT text of the pictures, and their files.
#include "flowcut/picture.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "console/errors.hpp"
#include "console/output_file.hpp"
#include "flowcut/report.hpp"
#include "flowcut/texts.hpp"

namespace flowcut {
namespace {

// The look of the pictures. The two sides of the cut are told apart by
// colour as well as by their clusters; the crossing arcs are the only red
// ones in the final picture, the path's arcs the only coloured ones in a
// frame; saturated arcs are thick, arcs without flow grey.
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
constexpr std::string_view kSaturatedWidth = "2.2";
constexpr std::string_view kHighlightWidth = "3.2";

// Every text the pictures show, by name, in the run's language. Where a
// picture says what the report says, it takes the report's words;
// `source` and `sink` are the words of the prompt.
struct PictureWords {
  std::string_view flow_value;
  std::string_view cut;
  std::string_view totals;
  std::string_view label_table;
  std::string_view path;
  std::string_view backward_arc;
  std::string_view source;
  std::string_view sink;
  std::string_view last_frame;  // the last frame of a run that went on
};

PictureWords words() {
  return {
      .flow_value = text(Text::kFlowValueWords),
      .cut = kCutWords,
      .totals = text(Text::kTotalsWords),
      .label_table = text(Text::kLabelTableWords),
      .path = text(Text::kPathWords),
      .backward_arc = text(Text::kBackwardArcWords),
      .source = text(Text::kSourceWord),
      .sink = text(Text::kSinkWord),
      .last_frame = text(Text::kLastFrameWords),
  };
}

// A DOT attribute list under construction: key="value", the value quoted.
class Attrs {
 public:
  Attrs& set(std::string_view key, std::string_view value) {
    if (!text_.empty()) text_ += ", ";
    text_.append(key);
    text_ += "=\"";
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
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

std::string num(std::int32_t v) { return std::to_string(v); }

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

void node(std::string& dot, std::string_view indent, std::int32_t j, const Attrs& attrs) {
  statement(dot, indent, node_id(j), attrs);
}

// An arc into the source or out of the sink, or in the final picture one
// from the rest back into the cut, runs against the way from the source to
// the sink: dot would rank its head after its tail, which can take the
// source off the first rank or the cut's cluster off the left. Such arcs
// are drawn but do not rank their nodes.
void arc(std::string& dot, const FlowState& net, std::int32_t i, std::int32_t j, Attrs attrs,
         bool against = false) {
  if (against || j == net.source || i == net.sink) attrs.set("constraint", "false");
  statement(dot, "  ", node_id(i) + " -> " + node_id(j), attrs);
}

// The nodes a picture draws: 1..n_nodes, and the source and the sink when
// they lie above every arc's nodes.
std::array<bool, kMaxNodes + 1> drawn_nodes(const FlowState& net) {
  std::array<bool, kMaxNodes + 1> drawn{};
  for (std::int32_t j = 1; j <= net.n_nodes; ++j) drawn[j] = true;
  drawn[net.source] = true;
  drawn[net.sink] = true;
  return drawn;
}

// The head of a picture: the graph, its title and the defaults.
void open_graph(std::string& dot, std::string_view comment, std::string_view title, std::string_view shape) {
  dot += "// ";
  dot += comment;
  dot += "\n// Drawn by Graphviz, for example: dot -Tsvg THIS-FILE -o picture.svg\ndigraph \"flowcut\" {\n";
  statement(dot, "  ", "graph",
            Attrs()
                .set("rankdir", "LR")
                .set("ranksep", "0.9")
                .set("nodesep", "0.5")
                .set("labelloc", "t")
                .set("fontname", kFont)
                .set("fontsize", "16")
                .set("label", title));
  statement(dot, "  ", "node", Attrs().set("shape", shape).set("style", "filled").set("fontname", kFont));
  statement(dot, "  ", "edge", Attrs().set("fontname", kFont).set("fontsize", "12"));
}

// The source on the first rank and the sink on the last. In the final
// picture they stand within their clusters: a rank subgraph outside would
// take the node out of its cluster.
void rank_ends(std::string& dot, std::string_view indent, const FlowState& net, std::int32_t j) {
  if (j != net.source && j != net.sink) return;
  dot.append(indent);
  dot += j == net.source ? "{ rank=\"min\"; " : "{ rank=\"max\"; ";
  dot += node_id(j) + "; }\n";
}

// A node's number, and below it the word that marks the source or the sink.
std::string node_label(const FlowState& net, std::int32_t j) {
  std::string label = num(j);
  if (j == net.source) label.append("\n").append(words().source);
  if (j == net.sink) label.append("\n").append(words().sink);
  return label;
}

Attrs node_attrs(const FlowState& net, std::int32_t j, std::string_view label, std::string_view fill) {
  Attrs a;
  // An ellipse takes the word below the number with less room than a circle.
  if (j == net.source || j == net.sink) a.set("shape", "ellipse").set("peripheries", "2");
  a.set("label", label).set("fillcolor", fill);
  return a;
}

std::string flow_cap(std::int32_t f, std::int32_t c) { return num(f) + "/" + num(c); }

// "flow/cap", bold when saturated, grey when the arc carries nothing.
Attrs arc_attrs(std::int32_t f, std::int32_t c) {
  Attrs a;
  a.set("label", flow_cap(f, c));
  if (f == c) {
    a.set("penwidth", kSaturatedWidth);
  } else if (f == 0) {
    a.set("color", kIdle).set("fontcolor", kIdle);
  }
  return a;
}

// An arc drawn thick in `colour`, its label in the same colour.
Attrs highlighted(std::string_view label, std::string_view colour) {
  Attrs a;
  a.set("label", label).set("color", colour).set("fontcolor", colour).set("penwidth", kHighlightWidth);
  return a;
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

// True when `a` and `b` lead to one file: the same device and inode where
// either exists (through links, "./" and the like), the same resolved path
// where neither exists yet.
bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  const bool a_exists = ::stat(a.c_str(), &sa) == 0;
  const bool b_exists = ::stat(b.c_str(), &sb) == 0;
  if (a_exists || b_exists) return a_exists && b_exists && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ea;
  std::error_code eb;
  const auto ra = std::filesystem::weakly_canonical(a, ea);
  const auto rb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ra == rb;
}

// Removes the frame files in `folder` that an earlier run left: regular
// files and links (the link, not what it leads to) named like a frame.
// Anything else of such a name (a folder, a pipe) is left to the frame's
// write, which reports what it cannot write.
void remove_earlier_frames(const std::string& folder) {
  for (std::int32_t k = 1; k <= kMaxFrames; ++k) {
    const std::string name = frame_file_name(folder, k);
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(name, ec).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::symlink) continue;
    if (!std::filesystem::remove(name, ec)) console::fail(console::ErrorCode::kWriteFailed, "WRITE", name);
  }
}

}  // namespace

PictureLog::PictureLog(const PictureRequest& request) : keep_frames_(request.frames.has_value()) {}

void PictureLog::labels_shown(const LabelsShown& event) {
  if (!keep_frames_ || frames_.size() >= static_cast<std::size_t>(kMaxFrames)) return;
  frames_.push_back({.iter = event.iter, .p = event.p, .eps = event.eps});
}

void PictureLog::path_augmented(const PathAugmented& event) {
  if (frames_.empty() || frames_.back().iter != event.iter) return;  // beyond the frames
  frames_.back().delta = event.delta;
  frames_.back().path = event.path;
}

std::string final_picture(const FlowState& net) {
  std::array<bool, kMaxNodes + 1> in_cut{};
  for (std::int32_t k = 1; k <= net.n_cut; ++k) in_cut[net.cut[k]] = true;
  const auto drawn = drawn_nodes(net);

  std::string dot;
  open_graph(dot, "flowcut: the maximum flow and a minimum cut",
             flow_value_text(net) + "\n" + cut_text(net) + "\n" + std::string(words().totals) +
                 num(net.iter) + " " + num(net.n_inv),
             "circle");
  // The cut's side and the rest as two clusters; an empty side is left out.
  for (const bool side : {true, false}) {
    bool any = false;
    for (std::int32_t j = 1; j <= kMaxNodes; ++j) any = any || (drawn[j] && in_cut[j] == side);
    if (!any) continue;
    dot += side ? "  subgraph \"cluster_cut\" {\n" : "  subgraph \"cluster_rest\" {\n";
    statement(dot, "    ", "graph",
              Attrs()
                  .set("label", side ? words().cut : "")
                  .set("style", "rounded,filled")
                  .set("color", side ? kCutCluster : kRestCluster)
                  .set("fillcolor", side ? kCutClusterFill : kRestClusterFill));
    for (std::int32_t j = 1; j <= kMaxNodes; ++j) {
      if (!drawn[j] || in_cut[j] != side) continue;
      node(dot, "    ", j, node_attrs(net, j, node_label(net, j), side ? kCutNodeFill : kRestNodeFill));
      rank_ends(dot, "    ", net, j);
    }
    dot += "  }\n";
  }
  // Every stored arc, in the order of the report's list.
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) {
      if (net.cap[i][j] < 0) continue;
      if (in_cut[i] && !in_cut[j]) {
        arc(dot, net, i, j, highlighted(flow_cap(net.flow[i][j], net.cap[i][j]), kCrossing));
      } else {
        arc(dot, net, i, j, arc_attrs(net.flow[i][j], net.cap[i][j]), !in_cut[i] && in_cut[j]);
      }
    }
  }
  dot += "}\n";
  return dot;
}

std::string frame_picture(const FlowState& net, const Frame& frame, const NodeMatrix& flow,
                          std::int32_t iterations) {
  std::string title = std::string(words().label_table) + num(frame.iter) + "\n";
  if (frame.path.n_arcs > 0) {
    title += std::string(words().path) + num(frame.delta);
  } else {
    title += flow_value_text(net);
  }
  if (frame.iter == kMaxFrames && iterations > kMaxFrames) {
    title.append("\n").append(words().last_frame).append(num(iterations));
  }
  std::string dot;
  // Ellipses: every labelled node has a line of labels below its number.
  open_graph(dot, "flowcut: the labels and the augmenting path of one iteration", title, "ellipse");

  const auto drawn = drawn_nodes(net);
  for (std::int32_t j = 1; j <= kMaxNodes; ++j) {
    if (!drawn[j]) continue;
    const std::int32_t p = frame.p[j];
    std::string label = node_label(net, j);
    if (p != 0) {
      // (+k, eps) over the arc k->j, (-k, eps) over j->k used backwards;
      // the source shows its own number, as the label table does.
      label +=
          "\n(" + std::string(p > 0 && j != net.source ? "+" : "") + num(p) + ", " + num(frame.eps[j]) + ")";
    }
    node(dot, "  ", j, node_attrs(net, j, label, p != 0 ? kLabelledFill : kUnlabelledFill));
    rank_ends(dot, "  ", net, j);
  }
  // The path's arcs: 1 used forward, 2 used backwards.
  std::array<std::array<std::int8_t, kMaxNodes + 1>, kMaxNodes + 1> on_path{};
  for (std::int32_t k = 0; k < frame.path.n_arcs; ++k) {
    const PathArc& a = frame.path.arcs[static_cast<std::size_t>(k)];
    on_path[a.tail][a.head] = a.backward ? 2 : 1;
  }
  for (std::int32_t i = 1; i <= net.n_nodes; ++i) {
    for (std::int32_t j = 1; j <= net.n_nodes; ++j) {
      if (net.cap[i][j] < 0) continue;
      if (on_path[i][j] == 0) {
        arc(dot, net, i, j, arc_attrs(flow[i][j], net.cap[i][j]));
        continue;
      }
      const bool back = on_path[i][j] == 2;
      Attrs a = highlighted(flow_cap(flow[i][j], net.cap[i][j]) + (back ? " -" : " +") + num(frame.delta) +
                                (back ? "\n" + std::string(words().backward_arc) : ""),
                            back ? kBackwardPath : kForwardPath);
      if (back) a.set("style", "dashed");
      arc(dot, net, i, j, a);
    }
  }
  dot += "}\n";
  return dot;
}

std::string frame_file_name(const std::string& folder, std::int32_t iter) {
  char name[32];
  std::snprintf(name, sizeof name, "iter-%03d.dot", static_cast<int>(iter));
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string refuse_request(const PictureRequest& request) {
  if (!request.picture || !request.frames) return "";
  for (std::int32_t k = 1; k <= kMaxFrames; ++k) {
    const std::string frame = frame_file_name(*request.frames, k);
    if (same_file(*request.picture, frame)) {
      return "option '--picture' names the frame file '" + frame + "' of option '--frames'";
    }
  }
  return "";
}

void write_pictures(const PictureRequest& request, const PictureLog& log, const FlowState& net) {
  // A folder that cannot be made shows as the first file in it that cannot
  // be written, with that file's name in the report.
  std::error_code ignored;
  if (request.frames) std::filesystem::create_directory(*request.frames, ignored);
  if (request.picture) console::write_whole_file(*request.picture, final_picture(net));
  if (!request.frames) return;
  remove_earlier_frames(*request.frames);
  NodeMatrix flow{};  // the flows of the first search: all zero
  for (const Frame& f : log.frames()) {
    console::write_whole_file(frame_file_name(*request.frames, f.iter),
                              frame_picture(net, f, flow, net.iter));
    for (std::int32_t k = 0; k < f.path.n_arcs; ++k) {
      const PathArc& a = f.path.arcs[static_cast<std::size_t>(k)];
      flow[a.tail][a.head] = a.new_flow;
    }
  }
}

}  // namespace flowcut
