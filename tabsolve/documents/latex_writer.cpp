// tabsolve: the markup of the LaTeX document, standalone, with packages of
// texlive-latex-base only (geometry, amsmath, array). A tableau is one
// array, or, when it is too wide or too long for the page, several: columns
// go on in further arrays that repeat the row labels, rows in further
// arrays that repeat the column names. The tableaux of one run of the
// simplex procedure share their column widths, so that they line up.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "tabsolve/documents/document.hpp"
#include "tabsolve/documents/names.hpp"

namespace tabsolve {
namespace {

constexpr std::string_view kPreamble =
    "\\documentclass[11pt]{article}\n"
    "\\usepackage[a4paper,margin=2cm]{geometry}\n"
    "\\usepackage{amsmath}\n"
    "\\usepackage{array}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\parskip}{0.5\\baselineskip}\n"
    "\\renewcommand{\\arraystretch}{2.1}\n"
    "\\pagestyle{plain}\n"
    "\\begin{document}\n"
    // Long linear forms and solutions break between their terms; ragged
    // lines keep them within the margins.
    "\\raggedright\n";

// The room of an array on the page, in points: the text width of A4 with
// margins of 2 cm (17 cm) less a margin for the estimate's errors.
constexpr double kArrayWidth = 440.0;
// Widths in points at 11 pt; fractions are set as \dfrac, full size.
constexpr WidthMetrics kMetrics{
    .digit = 5.5,
    .minus = 8.6,
    .approx = 11.5,
    .fraction_extra = 2.4,
    .fraction_digit = 5.5,
    .stacked_fraction = true,
    .power_extra = 18.0,
    .exponent_digit = 4.2,
    .column_separation = 10.0,
    .pivot_extra = 7.0,
};
// The narrowest variable column: -22/7 as \dfrac, and the separation.
constexpr double kNarrowestColumn = 22.0 + 10.0;
// The width of the estimates' errors that a fixed column keeps free.
constexpr double kSlack = 1.1;
// The column names in text, 5.4 points a letter ("value" and "basis" 27):
// their words are the document's language's.
constexpr double kHeadingLetter = 5.4;
double heading_width(std::string_view name) { return kHeadingLetter * static_cast<double>(name.size()); }
// Rows of one array: the page holds about 26 rows of \dfrac with the
// caption and the column names.
constexpr std::int32_t kRowsPerArray = 22;

// `open_quote`: whether the next '"' opens a quotation, kept over the
// pieces of a paragraph.
// The letters and marks beyond ASCII of the documents' texts (the Italian
// accents), as LaTeX writes them without a package for the input's coding.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kBeyondAscii{{
    {"à", "\\`a"},
    {"è", "\\`e"},
    {"é", "\\'e"},
    {"ì", "\\`\\i{}"},
    {"ò", "\\`o"},
    {"ù", "\\`u"},
    {"È", "\\`E"},
    {"…", "\\ldots{}"},
}};

// The LaTeX of the character that begins `s`, beyond ASCII, and its
// length in bytes; "?" and 1 for one the texts do not use.
std::pair<std::string_view, std::size_t> beyond_ascii(std::string_view s) {
  for (const auto& [utf8, latex] : kBeyondAscii) {
    if (s.starts_with(utf8)) return {latex, utf8.size()};
  }
  return {"?", 1};
}

void escaped(std::string& out, std::string_view s, bool& open_quote) {
  for (std::size_t k = 0; k < s.size(); ++k) {
    const char c = s[k];
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      const auto [latex, length] = beyond_ascii(s.substr(k));
      out += latex;
      k += length - 1;
      continue;
    }
    switch (c) {
      case '\\': out += "\\textbackslash{}"; break;
      case '{':
      case '}':
      case '$':
      case '&':
      case '#':
      case '%':
      case '_':
        out += '\\';
        out += c;
        break;
      case '^': out += "\\textasciicircum{}"; break;
      case '~': out += "\\textasciitilde{}"; break;
      case '<': out += "\\textless{}"; break;
      case '>': out += "\\textgreater{}"; break;
      case '|': out += "\\textbar{}"; break;
      case '"':
        out += open_quote ? "``" : "''";
        open_quote = !open_quote;
        break;
      default: out += u < 0x20 || u == 0x7f ? '?' : c;
    }
  }
}

// A variable by the model's name, where the names file gives one (in text
// italics, in math as in running text).
void variable(std::string& out, std::int32_t column, const ModelNames& names) {
  if (const std::string& name = names.variable(column); !name.empty()) {
    out += "\\,\\textit{";
    bool open_quote = true;
    escaped(out, name, open_quote);
    out += '}';
    return;
  }
  out += "x_{";
  out += std::to_string(column);
  out += '}';
}

