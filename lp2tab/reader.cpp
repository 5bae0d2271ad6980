// lp2tab: the reader, over GLPK's glp_read_mps and glp_read_lp.
#include "lp2tab/reader.hpp"

#include <glpk.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "lp2tab/failure.hpp"

namespace lp2tab {
namespace {

// GLPK writes all its terminal output through one function; this hook keeps
// the text of one reading instead of letting it reach standard output, where
// only the dialogue may go.
int keep_text(void* info, const char* s) {
  static_cast<std::string*>(info)->append(s);
  return 1;  // GLPK writes nothing itself
}

// Installs the hook for the life of one reading; GLPK's own output setting
// (a peer may have turned it off) is put back afterwards.
class CaughtOutput {
 public:
  CaughtOutput() : old_setting_(glp_term_out(GLP_ON)) { glp_term_hook(&keep_text, &text_); }
  ~CaughtOutput() {
    glp_term_hook(nullptr, nullptr);
    glp_term_out(old_setting_);
  }
  CaughtOutput(const CaughtOutput&) = delete;
  CaughtOutput& operator=(const CaughtOutput&) = delete;
  const std::string& text() const { return text_; }

 private:
  int old_setting_;
  std::string text_;
};

class Problem {
 public:
  Problem() : P_(glp_create_prob()) {}
  ~Problem() { glp_delete_prob(P_); }
  Problem(const Problem&) = delete;
  Problem& operator=(const Problem&) = delete;
  glp_prob* get() const { return P_; }

