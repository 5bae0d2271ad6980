// Graphviz reads flowcut's pictures back. For a few networks the run writes
// its final picture and its frames; gvpr tells what Graphviz finds in them
// (the clusters, the labels, the colours of every node and arc), and that
// is held against the run's own report: the same arcs, flows and
// capacities, the cut's side equal to MIN-CUT, the crossing arcs saturated
// and adding up to the flow value, and in every frame the labels of the
// table and the path of the trace. dot lays out every file without a word,
// and places every node of every file of a run at the same point.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report_reader.hpp"
#include "temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using flowcut_test::Trace;

// The colours that tell the highlighted arcs, as the pictures use them.
const std::string kCrossing = "#c0392b";
const std::string kForwardPath = "#c0392b";
const std::string kBackwardPath = "#1f5fbf";

struct NodeSeen {
  std::string side;
  std::vector<std::string> lines;  // the label, split at its line breaks
};

struct ArcSeen {
  int tail = 0;
  int head = 0;
  std::vector<std::string> label;
  std::string color;
  std::string style;
};

struct Seen {
  std::vector<std::string> title;  // the title's lines, then the legend's
  std::map<int, NodeSeen> nodes;
  std::map<std::pair<int, int>, ArcSeen> arcs;
  std::string layout;  // dot -Tplain: the graph's size, the nodes' and arcs' places
};

std::vector<std::string> split(const std::string& s, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + sep.size();
  }
}

// Standard output of a shell command; its standard error in `err`.
std::string command_output(const std::string& command, int& status, std::string& err) {
  const std::string err_file = fs::temp_directory_path() / ("picture_test_err." + std::to_string(::getpid()));
  FILE* p = ::popen((command + " 2>" + err_file).c_str(), "r");
  std::string out;
  if (p != nullptr) {
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    status = ::pclose(p);
  } else {
    status = -1;
  }
  std::ostringstream e;
  if (FILE* f = std::fopen(err_file.c_str(), "r")) {
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) e.write(buf, static_cast<std::streamsize>(n));
    std::fclose(f);
  }
  fs::remove(err_file);
  err = e.str();
  return out;
}

// The lines of a label as Graphviz reads it: a plain label split at its
// "\n", an HTML-like one at its <BR/>, without its tags and entities.
std::vector<std::string> label_lines(const std::string& label) {
  if (label.empty() || label[0] != '<') return split(label, "\\n");
  std::string text;
  for (std::size_t k = 0; k < label.size();) {
    if (label.compare(k, 5, "<BR/>") == 0) {
      text += '\n';
      k += 5;
    } else if (label[k] == '<') {
      k = label.find('>', k) + 1;
    } else if (label[k] == '&') {
      const std::size_t end = label.find(';', k);
      const std::string entity = label.substr(k, end + 1 - k);
      text += entity == "&amp;" ? "&" : entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : "\"";
      k = end + 1;
    } else {
      text += label[k++];
    }
  }
  return split(text, "\n");
}

// Where dot puts things, from its plain output: the graph's size, every
// node's place and size, every arc's points; not the texts.
std::string places(const std::string& plain) {
  std::string kept;
  for (const std::string& line : split(plain, "\n")) {
    const auto f = split(line, " ");
    if (f[0] == "graph" || f[0] == "node") {
      kept += f[0];
      for (std::size_t k = 1; k < f.size() && k <= 5; ++k) kept += " " + f[k];
      kept += "\n";
    } else if (f[0] == "edge" && f.size() > 3) {
      const std::size_t points = std::stoul(f[3]);
      for (std::size_t k = 0; k < 4 + 2 * points && k < f.size(); ++k) kept += f[k] + " ";
      kept += "\n";
    }
  }
  return kept;
}