// The number without its sign; `display` sets a fraction as \dfrac.
void magnitude(std::string& out, const NumberText& n, bool display) {
  switch (n.form) {
    case NumberText::Form::kWhole:
    case NumberText::Form::kDecimal: out += n.digits; break;
    case NumberText::Form::kFraction:
      out += display ? "\\dfrac{" : "\\frac{";
      out += n.digits;
      out += "}{";
      out += n.denominator;
      out += '}';
      break;
    case NumberText::Form::kPower:
      out += n.digits;
      out += " \\cdot 10^{";
      out += std::to_string(n.exponent);
      out += '}';
      break;
    case NumberText::Form::kInfinity: out += "\\infty"; break;
    case NumberText::Form::kNotANumber: out += "\\mathrm{NaN}"; break;
  }
}

void number(std::string& out, const Entry& e, bool display = false, bool with_sign = true) {
  const NumberText n = number_text(e);
  if (n.rounded) out += "\\approx ";
  if (with_sign && n.negative) out += '-';
  magnitude(out, n, display);
}

// Pieces in math mode (`math`) or in running text, where each formula
// piece is math of its own.
// A text of its own, without quotation marks.
void escaped(std::string& out, std::string_view s) {
  bool open_quote = true;
  escaped(out, s, open_quote);
}

void pieces(std::string& out, const Pieces& p, bool math, const ModelNames& names) {
  const char* open = math ? "" : "$";
  bool open_quote = true;
  for (const Piece& piece : p) {
    switch (piece.kind) {
      case Piece::Kind::kText:
        if (math) out += "\\text{";
        escaped(out, piece.text, open_quote);
        if (math) out += '}';
        break;
      case Piece::Kind::kVariable:
        out += open;
        variable(out, piece.column, names);
        out += open;
        break;
      case Piece::Kind::kNumber:
        out += open;
        number(out, piece.entry);
        out += open;
        break;
      case Piece::Kind::kObjective:
        out += open;
        out += 'z';
        out += open;
        break;
      case Piece::Kind::kPlus: out += " + "; break;
      case Piece::Kind::kMinus: out += " - "; break;
      case Piece::Kind::kNegate: out += '-'; break;
      case Piece::Kind::kEquals: out += " = "; break;
      case Piece::Kind::kAtLeast: out += " \\geq "; break;
      case Piece::Kind::kCoefficient:
        number(out, piece.entry, false, false);
        out += ' ';
        break;
    }
  }
}

std::string points(double w) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1fpt", w);
  return buffer;
}

class LatexMarkup final : public Markup {
 public:
  void begin(std::string& out, const DocumentTexts& texts, const ModelNames& names) override {
    T_ = &texts;
    names_ = &names;
    const std::string_view title = names.title.empty() ? texts.title : std::string_view(names.title);
    out += kPreamble;
    out += "\\section*{";
    escaped(out, title);
    out += "}\n";
  }
  void end(std::string& out, const std::vector<ContentsPart>&) override { out += "\\end{document}\n"; }

  void heading(std::string& out, const Pieces& text, const std::string&) override {
    out += "\\subsection*{";
    pieces(out, text, false, *names_);
    out += "}\n";
  }

  void paragraph(std::string& out, const Pieces& text) override {
    pieces(out, text, false, *names_);
    out += "\n\n";
  }

  void equations(std::string& out, const std::vector<Equation>& lines) override {
    // Each equation a paragraph of its own in running math: a long one
    // breaks across lines where a display could not.
    out += "\\begin{list}{}{\\setlength{\\leftmargin}{2em}\\setlength{\\itemsep}{0pt}}\n";
    for (const Equation& e : lines) {
      out += "\\item ";
      if (e.number > 0) {
        out += '(';
        const std::string& name = names_->row(e.number);
        if (name.empty()) {
          out += std::to_string(e.number);
        } else {
          escaped(out, name);
        }
        out += ")\\quad ";
      }
      out += '$';
      pieces(out, equation_pieces(e), true, *names_);
      out += "$\n";
    }
    out += "\\end{list}\n";
  }

  void run_started() override {
    run_label_ = 0.0;
    run_value_ = 0.0;
    run_variable_ = kNarrowestColumn;
  }

