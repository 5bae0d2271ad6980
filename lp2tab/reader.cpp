// lp2tab: the reader, over GLPK's glp_read_mps and glp_read_lp.
#include "lp2tab/reader.hpp"

#include <glpk.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "lp2tab/failure.hpp"
#include "lp2tab/file_again.hpp"
#include "lp2tab/mps_fields.hpp"
#include "lp2tab/read_refusal.hpp"
#include "lp2tab/start.hpp"
#include "lp2tab/texts.hpp"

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

// GLPK's problem object, deleted with its owner unless glp_free_env has
// freed it already (forget()).
class GlpkProblem {
 public:
  GlpkProblem() : P_(glp_create_prob()) {}
  ~GlpkProblem() {
    if (P_ != nullptr) glp_delete_prob(P_);
  }
  GlpkProblem(const GlpkProblem&) = delete;
  GlpkProblem& operator=(const GlpkProblem&) = delete;
  glp_prob* get() const { return P_; }
  void forget() { P_ = nullptr; }

 private:
  glp_prob* P_;
};

enum class ReadEnd {
  kRead,     // the model is in the problem object
  kRefused,  // the reader refused the file, with its messages
  kStopped,  // GLPK stopped on a check of its own; everything it held is freed
};

// Where GLPK's error hook returns to.
struct Escape {
  std::jmp_buf to;
};

void leave_glpk(void* info) { std::longjmp(static_cast<Escape*>(info)->to, 1); }