std::string file_text(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// What Graphviz finds in a DOT file; and dot must lay it out silently.
Seen read_back(const std::string& file) {
  int status = 0;
  std::string err;
  Seen seen;
  seen.layout = places(command_output(std::string(LPS_DOT) + " -Tplain " + file, status, err));
  EXPECT_EQ(status, 0) << file;
  EXPECT_EQ(err, "") << file;

  const std::string text =
      command_output(std::string(LPS_GVPR) + " -f " + LPS_PICTURE_READ + " " + file, status, err);
  EXPECT_EQ(status, 0) << file;
  EXPECT_EQ(err, "") << file;
  for (const std::string& line : split(text, "\n")) {
    const auto f = split(line, "\t");
    if (f[0] == "title" && f.size() == 2) {
      seen.title = label_lines(f[1]);
    } else if (f[0] == "node" && f.size() == 5) {
      seen.nodes[std::stoi(f[1])] = {f[2], label_lines(f[3])};
    } else if (f[0] == "arc" && f.size() == 7) {
      ArcSeen a{std::stoi(f[1]), std::stoi(f[2]), label_lines(f[3]), f[4], f[6]};
      EXPECT_EQ(seen.arcs.count({a.tail, a.head}), 0u) << file << ": arc drawn twice";
      seen.arcs[{a.tail, a.head}] = a;
    } else {
      EXPECT_TRUE(line.empty()) << file << ": " << line;
    }
  }
  return seen;
}

// The legend's lines that tell what `words` mean, each found once.
void expect_legend(const Seen& s, const std::vector<std::string>& words, const std::string& file) {
  for (const std::string& w : words) {
    EXPECT_EQ(std::count_if(s.title.begin(), s.title.end(),
                            [&](const std::string& line) { return line.find(w) != std::string::npos; }),
              1)
        << file << ": the legend of '" << w << "'";
  }
}

// A network is large beyond 15 drawn nodes or 60 arcs: its pictures leave
// out the arcs that carry no flow in any of them.
bool is_large(const Trace& t, const std::map<std::pair<int, int>, std::int64_t>& cap);

// The capacities the report states: the echo gives every positive one; an
// arc of the final list that the echo leaves out has capacity 0.
std::map<std::pair<int, int>, std::int64_t> capacities(const Trace& t, const flowcut_test::ParsedReport& r) {
  std::map<std::pair<int, int>, std::int64_t> cap;
  for (const auto& e : t.echo) cap[{e.i, e.j}] = e.cap;
  for (const auto& a : r.arcs) {
    if (cap.count({a.i, a.j}) == 0) {
      EXPECT_TRUE(a.flow == 0 && a.saturated) << a.i << "->" << a.j << " listed, not echoed";
      cap[{a.i, a.j}] = 0;
    }
  }
  return cap;
}

std::string flow_cap(std::int64_t f, std::int64_t c) { return std::to_string(f) + "/" + std::to_string(c); }

// The drawn nodes' numbers: those of the label table and the two ends.
std::set<int> nodes_of(const Trace& t) {
  std::set<int> nodes{t.source, t.sink};
  for (int j = 1; j <= static_cast<int>(t.iterations[0].p.size()); ++j) nodes.insert(j);
  return nodes;
}

bool is_large(const Trace& t, const std::map<std::pair<int, int>, std::int64_t>& cap) {
  return nodes_of(t).size() > 15 || cap.size() > 60;
}

// The arcs that carry flow at some point of the run: those of a path and
// those with a final flow.
std::set<std::pair<int, int>> carrying(const Trace& t, const flowcut_test::ParsedReport& r) {
  std::set<std::pair<int, int>> arcs;
  for (const auto& it : t.iterations) {
    for (const auto& pl : it.path) arcs.insert({pl.tail, pl.head});
  }
  for (const auto& a : r.arcs) {
    if (a.flow != 0) arcs.insert({a.i, a.j});
  }
  return arcs;
}

// The arcs the pictures draw: every arc, or in a large network those that
// carry flow.
std::set<std::pair<int, int>> drawn_arcs(const Trace& t, const flowcut_test::ParsedReport& r,
                                         const std::map<std::pair<int, int>, std::int64_t>& cap) {
  if (is_large(t, cap)) return carrying(t, r);
  std::set<std::pair<int, int>> arcs;
  for (const auto& [ij, c] : cap) arcs.insert(ij);
  return arcs;
}

// Checks the final picture; `s` is what Graphviz found in it.
void check_final_picture(const std::string& file, const Trace& t, const flowcut_test::ParsedReport& r,
                         Seen& s) {
  s = read_back(file);
  ASSERT_GE(s.title.size(), 2u);
  EXPECT_EQ(s.title[0], "FLUSSO MASSIMO: Valore= " + std::to_string(r.flow_value));

  expect_legend(s, {"rosso:", "spesso:", "grigio:", "punteggiato:", "riquadro blu:", "riquadro sabbia:"},
                file);

  // The source's side: the cut, and the source though the cut (a list of
  // the nodes up to the last arc's) may leave it out.
  std::set<int> side(r.cut.begin(), r.cut.end());
  side.insert(t.source);
  std::set<int> drawn;
  for (const auto& [j, n] : s.nodes) {
    drawn.insert(j);
    EXPECT_EQ(n.side, side.count(j) ? "cut" : "rest") << "node " << j;
    EXPECT_EQ(n.lines[0], std::to_string(j));
    EXPECT_EQ(j == t.source, std::count(n.lines.begin(), n.lines.end(), "sorgente") == 1) << "node " << j;
    EXPECT_EQ(j == t.sink, std::count(n.lines.begin(), n.lines.end(), "destinazione") == 1) << "node " << j;
  }
  EXPECT_EQ(drawn, nodes_of(t));

  const auto cap = capacities(t, r);
  const auto shown = drawn_arcs(t, r, cap);
  EXPECT_EQ(s.arcs.size(), shown.size());
  // A large network's legend counts the arcs left out.
  const std::string left_out =
      "archi non disegnati, senza flusso in tutto il calcolo: " + std::to_string(cap.size() - shown.size());
  EXPECT_EQ(std::count(s.title.begin(), s.title.end(), left_out), is_large(t, cap) ? 1 : 0) << left_out;
  std::int64_t crossing_capacity = 0;
  for (const auto& a : r.arcs) {
    const std::int64_t c = cap.at({a.i, a.j});
    EXPECT_EQ(a.saturated, a.flow == c);
    const bool crosses = side.count(a.i) == 1 && side.count(a.j) == 0;
    if (crosses) {
      EXPECT_TRUE(a.saturated) << a.i << "->" << a.j << " crosses the cut unsaturated";
      crossing_capacity += c;
    }
    const auto it = s.arcs.find({a.i, a.j});
    if (shown.count({a.i, a.j}) == 0) {
      EXPECT_EQ(it, s.arcs.end()) << a.i << "->" << a.j << " carries no flow in a large network";
      continue;
    }
    ASSERT_NE(it, s.arcs.end()) << a.i << "->" << a.j << " not drawn";
    EXPECT_EQ(it->second.label, std::vector<std::string>{flow_cap(a.flow, c)}) << a.i << "->" << a.j;
    // Red: the crossing arcs that carry the flow; an arc of capacity 0 is
    // thin and dotted wherever it runs.
    EXPECT_EQ(it->second.color == kCrossing, crosses && c > 0) << a.i << "->" << a.j;
    EXPECT_EQ(it->second.style == "dotted", c == 0) << a.i << "->" << a.j;
  }
  EXPECT_EQ(crossing_capacity, r.flow_value);
}

// "(p, eps)", the last line of a labelled node's label.
bool label_values(const std::string& line, int& p, int& eps) {
  return std::sscanf(line.c_str(), "(%d, %d)", &p, &eps) == 2 && line.back() == ')';
}

// Checks every frame; each must be laid out as `final_picture` is.
void check_frames(const std::string& folder, const Trace& t, const flowcut_test::ParsedReport& r,
                  const Seen& final_picture) {
  const auto cap = capacities(t, r);
  const auto shown = drawn_arcs(t, r, cap);
  std::map<std::pair<int, int>, std::int64_t> flow;  // as the path lines leave it
  for (const auto& it : t.iterations) {
    SCOPED_TRACE("iteration " + std::to_string(it.iter));
    char name[32];
    std::snprintf(name, sizeof name, "/iter-%03d.dot", it.iter);
    const Seen s = read_back(folder + name);
    EXPECT_EQ(s.layout, final_picture.layout) << "the frame moves the network";
    expect_legend(s, {"verde:", "rosso:", "blu tratteggiato:", "spesso:", "grigio:", "punteggiato:"}, name);
    ASSERT_GE(s.title.size(), 2u);
    EXPECT_EQ(s.title[0], "ETICHETTE iterazione n. " + std::to_string(it.iter));
    EXPECT_EQ(s.title[1], it.path.empty() ? "FLUSSO MASSIMO: Valore= " + std::to_string(r.flow_value)
                                          : "cammino aumentante: delta= " + std::to_string(it.delta));

    std::set<int> drawn;
    for (const auto& [j, n] : s.nodes) {
      drawn.insert(j);
      if (j > static_cast<int>(it.p.size())) continue;  // an end above the table
      const int p = it.p[static_cast<std::size_t>(j - 1)];
      int shown_p = 0;
      int shown_eps = 0;
      EXPECT_EQ(label_values(n.lines.back(), shown_p, shown_eps), p != 0) << "node " << j;
      if (p == 0) continue;
      EXPECT_EQ(shown_p, p) << "node " << j;
      EXPECT_EQ(shown_eps, it.eps[static_cast<std::size_t>(j - 1)]) << "node " << j;
      EXPECT_EQ(n.lines.back()[1] == '+', p > 0 && j != t.source) << "node " << j;
    }
    EXPECT_EQ(drawn, nodes_of(t));

    std::map<std::pair<int, int>, const flowcut_test::PathLine*> on_path;
    for (const auto& pl : it.path) on_path[{pl.tail, pl.head}] = &pl;
    EXPECT_EQ(s.arcs.size(), shown.size());
    for (const auto& [ij, c] : cap) {
      const auto a = s.arcs.find(ij);
      if (shown.count(ij) == 0) {
        EXPECT_EQ(a, s.arcs.end()) << ij.first << "->" << ij.second << " carries no flow in a large network";
        continue;
      }
      ASSERT_NE(a, s.arcs.end()) << ij.first << "->" << ij.second << " not drawn";
      const std::int64_t f = flow[ij];
      const auto pl = on_path.find(ij);
      if (pl == on_path.end()) {
        EXPECT_EQ(a->second.label, std::vector<std::string>{flow_cap(f, c)}) << ij.first << "->" << ij.second;
        EXPECT_NE(a->second.color, kBackwardPath);
        EXPECT_NE(a->second.style, "dashed");
        EXPECT_EQ(a->second.style == "dotted", c == 0);
        continue;
      }
      // Forward: red, "f/c +delta"; backwards: blue, dashed, "f/c -delta".
      const bool back = pl->second->backward;
      EXPECT_EQ(a->second.color, back ? kBackwardPath : kForwardPath);
      EXPECT_EQ(a->second.style == "dashed", back);
      EXPECT_EQ(a->second.label,
                std::vector<std::string>{flow_cap(f, c) + (back ? " -" : " +") + std::to_string(it.delta)});
      EXPECT_EQ(pl->second->new_flow, back ? f - it.delta : f + it.delta);
    }
    for (const auto& pl : it.path) flow[{pl.tail, pl.head}] = pl.new_flow;
  }
  char name[32];
  std::snprintf(name, sizeof name, "/iter-%03d.dot", static_cast<int>(t.iterations.size()) + 1);
  EXPECT_FALSE(fs::exists(folder + name)) << "a frame beyond the last iteration";
  for (const auto& a : r.arcs) {
    EXPECT_EQ(flow[std::make_pair(a.i, a.j)], a.flow)
        << a.i << "->" << a.j << ": the trace's flow is not the final one";
  }
}

// Fifty nodes in layers of eight between the source 1 and the sink 50, each
// node joined to two of the next layer and one of the layer before, so that
// some paths take flow back; a self-loop and an arc of capacity 0 besides.
std::string fifty_nodes() {
  std::ostringstream in;
  in << "1,50\n";
  auto layer_node = [](int layer, int k) { return 2 + layer * 8 + (k % 8); };
  for (int k = 0; k < 8; ++k) in << "1," << layer_node(0, k) << "," << 3 + (k * 5) % 7 << "\n";
  for (int layer = 0; layer < 5; ++layer) {
    for (int k = 0; k < 8; ++k) {
      const int from = layer_node(layer, k);
      in << from << "," << layer_node(layer + 1, k) << "," << 2 + (k * 3 + layer) % 5 << "\n";
      in << from << "," << layer_node(layer + 1, k + 3) << "," << 1 + (k + layer) % 4 << "\n";
      if (layer > 0) in << from << "," << layer_node(layer - 1, k + 1) << "," << 1 + k % 3 << "\n";
    }
  }
  for (int k = 0; k < 8; ++k) in << layer_node(5, k) << ",50," << 4 + k % 3 << "\n";
  in << "20,20,4\n9,33,0\n0,0,0\n";
  return in.str();
}

// A chain 1, 2, ..., 50 with a few arcs that skip two nodes, so that some
// paths take the short way.
std::string chain_of_fifty() {
  std::ostringstream in;
  in << "1,50\n";
  for (int j = 1; j < 50; ++j) in << j << "," << j + 1 << "," << 5 + j % 4 << "\n";
  for (int j = 1; j < 47; j += 6) in << j << "," << j + 3 << ",1\n";
  in << "0,0,0\n";
  return in.str();
}

struct Network {
  const char* name;
  std::string input;
};

const Network kNetworks[] = {
    {"backward arc", "1 6\n1,2,3\n2,3,2\n3,6,2\n1,4,2\n4,3,2\n2,5,2\n5,6,3\n0,0,0\n"},
    {"unreachable sink, an arc of capacity 0", "1,5\n1,2,4\n2,3,0\n3,5,7\n4,1,2\n0,0,0\n"},
    {"self-loops, arcs both ways, capacity 0 across the cut",
     "1,4\n1,1,5\n1,2,3\n2,1,2\n2,2,0\n2,3,2\n3,2,1\n3,4,4\n2,4,1\n1,3,0\n0,0,0\n"},
    {"source above every arc's nodes: an empty cut", "4,1\n1,2,3\n2,1,3\n0,0,0\n"},
    {"sink above every arc's nodes", "1,9\n1,2,3\n2,3,4\n0,0,0\n"},
    {"the sink labelled in the middle of a scan", "1,3\n1,2,5\n2,3,2\n2,4,1\n4,5,1\n0,0,0\n"},
    {"fifty nodes", fifty_nodes()},
    {"a chain of fifty nodes", chain_of_fifty()},
};

void PrintTo(const Network& n, std::ostream* os) { *os << n.name; }

class PictureTest : public ::testing::TestWithParam<Network> {};

TEST_P(PictureTest, GraphvizReadsBackWhatTheReportStates) {
  const Network& n = GetParam();
  const lps_test::TempDir tmp("flowcut_picture");
  const std::string dir = tmp.path().string();
  const std::string picture = dir + "/net.dot";
  const std::string frames = dir + "/frames";

  const auto plain = flowcut_test::run_flowcut(n.input);
  const auto drawn = flowcut_test::run_flowcut(n.input, false, {"--picture", picture, "--frames", frames});
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.err, "");
  EXPECT_EQ(drawn.out, plain.out) << "the options changed the console";

  const auto report = flowcut_test::parse_report(drawn.out);
  const Trace trace = flowcut_test::parse_trace(drawn.out);
  ASSERT_TRUE(report.ok) << report.problem;
  ASSERT_TRUE(trace.ok) << trace.problem;
  ASSERT_EQ(static_cast<int>(trace.iterations.size()), report.iterations);

  Seen final_picture;
  check_final_picture(picture, trace, report, final_picture);
  // The final picture does not depend on whether the frames were asked for.
  const std::string alone = dir + "/alone.dot";
  EXPECT_EQ(flowcut_test::run_flowcut(n.input, false, {"--picture", alone}).status, 0);
  EXPECT_EQ(file_text(alone), file_text(picture));
  check_frames(frames, trace, report, final_picture);
}

// The test names: the network's name without its blanks and punctuation.
std::string case_name(const ::testing::TestParamInfo<Network>& param) {
  std::string name;
  for (const char c : std::string(param.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Networks, PictureTest, ::testing::ValuesIn(kNetworks), case_name);

}  // namespace