  void tableau(std::string& out, const TableauModel& t) override {
    out += "\\paragraph{";
    pieces(out, t.caption, false, *names_);
    out += "}\n";
    // One width for the value column and one for every variable column in
    // a run: the widest entry so far, at least that of a two-digit
    // fraction with its sign, so that a run's tableaux line up until an
    // entry needs more.
    double label = 0.0;
    // (The entries alone: a column whose model name is wider takes its
    // own width.)
    const std::vector<double> own =
        column_widths(t, kMetrics, heading_width(T_->column_value), kNoNames, label);
    for (std::int32_t I = 1; I <= t.M; ++I) {
      const double name = name_width(t.basis[static_cast<std::size_t>(I)], kMetrics, *names_);
      label = std::max(label, name + kMetrics.column_separation);
    }
    run_label_ = std::max({run_label_, label, heading_width(T_->column_basis) + kMetrics.column_separation});
    for (std::size_t J = 0; J < own.size(); ++J)
      (J == 0 ? run_value_ : run_variable_) = std::max(J == 0 ? run_value_ : run_variable_, own[J]);
    std::vector<double> widths(own.size(), run_variable_);
    if (!widths.empty()) widths[0] = run_value_;
    for (std::size_t J = 1; J < widths.size(); ++J) {
      const double name =
          name_width(static_cast<std::int32_t>(J), kMetrics, *names_) + kMetrics.column_separation;
      widths[J] = std::max(widths[J], name);
    }
    std::vector<ColumnPiece> pieces_of_columns = column_pieces(widths, run_label_, kArrayWidth);
    // No column at all (N < 0): the labels alone, as the console shows them.
    if (pieces_of_columns.empty()) pieces_of_columns.push_back({0, -1});
    for (const ColumnPiece& p : pieces_of_columns) {
      for (std::int32_t top = 0; top < t.rows(); top += kRowsPerArray) {
        array(out, t, widths, p, top, std::min(t.M, top + kRowsPerArray - 1));
      }
    }
  }

  void solution(std::string& out, const Solution& s) override {
    out += "$z = ";
    number(out, s.z);
    out += '$';
    for (std::size_t k = 0; k < s.values.size(); ++k) {
      out += ", $";
      variable(out, static_cast<std::int32_t>(k + 1), *names_);
      out += " = ";
      number(out, s.values[k]);
      out += '$';
    }
    out += "\n\n";
  }

 private:
  // One array: rows top..bottom, the columns of piece p, with the headings.
  // Each column has its width of the run, its entries set to the right.
  void array(std::string& out, const TableauModel& t, const std::vector<double>& widths, const ColumnPiece& p,
             std::int32_t top, std::int32_t bottom) const {
    const auto column = [&](double w) {
      return "w{r}{" + points((w - kMetrics.column_separation) * kSlack) + "}";
    };
    out += "\\[\n\\begin{array}{" + column(run_label_) + "|";
    for (std::int32_t J = p.first; J <= p.last; ++J) {
      out += column(widths[static_cast<std::size_t>(J)]);
      if (J == 0) out += '|';
    }
    out += "}\n\\text{";
    escaped(out, T_->column_basis);
    out += '}';
    for (std::int32_t J = p.first; J <= p.last; ++J) {
      out += " & ";
      if (J == 0) {
        out += "\\text{";
        escaped(out, T_->column_value);
        out += '}';
      } else {
        variable(out, J, *names_);
        if (t.artificial(J)) {
          out += "^{\\mathrm{";
          escaped(out, T_->artificial_mark);
          out += "}}";
        }
      }
    }
    out += " \\\\\n\\hline\n";
    for (std::int32_t I = top; I <= bottom; ++I) {
      if (I == 0) {
        out += "-z";
      } else {
        variable(out, t.basis[static_cast<std::size_t>(I)], *names_);
      }
      for (std::int32_t J = p.first; J <= p.last; ++J) {
        out += " & ";
        if (t.pivot(I, J)) {
          out += "\\boxed{";
          number(out, t.at(I, J), true);
          out += '}';
        } else {
          number(out, t.at(I, J), true);
        }
      }
      out += " \\\\\n";
      if (I == 0 && bottom > 0) out += "\\hline\n";
    }
    out += "\\end{array}\n\\]\n";
  }

  const DocumentTexts* T_ = &kEnglish;
  const ModelNames* names_ = nullptr;
  double run_label_ = 0.0;
  double run_value_ = 0.0;
  double run_variable_ = kNarrowestColumn;
};

}  // namespace

std::unique_ptr<Markup> latex_markup() { return std::make_unique<LatexMarkup>(); }

}  // namespace tabsolve