// A MathProg model's display and printf output: GLPK's translator writes
// it into a file of its own, read after the generation.
class DisplayFile {
 public:
  DisplayFile() {
    const char* tmp = std::getenv("TMPDIR");
    name_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/lp2tab-display.XXXXXX";
    const int fd = ::mkstemp(name_.data());
    if (fd < 0) refuse(lp2tab::text(Text::kNoTemporaryFile, {name_.substr(0, name_.rfind('/'))}));
    ::close(fd);
  }
  ~DisplayFile() { std::remove(name_.c_str()); }
  DisplayFile(const DisplayFile&) = delete;
  DisplayFile& operator=(const DisplayFile&) = delete;
  const char* name() const { return name_.c_str(); }
  std::string text() const {
    std::ifstream f(name_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }

 private:
  std::string name_;
};

// GLPK's MathProg translator, its steps as glpsol takes them: the model
// (passing over its data section when a data file is given), the data, the
// generation, the problem built; 0 when every step went through.
int translate(glp_prob* P, const char* path, const char* data, const char* display) {
  glp_tran* tran = glp_mpl_alloc_wksp();
  int status = glp_mpl_read_model(tran, path, data != nullptr ? 1 : 0);
  if (status == 0 && data != nullptr) status = glp_mpl_read_data(tran, data);
  if (status == 0) status = glp_mpl_generate(tran, display);
  if (status == 0) glp_mpl_build_prob(tran, P);
  glp_mpl_free_wksp(tran);
  return status;
}

// Runs the reader of `format` on P. When an input fails one of GLPK's own
// checks (two bound records of some types for one column fail an
// assertion), GLPK writes its message and calls the error hook, and would
// abort the process if the hook returned. The hook jumps back here instead
// and glp_free_env frees all GLPK holds, P included, the way GLPK's manual
// gives for leaving an error. Only GLPK's C frames lie between the setjmp
// and the longjmp, and nothing here has a destructor.
ReadEnd guarded_read(glp_prob* P, Format format, const char* path, const char* data, const char* display) {
  Escape escape;
  glp_error_hook(&leave_glpk, &escape);
  if (setjmp(escape.to) != 0) {
    glp_free_env();
    return ReadEnd::kStopped;
  }
  int status = 0;
  switch (format) {
    case Format::kFixedMps: status = glp_read_mps(P, GLP_MPS_DECK, nullptr, path); break;
    case Format::kFreeMps: status = glp_read_mps(P, GLP_MPS_FILE, nullptr, path); break;
    case Format::kCplexLp: status = glp_read_lp(P, nullptr, path); break;
    case Format::kMathProg: status = translate(P, path, data, display); break;
  }
  glp_error_hook(nullptr, nullptr);
  return status == 0 ? ReadEnd::kRead : ReadEnd::kRefused;
}

// The names of a fixed MPS file that hold a blank between other
// characters: GLPK's reader drops the blanks, so the legend spells them
// otherwise. One note for each, as the file first writes it.
std::vector<std::string> dropped_blank_notes(const std::string& path) {
  std::vector<std::string> notes;
  std::vector<std::string> seen;
  FileAgain f(path);
  std::string record;
  std::string section;
  while (f.next_line(record, 80)) {
    if (record.empty() || record[0] == '*') continue;
    if (record[0] != ' ') {
      section = record.substr(0, record.find(' '));
      continue;
    }
    // Each section's fields that name a row or a column.
    constexpr Text kRow = Text::kDroppedBlankRow;
    constexpr Text kColumn = Text::kDroppedBlankColumn;
    std::vector<std::pair<MpsField, Text>> names;
    if (section == "ROWS") names = {{kFirstName, kRow}};
    if (section == "COLUMNS") names = {{kFirstName, kColumn}, {kSecondName, kRow}, {kThirdName, kRow}};
    if (section == "RHS" || section == "RANGES") names = {{kSecondName, kRow}, {kThirdName, kRow}};
    if (section == "BOUNDS") names = {{kSecondName, kColumn}};
    for (const auto& [field, kind] : names) {
      std::string name = field_text(record, field);
      name.erase(name.find_last_not_of(' ') + 1);
      name.erase(0, name.find_first_not_of(' '));
      if (name.find(' ') == std::string::npos || std::find(seen.begin(), seen.end(), name) != seen.end())
        continue;
      seen.push_back(name);
      std::string joined = name;
      std::erase(joined, ' ');
      notes.push_back(text(kind, {visible(name), visible(joined)}));
    }
  }
  return notes;
}

// GLPK's translator puts the objective in the problem as its first row,
// free, besides its costs; MPS files name it once, as the objective alone.
void drop_objective_row(glp_prob* P) {
  const char* objective = glp_get_obj_name(P);
  const char* first = glp_get_num_rows(P) >= 1 ? glp_get_row_name(P, 1) : nullptr;
  if (objective == nullptr || first == nullptr || std::string_view(objective) != first ||
      glp_get_row_type(P, 1) != GLP_FR)
    return;
  const int rows[] = {0, 1};  // GLPK counts from 1
  glp_del_rows(P, 1, rows);
}

// The size of the conversion of P, counted on GLPK's own tables before
// anything is copied, so that a huge model is refused in the memory GLPK
// took to read it. The counts follow convert(): a free column makes two
// columns, a fixed one none, a column with two bounds an upper-bound row;
// a row makes one tableau row per limit, but none for a limit that 0
// satisfies where every coefficient belongs to a fixed column; each
// inequality its slack or surplus column.
ConvertedSize converted_size(glp_prob* P) {
  const int rows = glp_get_num_rows(P);
  const int cols = glp_get_num_cols(P);
  ConvertedSize size{.columns = 0, .rows = 0};
  std::vector<double> offset(static_cast<std::size_t>(cols) + 1, 0.0);
  std::vector<bool> fixed(static_cast<std::size_t>(cols) + 1, false);
  for (int j = 1; j <= cols; ++j) {
    const int type = glp_get_col_type(P, j);
    const auto at = static_cast<std::size_t>(j);
    offset[at] = type == GLP_UP ? glp_get_col_ub(P, j) : type == GLP_FR ? 0.0 : glp_get_col_lb(P, j);
    fixed[at] = type == GLP_FX;
    size.columns += type == GLP_FR ? 2 : type == GLP_FX ? 0 : 1;
    if (type == GLP_DB) size.rows += 1, size.columns += 1;
  }
  std::vector<int> ind(static_cast<std::size_t>(cols) + 1);
  std::vector<double> val(static_cast<std::size_t>(cols) + 1);
  for (int i = 1; i <= rows; ++i) {
    const int type = glp_get_row_type(P, i);
    if (type == GLP_FR) continue;
    const int len = glp_get_mat_row(P, i, ind.data(), val.data());
    // With every coefficient in fixed columns the row keeps no term, and
    // its right-hand side is the limit less their shifts, summed in column
    // order as convert() sums them.
    bool terms = false;
    std::vector<std::pair<int, double>> shifts;
    for (int k = 1; k <= len; ++k) {
      const int j = ind[static_cast<std::size_t>(k)];
      const double v = val[static_cast<std::size_t>(k)];
      if (v == 0.0) continue;
      if (!fixed[static_cast<std::size_t>(j)]) terms = true;
      shifts.emplace_back(j, v);
    }
    double shift = 0.0;
    if (!terms) {
      std::sort(shifts.begin(), shifts.end());
      for (const auto& [j, v] : shifts) shift += v * offset[static_cast<std::size_t>(j)];
    }
    auto limit = [&](Relation relation, double value) {
      if (terms || !zero_satisfies(relation, value - shift)) {
        size.rows += 1;
        if (relation != Relation::kEqual) size.columns += 1;
      }
    };
    switch (type) {
      case GLP_LO: limit(Relation::kGreaterEqual, glp_get_row_lb(P, i)); break;
      case GLP_UP: limit(Relation::kLessEqual, glp_get_row_ub(P, i)); break;
      case GLP_FX: limit(Relation::kEqual, glp_get_row_lb(P, i)); break;
      default:
        limit(Relation::kLessEqual, glp_get_row_ub(P, i));
        limit(Relation::kGreaterEqual, glp_get_row_lb(P, i));
        break;
    }
  }
  return size;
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
    case Format::kFixedMps: return text(Text::kFixedMps);
    case Format::kFreeMps: return text(Text::kFreeMps);
    case Format::kCplexLp: return "CPLEX LP";
    case Format::kMathProg: return "MathProg";
  }
  return "";
}