 private:
  glp_prob* P_;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The line number of a message "PATH:N: ..." of GLPK's readers.
std::optional<long> message_line(std::string_view message, const std::string& path) {
  if (!message.starts_with(path) || message.size() <= path.size() || message[path.size()] != ':')
    return std::nullopt;
  long n = 0;
  std::size_t i = path.size() + 1;
  const std::size_t digits_start = i;
  while (i < message.size() && message[i] >= '0' && message[i] <= '9' && n < 1000000000) {
    n = n * 10 + (message[i] - '0');
    ++i;
  }
  if (i == digits_start || i >= message.size() || message[i] != ':') return std::nullopt;
  return n;
}

// Line `n` of the file (counting from 1), cut to its first `keep`
// characters; the lines before it are passed over without being held.
std::optional<std::string> file_line(const std::string& path, long n, std::size_t keep) {
  std::ifstream f(path, std::ios::binary);
  for (long k = 1; k < n && f; ++k) f.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  if (!f) return std::nullopt;
  std::string line;
  char c;
  bool more = false;
  while (f.get(c) && c != '\n') {
    if (line.size() == keep) {
      more = true;
      break;
    }
    line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (more) line += "...";
  return line;
}

std::string trimmed(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return "";
  const std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

// Why a record that the model converter writes cannot be read, when the
// record named is one of those two.
std::string converter_record_reason(const std::string& message, const std::string& record) {
  if (message.find("'NONENONE'") != std::string::npos && record.size() >= 22 &&
      record.substr(14, 8) == "NONENONE") {
    const std::string name = trimmed(record.substr(4, 8));
    return "it is the record modconv writes for a variable that is in no row (" + name +
           "); no MPS reader takes it: use " + name + " in a row, or leave it out of the model";
  }
  if (message.find("'************'") != std::string::npos) {
    return "it is a RANGES record whose range did not fit 12 columns, written as asterisks by "
           "modconv; bring the row's two limits closer together";
  }
  const std::size_t quote = message.find("cannot convert '");
  if (quote != std::string::npos) {
    const std::string number = message.substr(quote + 16, message.find('\'', quote + 16) - (quote + 16));
    if (std::count(number.begin(), number.end(), '.') > 1)
      return "a number with more than one point, which modconv copies as the model writes it; correct it in "
             "the model";
  }
  return "";
}

std::string refusal_text(const std::string& path, Format format, const std::string& said) {
  std::string text = "cannot read '" + path + "' as a " + std::string(format_name(format)) + " file:";
  std::vector<std::string> shown;
  std::optional<long> line;
  std::string error;
  for (const std::string& l : lines_of(said)) {
    const std::optional<long> n = message_line(l, path);
    if (n || l.starts_with("Unable to open")) shown.push_back(l);
    if (n && !line && l.find(": warning: ") == std::string::npos) {
      line = n;
      error = l;
    }
  }
  if (shown.empty()) {
    for (const std::string& l : lines_of(said)) {
      if (!l.starts_with("Reading problem data")) shown.push_back(l);
    }
  }
  for (const std::string& l : shown) text += "\n  " + l;
  if (line) {
    if (const std::optional<std::string> record = file_line(path, *line, 80)) {
      text += "\n  line " + std::to_string(*line) + " reads '" + *record + "'";
      const std::string reason = converter_record_reason(error, *record);
      if (!reason.empty()) text += ":\n  " + reason;
    }
  }
  return text;
}

Bounds bounds_of(int type, double lo, double up) {
  switch (type) {
    case GLP_FR: return {BoundKind::kFree, 0.0, 0.0};
    case GLP_LO: return {BoundKind::kLower, lo, 0.0};
    case GLP_UP: return {BoundKind::kUpper, 0.0, up};
    case GLP_DB: return {BoundKind::kDouble, lo, up};
    default: return {BoundKind::kFixed, lo, lo};
  }
}

std::string text_or_empty(const char* s) { return s == nullptr ? std::string() : std::string(s); }

Model model_of(glp_prob* P) {
  Model m;
  m.name = text_or_empty(glp_get_prob_name(P));
  m.objective = text_or_empty(glp_get_obj_name(P));
  m.maximise = glp_get_obj_dir(P) == GLP_MAX;
  m.constant = glp_get_obj_coef(P, 0);
  const int rows = glp_get_num_rows(P);
  const int cols = glp_get_num_cols(P);
  m.rows.resize(static_cast<std::size_t>(rows));
  for (int i = 1; i <= rows; ++i) {
    ModelRow& r = m.rows[static_cast<std::size_t>(i - 1)];
    r.name = text_or_empty(glp_get_row_name(P, i));
    r.bounds = bounds_of(glp_get_row_type(P, i), glp_get_row_lb(P, i), glp_get_row_ub(P, i));
  }
  m.columns.resize(static_cast<std::size_t>(cols));
  std::vector<int> ind(static_cast<std::size_t>(rows) + 1);
  std::vector<double> val(static_cast<std::size_t>(rows) + 1);
  for (int j = 1; j <= cols; ++j) {
    ModelColumn& c = m.columns[static_cast<std::size_t>(j - 1)];
    c.name = text_or_empty(glp_get_col_name(P, j));
    c.bounds = bounds_of(glp_get_col_type(P, j), glp_get_col_lb(P, j), glp_get_col_ub(P, j));
    c.integer = glp_get_col_kind(P, j) != GLP_CV;
    c.cost = glp_get_obj_coef(P, j);
    const int len = glp_get_mat_col(P, j, ind.data(), val.data());
    for (int k = 1; k <= len; ++k) {
      const double v = val[static_cast<std::size_t>(k)];
      if (v != 0.0) c.entries.push_back({ind[static_cast<std::size_t>(k)] - 1, v});
    }
  }
  return m;
}

}  // namespace

std::string_view format_name(Format format) {
  switch (format) {
    case Format::kFixedMps: return "fixed MPS";
    case Format::kFreeMps: return "free MPS";
    case Format::kCplexLp: return "CPLEX LP";
  }
  return "";
}

Model read_model(const std::string& path, Format format) {
  Problem P;
  std::string said;
  int status = 0;
  {
    CaughtOutput caught;
    if (format == Format::kCplexLp) {
      status = glp_read_lp(P.get(), nullptr, path.c_str());
    } else {
      status = glp_read_mps(P.get(), format == Format::kFixedMps ? GLP_MPS_DECK : GLP_MPS_FILE, nullptr,
                            path.c_str());
    }
    said = caught.text();
  }
  if (status != 0) refuse(refusal_text(path, format, said));
  Model m = model_of(P.get());
  for (const std::string& l : lines_of(said)) {
    if (l.find(": warning: ") != std::string::npos) m.reader_notes.push_back(l);
    // The MPS reader removes every free row, the objective's own included:
    // more than one means further free rows that no one will see.
    const std::size_t at = l.find(" free rows were removed");
    if (at != std::string::npos && format != Format::kCplexLp) {
      const std::string count = l.substr(0, at);
      m.reader_notes.push_back("the file has " + count + " free rows: the first (" + m.objective +
                               ") is the objective, the others are left out");
    }
  }
  return m;
}

}  // namespace lp2tab
