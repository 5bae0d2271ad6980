// tabsolve: the markup of the LaTeX document, standalone, with packages of
// texlive-latex-base only (geometry, amsmath). A tableau is one array, or,
// when it is too wide or too long for the page, several: columns go on in
// further arrays that repeat the row labels, rows in further arrays that
// repeat the column names.
#include <algorithm>
#include <string_view>

#include "tabsolve/documents/document.hpp"

namespace tabsolve {
namespace {

constexpr std::string_view kHead =
    "\\documentclass[11pt]{article}\n"
    "\\usepackage[a4paper,margin=2cm]{geometry}\n"
    "\\usepackage{amsmath}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\parskip}{0.5\\baselineskip}\n"
    "\\renewcommand{\\arraystretch}{1.5}\n"
    "\\pagestyle{plain}\n"
    "\\begin{document}\n"
    // Long linear forms and solutions break between their terms; ragged
    // lines keep them within the margins.
    "\\raggedright\n"
    "\\section*{tabsolve run}\n";

constexpr std::string_view kEnd = "\\end{document}\n";

// The room of an array on the page, in points: the text width of A4 with
// margins of 2 cm (17 cm) less a margin for the estimate's errors.
constexpr double kArrayWidth = 455.0;
// Widths in points at 11 pt: a digit, a minus sign, the separation of two
// columns (twice \arraycolsep), and a column of labels.
constexpr double kDigit = 5.5;
constexpr double kMinus = 8.6;
constexpr double kColumnSeparation = 10.0;
constexpr double kScript = 0.75;  // digits of \frac's parts and exponents
// Rows of one array: the page holds about 36 rows of fractions with the
// caption and the column names.
constexpr std::int32_t kRowsPerArray = 30;

void escaped(std::string& out, std::string_view s) {
  bool open_quote = true;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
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
      default: out += u < 0x20 || u >= 0x7f ? '?' : c;
    }
  }
}

void variable(std::string& out, std::int32_t column) {
  out += "x_{";
  out += std::to_string(column);
  out += '}';
}

// The decimal text as mantissa times a power of ten.
void decimal(std::string& out, const Entry& e) {
  const std::string s = decimal_text(e);
  if (s == "inf") {
    out += "\\infty";
    return;
  }
  if (s == "nan") {
    out += "\\mathrm{NaN}";
    return;
  }
  const std::size_t at = s.find('e');
  if (at == std::string::npos) {
    out += s;
    return;
  }
  out.append(s, 0, at);
  out += "\\cdot 10^{";
  std::size_t k = at + 1;
  if (s[k] == '-') out += '-';
  if (s[k] == '-' || s[k] == '+') ++k;
  while (k + 1 < s.size() && s[k] == '0') ++k;
  out.append(s, k);
  out += '}';
}

void magnitude(std::string& out, const Entry& e) {
  if (e.decimal) {
    decimal(out, e);
  } else if (e.DEN == 1) {
    out += std::to_string(e.NUM);
  } else {
    out += "\\frac{";
    out += std::to_string(e.NUM);
    out += "}{";
    out += std::to_string(e.DEN);
    out += '}';
  }
}

void number(std::string& out, const Entry& e) {
  if (e.negative) out += '-';
  magnitude(out, e);
}

// The estimated width of an entry in points.
double width(const Entry& e) {
  double w = e.negative ? kMinus : 0.0;
  if (e.decimal) {
    const std::string s = decimal_text(e);
    const std::size_t at = s.find('e');
    if (at == std::string::npos) return w + kDigit * static_cast<double>(s.size());
    // mantissa, the dot and 10, the exponent in script size
    return w + kDigit * (static_cast<double>(at) + 3.0 + kScript * static_cast<double>(s.size() - at));
  }
  const auto digits = [](std::int64_t v) { return static_cast<double>(std::to_string(v).size()); };
  if (e.DEN == 1) return w + kDigit * digits(e.NUM);
  return w + kDigit * kScript * std::max(digits(e.NUM), digits(e.DEN)) + 2.0;
}

void pieces(std::string& out, const Pieces& p) {
  for (const Piece& piece : p) {
    switch (piece.kind) {
      case Piece::Kind::kText: escaped(out, piece.text); break;
      case Piece::Kind::kVariable:
        out += '$';
        variable(out, piece.column);
        out += '$';
        break;
      case Piece::Kind::kNumber:
        out += '$';
        number(out, piece.entry);
        out += '$';
        break;
      case Piece::Kind::kObjective: out += "$z$"; break;
    }
  }
}

// A linear form in running math, so that a long one breaks after a sign.
void terms(std::string& out, const Terms& t) {
  if (t.empty()) out += '0';
  for (std::size_t k = 0; k < t.size(); ++k) {
    const Entry& c = t[k].coefficient;
    if (k > 0) out += c.negative ? " - " : " + ";
    if (k == 0 && c.negative) out += '-';
    if (!c.one()) {
      magnitude(out, c);
      out += ' ';
    }
    variable(out, t[k].column);
  }
}