Model read_model(const ModelSource& source, std::ostream& display) {
  const std::string& path = source.path;
  const Format format = source.format;
  GlpkProblem P;
  std::string said;
  ReadEnd end = ReadEnd::kRead;
  {
    std::optional<DisplayFile> shown;
    if (format == Format::kMathProg) shown.emplace();
    CaughtOutput caught;
    end = guarded_read(P.get(), format, path.c_str(), source.data ? source.data->c_str() : nullptr,
                       shown ? shown->name() : nullptr);
    said = caught.text();
    if (shown) {
      // lp2tab's own lines begin on a line of their own.
      const std::string text = shown->text();
      display << text << (text.empty() || text.back() == '\n' ? "" : "\n") << std::flush;
    }
  }
  if (end == ReadEnd::kStopped) {
    P.forget();
    refuse(stopped_text(source, said));
  }
  if (end == ReadEnd::kRefused) refuse(refusal_text(source, said));
  if (format == Format::kMathProg) drop_objective_row(P.get());
  check_size(converted_size(P.get()));
  Model m = model_of(P.get());
  if (format == Format::kFixedMps) m.reader_notes = dropped_blank_notes(path);
  for (const std::string& l : lines_of(said)) {
    if (l.find(": warning: ") != std::string::npos) m.reader_notes.push_back(l);
    // The MPS reader removes every free row, the objective's own included:
    // more than one means further free rows that no one will see.
    const std::size_t at = l.find(" free rows were removed");
    if (at != std::string::npos && (format == Format::kFixedMps || format == Format::kFreeMps)) {
      const std::string count = l.substr(0, at);
      m.reader_notes.push_back(text(Text::kFreeRows, {count, m.objective}));
    }
  }
  return m;
}

}  // namespace lp2tab
