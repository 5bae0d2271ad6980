// Test helper: in-process runs and the reading of a flowcut report.
#include "report_reader.hpp"

#include <sstream>

#include "flowcut/run.hpp"

namespace flowcut_test {
namespace {

// Runs flowcut on in-memory streams and turns its fixed-column console text back into structs that
// tests can compare. Both parsers split the text with lines_of, then move one line index forward
// from landmark to landmark, so the parts must come in the expected order. Numbers are cut out by
// column position and checked by field_value, alone or through fields. The first mismatch ends a
// parse with the reason in problem; ok becomes true only at the very end.
bool starts_with(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// An integer field: blanks, then an optional "-" and digits. False for
// asterisks or anything else.
bool field_value(const std::string& text, std::int64_t& v) {
  // "  -12" gives -12; an all-blank field, a lone "-" or a blank after the digits gives false. Use
  // v only after true, since a failure can leave part of a number in it.
  std::size_t k = text.find_first_not_of(' ');
  if (k == std::string::npos) return false;
  bool neg = false;
  if (text[k] == '-') neg = true, ++k;
  if (k >= text.size()) return false;
  v = 0;
  for (; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
    v = v * 10 + (text[k] - '0');
  }
  if (neg) v = -v;
  return true;
}

// The fields of width `w` that follow `start` in `line`.
bool fields(const std::string& line, std::size_t start, std::size_t w, std::vector<int>& out) {
  // The rest of the line must divide into whole fields: "MIN-CUT =   1  4" with start 10 and width
  // 3 leaves 6 characters, hence 1 and 4. An empty rest is accepted and adds nothing. Values are
  // appended, so continuation rows can extend the same vector.
  if (start > line.size() || (line.size() - start) % w != 0) return false;
  for (std::size_t k = start; k < line.size(); k += w) {
    std::int64_t v = 0;
    if (!field_value(line.substr(k, w), v)) return false;
    out.push_back(static_cast<int>(v));
  }
  return true;
}

}  // namespace

Run run_flowcut(const std::string& input, bool terminal, const std::vector<std::string>& args) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Run r;
  r.status = flowcut::run(args, in, out, err, terminal);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::vector<std::string> lines_of(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < out.size()) {
    std::size_t end = out.find("\r\n", pos);
    // A last piece without CR LF is still kept as a line. Two CR LF in a row give an empty string,
    // which the parsers use as a separator.
    if (end == std::string::npos) {
      lines.push_back(out.substr(pos));
      break;
    }
    lines.push_back(out.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

ParsedReport parse_report(const std::string& out) {
  ParsedReport r;
  const auto lines = lines_of(out);
  // Returns a copy of r holding whatever was read so far, with ok still false.
  auto fail = [&](const std::string& why) {
    r.problem = why;
    return r;
  };
  std::size_t k = 0;
  for (; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (starts_with(l, "cammino aumentante: delta= ")) {
      std::int64_t d = 0;
      if (!field_value(l.substr(27), d)) return fail("delta: " + l);
      r.deltas.push_back(d);
    }
    if (starts_with(l, "FLUSSO MASSIMO: Valore= ")) break;
  }
  if (k == lines.size()) return fail("no flow value line");
  // 24 caption characters plus a 9-column value make 33.
  if (lines[k].size() != 33 || !field_value(lines[k].substr(24), r.flow_value)) return fail(lines[k]);

  for (; k < lines.size() && !starts_with(lines[k], "MIN-CUT = "); ++k) {
  }
  if (k == lines.size()) return fail("no cut line");
  if (!fields(lines[k], 10, 3, r.cut)) return fail(lines[k]);
  // Continuation rows are indented by the caption's 10 characters, so their fields start at the
  // same column.
  for (++k; k < lines.size() && starts_with(lines[k], std::string(10, ' ')); ++k) {
    if (!fields(lines[k], 10, 3, r.cut)) return fail(lines[k]);
  }

  for (; k < lines.size() && lines[k] != "Flusso ottimo sugli archi: "; ++k) {
  }
  // Also catches a heading that was never found, before lines[k + 1] is touched.
  if (k + 1 >= lines.size() || !lines[k + 1].empty()) return fail("no arc list");
  for (k += 2; k < lines.size() && !lines[k].empty(); ++k) {
    const std::string& l = lines[k];
    ArcLine a;
    std::int64_t i = 0, j = 0;
    // The length test keeps substr from throwing on a line shorter than 25 characters.
    const std::string mark = l.size() == 35 ? l.substr(25) : "";
    if (l.size() != 35 || l.substr(5, 3) != " , " || l.substr(13, 3) != " , " ||
        !field_value(l.substr(0, 5), i) || !field_value(l.substr(8, 5), j) ||
        !field_value(l.substr(16, 9), a.flow) || (mark != " saturo   " && mark != std::string(10, ' '))) {
      return fail("arc line: " + l);
    }
    a.i = static_cast<int>(i);
    a.j = static_cast<int>(j);
    a.saturated = mark == " saturo   ";
    r.arcs.push_back(a);
  }
  // k stands on the empty line that closed the arc list; the totals come right after it.
  if (k + 1 >= lines.size()) return fail("no totals line");
  const std::string& t = lines[k + 1];
  std::int64_t it = 0, inv = 0;
  if (!starts_with(t, "=====> n. totale iterazioni ed archi inversi = ") || t.size() != 57 ||
      !field_value(t.substr(47, 5), it) || !field_value(t.substr(52, 5), inv)) {
    return fail("totals: " + t);
  }
  r.iterations = static_cast<int>(it);
  r.backward = static_cast<int>(inv);
  r.ok = true;
  return r;
}

Trace parse_trace(const std::string& out) {
  Trace t;
  const auto lines = lines_of(out);
  auto fail = [&](const std::string& why) {
    t.problem = why;
    return t;
  };
  // The echo: the source and sink line, then the triples up to 0, 0, 0.
  std::size_t k = 0;
  for (; k < lines.size() && !(lines[k].size() == 13 && lines[k].substr(5, 3) == " , "); ++k) {
  }
  std::int64_t v1 = 0, v2 = 0, v3 = 0;
  if (k == lines.size() || !field_value(lines[k].substr(0, 5), v1) || !field_value(lines[k].substr(8), v2)) {
    return fail("no source and sink line");
  }
  t.source = static_cast<int>(v1);
  t.sink = static_cast<int>(v2);
  for (++k;; ++k) {
    if (k == lines.size()) return fail("the echo does not end");
    const std::string& l = lines[k];
    if (l.empty()) continue;
    if (l.size() != 25 || l.substr(5, 3) != " , " || l.substr(13, 3) != " , " ||
        !field_value(l.substr(0, 5), v1) || !field_value(l.substr(8, 5), v2) ||
        !field_value(l.substr(16), v3)) {
      return fail("echo line: " + l);
    }
    // A zero first number alone ends the echo, and that triple is not stored.
    if (v1 == 0) break;
    t.echo.push_back({static_cast<int>(v1), static_cast<int>(v2), v3});
  }
  // A row of the label table with its continuation rows.
  auto row = [&](const std::string& caption, std::vector<int>& values) {
    // On success k is left on the first line after the row, where the next call expects its own
    // caption.
    if (k >= lines.size() || !starts_with(lines[k], caption) ||
        !fields(lines[k], caption.size(), 4, values)) {
      return false;
    }
    for (++k; k < lines.size() && starts_with(lines[k], std::string(caption.size(), ' ')); ++k) {
      if (!fields(lines[k], caption.size(), 4, values)) return false;
    }
    return true;
  };
  for (; k < lines.size(); ++k) {
    if (!starts_with(lines[k], "ETICHETTE iterazione n. ")) continue;
    TraceIteration it;
    if (!field_value(lines[k].substr(24), v1)) return fail(lines[k]);
    it.iter = static_cast<int>(v1);
    ++k;
    // The node numbers are only checked for form and stepped over, not kept.
    std::vector<int> nodes;
    if (!row("[j]    : ", nodes) || !row("p[j]   : ", it.p) || !row("eps[j] : ", it.eps)) {
      return fail("label table of iteration " + std::to_string(it.iter));
    }
    // If no path line follows the blanks, delta stays 0 and path stays empty.
    for (; k < lines.size() && lines[k].empty(); ++k) {
    }
    if (k < lines.size() && starts_with(lines[k], "cammino aumentante: delta= ")) {
      if (!field_value(lines[k].substr(27), it.delta)) return fail(lines[k]);
      // Steps over the delta line and the one below it, which is not examined.
      for (k += 2; k < lines.size() && starts_with(lines[k], "     arco "); ++k) {
        const std::string& l = lines[k];
        PathLine pl;
        pl.backward = starts_with(l, "     arco INVERSO: ");
        if (l.size() < 45 || !field_value(l.substr(19, 5), v1) || !field_value(l.substr(24, 5), v2) ||
            l.substr(29, 11) != " new_flow= " || !field_value(l.substr(40, 5), pl.new_flow)) {
          return fail("path line: " + l);
        }
        pl.tail = static_cast<int>(v1);
        pl.head = static_cast<int>(v2);
        it.path.push_back(pl);
      }
    }
    // k is already on the first unread line, perhaps the next table's heading; this offsets the
    // loop's own ++k, which would skip it.
    --k;
    t.iterations.push_back(it);
  }
  if (t.iterations.empty()) return fail("no label table");
  t.ok = true;
  return t;
}

}  // namespace flowcut_test