// The estimated width of the label column and of each column of t.
std::vector<double> column_widths(const TableauModel& t, double& label) {
  label = kColumnSeparation + kMinus + kDigit;  // "-z"
  for (std::int32_t I = 1; I <= t.M; ++I) {
    const double w =
        kColumnSeparation +
        kDigit * (1.0 +
                  kScript * static_cast<double>(std::to_string(t.basis[static_cast<std::size_t>(I)]).size()));
    label = std::max(label, w);
  }
  std::vector<double> widths(static_cast<std::size_t>(t.N) + 1, 0.0);
  for (std::int32_t J = 0; J <= t.N; ++J) {
    double w = J == 0 ? 0.0 : kDigit * (1.0 + kScript * static_cast<double>(std::to_string(J).size()));
    for (std::int32_t I = 0; I <= t.M; ++I) w = std::max(w, width(t.at(I, J)) + (t.pivot(I, J) ? 7.0 : 0.0));
    widths[static_cast<std::size_t>(J)] = w + kColumnSeparation;
  }
  return widths;
}

class LatexMarkup final : public Markup {
 public:
  void begin(std::string& out) override { out += kHead; }
  void end(std::string& out) override { out += kEnd; }

  void heading(std::string& out, const Pieces& text) override {
    out += "\\subsection*{";
    pieces(out, text);
    out += "}\n";
  }

  void paragraph(std::string& out, const Pieces& text) override {
    pieces(out, text);
    out += "\n\n";
  }

  void equations(std::string& out, const std::vector<Equation>& lines) override {
    // Each equation a paragraph of its own in running math: a long one
    // breaks across lines where a display could not.
    out += "\\begin{list}{}{\\setlength{\\leftmargin}{2em}\\setlength{\\itemsep}{0pt}}\n";
    for (const Equation& e : lines) {
      out += "\\item $";
      if (e.kind == Equation::Kind::kObjective) {
        out += "z = ";
        terms(out, e.terms);
      } else {
        terms(out, e.terms);
        out += e.kind == Equation::Kind::kEqual ? " = " : " \\geq ";
        number(out, e.rhs);
      }
      out += "$\n";
    }
    out += "\\end{list}\n";
  }

  void tableau(std::string& out, const TableauModel& t) override {
    out += "\\paragraph{";
    pieces(out, t.caption);
    out += "}\n";
    double label = 0.0;
    const std::vector<double> widths = column_widths(t, label);
    // Columns 0..N cut into pieces that fit the width, the right-hand side
    // in the first.
    std::vector<std::pair<std::int32_t, std::int32_t>> pieces_of_columns;
    std::int32_t from = 0;
    while (from <= t.N) {
      double used = label + widths[static_cast<std::size_t>(from)];
      std::int32_t to = from;
      while (to < t.N && used + widths[static_cast<std::size_t>(to + 1)] <= kArrayWidth) {
        ++to;
        used += widths[static_cast<std::size_t>(to)];
      }
      pieces_of_columns.emplace_back(from, to);
      from = to + 1;
    }
    for (const auto& [first, last] : pieces_of_columns) {
      for (std::int32_t top = 0; top <= t.M; top += kRowsPerArray) {
        array(out, t, first, last, top, std::min(t.M, top + kRowsPerArray - 1));
      }
    }
  }

  void solution(std::string& out, const Solution& s) override {
    out += "$z = ";
    number(out, s.z);
    out += '$';
    for (std::size_t k = 0; k < s.values.size(); ++k) {
      out += ", $";
      variable(out, static_cast<std::int32_t>(k + 1));
      out += " = ";
      number(out, s.values[k]);
      out += '$';
    }
    out += "\n\n";
  }

 private:
  // One array: rows top..bottom, columns first..last, with the column names.
  static void array(std::string& out, const TableauModel& t, std::int32_t first, std::int32_t last,
                    std::int32_t top, std::int32_t bottom) {
    out += "\\[\n\\begin{array}{r|";
    for (std::int32_t J = first; J <= last; ++J) out += J == 0 ? "r|" : "r";
    out += "}\n";
    for (std::int32_t J = first; J <= last; ++J) {
      out += " & ";
      if (J > 0) variable(out, J);
    }
    out += " \\\\\n\\hline\n";
    for (std::int32_t I = top; I <= bottom; ++I) {
      if (I == 0) {
        out += "-z";
      } else {
        variable(out, t.basis[static_cast<std::size_t>(I)]);
      }
      for (std::int32_t J = first; J <= last; ++J) {
        out += " & ";
        if (t.pivot(I, J)) {
          out += "\\boxed{\\textstyle ";  // \boxed sets its content in display style
          number(out, t.at(I, J));
          out += '}';
        } else {
          number(out, t.at(I, J));
        }
      }
      out += " \\\\\n";
      if (I == 0 && bottom > 0) out += "\\hline\n";
    }
    out += "\\end{array}\n\\]\n";
  }
};

}  // namespace

std::unique_ptr<Markup> latex_markup() { return std::make_unique<LatexMarkup>(); }

}  // namespace tabsolve
