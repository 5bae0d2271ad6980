// tabsolve: the markup of the HTML document, one self-contained file: the
// style inline in its head, no scripts, nothing fetched. The text keeps a
// reading width; a tableau takes the window's width and scrolls within the
// window, its header row and basis column staying in view. The contents,
// written last, are shown first. On paper a tableau wider than the page is
// printed in pieces of columns, each repeating the basis column.
#include <string_view>

#include "tabsolve/documents/document.hpp"
#include "tabsolve/documents/names.hpp"

namespace tabsolve {
namespace {

// The class names here must match those written by the markup methods below. The flex column with
// `order` -2 for h1 and -1 for nav is what lifts the contents above the body although they come
// last in the file. The corner cell sticks in both directions and needs the higher z-index to stay
// over the header row and the basis column. In print the body returns to block layout, and a split
// figure swaps its `.wide` table for the `.print` pieces.
constexpr std::string_view kStyle =
    "<style>\n"
    "body { font-family: Georgia, 'DejaVu Serif', serif; line-height: 1.45; margin: 0;"
    " padding: 0.5em 1em 2em; color: #111; background: #fff; display: flex; flex-direction: column; }\n"
    "body > * { box-sizing: border-box; max-width: 52rem; }\n"
    "body > figure { max-width: none; margin: 0.6em 0 0.4em; }\n"
    "h1 { font-size: 1.5em; order: -2; }\n"
    "h2 { font-size: 1.2em; margin-top: 1.6em; border-bottom: 1px solid #999; }\n"
    "nav { order: -1; }\n"
    "nav ul { padding-left: 1.2em; }\n"
    "var { font-style: italic; }\n"
    ".eq { margin: 0.3em 0; padding-left: 2em; }\n"
    ".eq .number { float: right; }\n"
    "figcaption { font-weight: bold; padding-bottom: 0.2em; }\n"
    ".wide { overflow: auto; max-height: 85vh; }\n"
    "table.tableau { border-collapse: separate; border-spacing: 0; font-variant-numeric: tabular-nums; }\n"
    "table.tableau th, table.tableau td { padding: 0.15em 0.55em; text-align: right; white-space: nowrap;"
    " background: #fff; }\n"
    "table.tableau thead th { position: sticky; top: 0; z-index: 1; border-bottom: 1px solid #111;"
    " font-weight: normal; }\n"
    "table.tableau th.artificial { background: #eee; }\n"
    "table.tableau tbody th, table.tableau thead th:first-child { position: sticky; left: 0; text-align: "
    "left;"
    " font-weight: normal; border-right: 1px solid #111; }\n"
    "table.tableau thead th:first-child { z-index: 2; }\n"
    "table.tableau td { min-width: 2.2em; }\n"
    "table.tableau td.rhs { border-right: 1px solid #111; }\n"
    "table.tableau tr.z th, table.tableau tr.z td { border-bottom: 1px solid #111; }\n"
    "table.tableau td.pivot { outline: 2px solid #b00; outline-offset: -2px; background: #fde9a8;"
    " font-weight: bold; }\n"
    ".solution span { white-space: nowrap; }\n"
    ".print { display: none; }\n"
    "@media print { body { display: block; } nav { display: none; } .wide { overflow: visible; max-height: "
    "none; }"
    " table.tableau { font-size: 9pt; } table.tableau th { position: static; }"
    " figure.split .wide { display: none; } .print { display: block; }"
    " .print table.tableau { break-inside: avoid; margin-bottom: 0.6em; } }\n"
    "</style>\n";

// The estimated widths in em of a tableau's parts at the size it is
// printed in, and the room a printed table has on an A4 page.
constexpr WidthMetrics kMetrics{
    .digit = 0.5,
    .minus = 0.6,
    .approx = 0.8,
    .fraction_extra = 0.35,
    .fraction_digit = 0.5,
    .stacked_fraction = false,
    .power_extra = 1.9,
    .exponent_digit = 0.4,
    .column_separation = 1.1,
    .pivot_extra = 0.3,
};
// In em of the 9pt that the print style gives tables: 58 em are 522pt, within the 595pt width of
// an A4 page. A change of that font size calls for a change here.
constexpr double kPrintRoom = 58.0;
// The value column's name, 0.52 em a letter ("value" 2.6): its word is the
// document's language's.
constexpr double kHeadingLetter = 0.52;

// Covers element text as well as double-quoted attributes. Working byte by byte is fine for UTF-8,
// since the four characters are ASCII and do not occur inside a multi-byte sequence. "a<b" becomes
// "a&lt;b".
void escaped(std::string& out, std::string_view s) {
  for (const char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// A variable by the model's name, where the names file gives one.
void variable(std::string& out, std::int32_t column, const ModelNames& names) {
  // An empty name means the model gives none, and the variable falls back to x with its column as
  // subscript.
  if (const std::string& name = names.variable(column); !name.empty()) {
    out += "<var>";
    escaped(out, name);
    out += "</var>";
    return;
  }
  out += "<var>x</var><sub>";
  out += std::to_string(column);
  out += "</sub>";
}

// The number without its sign.
void magnitude(std::string& out, const NumberText& n) {
  // The sign is left to the caller, because a coefficient's sign is written as an operator between
  // terms.
  switch (n.form) {
    case NumberText::Form::kWhole:
    case NumberText::Form::kDecimal: out += n.digits; break;
    case NumberText::Form::kFraction:
      out += n.digits;
      out += '/';
      out += n.denominator;
      break;
    case NumberText::Form::kPower:
      out += n.digits;
      out += "&#8239;&middot;&#8239;10<sup>";
      // The exponent's sign is written apart so that it is a true minus and not the hyphen of
      // std::to_string: -7 gives "&minus;7" in the superscript.
      if (n.exponent < 0) out += "&minus;";
      out += std::to_string(n.exponent < 0 ? -n.exponent : n.exponent);
      out += "</sup>";
      break;
    case NumberText::Form::kInfinity: out += "&infin;"; break;
    case NumberText::Form::kNotANumber: out += "NaN"; break;
  }
}

// A rounded number says so, and holds its exact value in its title.
void number(std::string& out, const Entry& e, bool with_sign = true) {
  const NumberText n = number_text(e);
  // For a value of -0.4295783 shown to six digits, the title holds "-0.4295783" and the text reads
  // ≈ −0.429578. The title takes a plain hyphen so that it can be copied as a number; the visible
  // sign below is the typographic minus.
  if (n.rounded) {
    out += "<span title=\"";
    if (with_sign && n.negative) out += '-';
    out += n.exact;
    out += "\">&asymp;&#8239;";
  }
  if (with_sign && n.negative) out += "&minus;";
  magnitude(out, n);
  if (n.rounded) out += "</span>";
}

// Binary operators bring their own spaces, while kNegate has none and sits tight against the first
// term. The form -2x1 + x3 = 4 arrives as kNegate, kCoefficient 2, kVariable 1, kPlus, kVariable
// 3, kEquals, kNumber 4.
void pieces(std::string& out, const Pieces& p, const ModelNames& names) {
  for (const Piece& piece : p) {
    switch (piece.kind) {
      case Piece::Kind::kText: escaped(out, piece.text); break;
      case Piece::Kind::kVariable: variable(out, piece.column, names); break;
      case Piece::Kind::kNumber: number(out, piece.entry); break;
      case Piece::Kind::kObjective: out += "<var>z</var>"; break;
      case Piece::Kind::kPlus: out += " + "; break;
      case Piece::Kind::kMinus: out += " &minus; "; break;
      case Piece::Kind::kNegate: out += "&minus;"; break;
      case Piece::Kind::kEquals: out += " = "; break;
      case Piece::Kind::kAtLeast: out += " &ge; "; break;
      case Piece::Kind::kCoefficient:
        // The sign is already out, from the kPlus, kMinus or kNegate piece before; writing it here
        // too would double it.
        number(out, piece.entry, false);
        out += "&#8239;";  // a narrow space between the coefficient and its variable
        break;
    }
  }
}

// Holds no text of its own: each method appends to the caller's string, so the document is well
// formed only if begin() comes first and end() last. run_started() is not overridden, since HTML
// tables share no layout between them.
class HtmlMarkup final : public Markup {
 public:
  // Keeps pointers to `texts` and `names`, not copies, so both must live until end() has returned.
  void begin(std::string& out, const DocumentTexts& texts, const ModelNames& names) override {
    T_ = &texts;
    names_ = &names;
    // The model's title wins over the general one; the result serves both the title element and
    // the h1.
    const std::string_view title = names.title.empty() ? texts.title : std::string_view(names.title);
    out += "<!DOCTYPE html>\n<html lang=\"";
    out += texts.language;
    out +=
        "\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    escaped(out, title);
    out += "</title>\n";
    out += kStyle;
    out += "</head>\n<body>\n<h1>";
    escaped(out, title);
    out += "</h1>\n";
  }

  // Runs last because the parts and their tableaux are known only when the run is over. The links
  // lead to the ids that heading() and tableau() wrote from the same anchors. A part holding
  // tableaux 3 and 4 reads as its heading, a colon, and the links 3 and 4.
  void end(std::string& out, const std::vector<ContentsPart>& contents) override {
    out += "<nav>\n<h2>";
    escaped(out, T_->contents);
    out += "</h2>\n<ul>\n";
    for (const ContentsPart& part : contents) {
      out += "<li><a href=\"#" + part.anchor + "\">";
      pieces(out, part.heading, *names_);
      out += "</a>";
      if (!part.tableaux.empty()) out += ":";
      // The bound name `number` hides the function number() inside this loop; here it is the
      // tableau's plain integer.
      for (const auto& [number, anchor] : part.tableaux)
        out += " <a href=\"#" + anchor + "\">" + std::to_string(number) + "</a>";
      out += "</li>\n";
    }
    out += "</ul>\n</nav>\n</body>\n</html>\n";
  }

  void heading(std::string& out, const Pieces& text, const std::string& anchor) override {
    out += "<h2 id=\"" + anchor + "\">";
    pieces(out, text, *names_);
    out += "</h2>\n";
  }

  void paragraph(std::string& out, const Pieces& text) override {
    out += "<p>";
    pieces(out, text, *names_);
    out += "</p>\n";
  }

  // The number comes before the equation in the markup because it floats to the right edge of the
  // line.
  void equations(std::string& out, const std::vector<Equation>& lines) override {
    for (const Equation& e : lines) {
      out += "<p class=\"eq\">";
      if (e.number > 0) {
        out += "<span class=\"number\">(";
        // A row the model names shows that name in the parentheses instead of its number.
        const std::string& name = names_->row(e.number);
        if (name.empty()) {
          out += std::to_string(e.number);
        } else {
          escaped(out, name);
        }
        out += ")</span>";
      }
      pieces(out, equation_pieces(e), *names_);
      out += "</p>\n";
    }
  }

  void tableau(std::string& out, const TableauModel& t) override {
    double label = 0.0;
    const std::vector<ColumnPiece> pieces_on_paper = column_pieces(
        column_widths(t, kMetrics, kHeadingLetter * static_cast<double>(T_->column_value.size()), *names_,
                      label),
        label, kPrintRoom);
    // A split figure holds the tableau twice, whole for the screen and in pieces for paper, and
    // the style shows one of the two. With three pieces the markup therefore contains four tables.
    const bool split = pieces_on_paper.size() > 1;
    // The id sits on the figure, not on its tables, so the copies for paper do not repeat it and a
    // link from the contents has one target.
    out += split ? "<figure class=\"split\" id=\"" : "<figure id=\"";
    out += t.anchor + "\">\n<figcaption>";
    pieces(out, t.caption, *names_);
    out += "</figcaption>\n<div class=\"wide\">\n";
    // With N below 0, columns() is 0 and the last column is -1, so the loops over columns write
    // nothing and just the basis column is left.
    table(out, t, 0, t.columns() - 1);
    out += "</div>\n";
    if (split) {
      out += "<div class=\"print\">\n";
      for (const ColumnPiece& p : pieces_on_paper) table(out, t, p.first, p.last);
      out += "</div>\n";
    }
    out += "</figure>\n";
  }

  void solution(std::string& out, const Solution& s) override {
    // Each value in an element of its own id, so that a reader (or a test)
    // finds it without reading the prose.
    out += "<p class=\"solution\"><span><var>z</var> = <span id=\"z\">";
    number(out, s.z);
    out += "</span></span>";
    for (std::size_t k = 0; k < s.values.size(); ++k) {
      // values[0] belongs to x_1, hence the shift by one. The id is built from this number even
      // where the model names the variable: values[2] is found under "x3" whatever name is shown.
      const auto J = static_cast<std::int32_t>(k + 1);
      out += ", <span>";
      variable(out, J, *names_);
      out += " = <span id=\"x";
      out += std::to_string(J);
      out += "\">";
      number(out, s.values[k]);
      out += "</span></span>";
    }
    out += "</p>\n";
  }

 private:
  // The table of columns first..last, with the basis column.
  void table(std::string& out, const TableauModel& t, std::int32_t first, std::int32_t last) const {
    out += "<table class=\"tableau\">\n<thead><tr><th scope=\"col\">";
    escaped(out, T_->column_basis);
    out += "</th>";
    // J is the column's number in the whole tableau, not its place in the piece, so names,
    // artificial marks and the pivot come out right in a piece that starts at, say, column 12.
    for (std::int32_t J = first; J <= last; ++J) {
      out += t.artificial(J) ? "<th scope=\"col\" class=\"artificial\">" : "<th scope=\"col\">";
      if (J == 0) {
        escaped(out, T_->column_value);
      } else {
        variable(out, J, *names_);
      }
      // The mark adds to the grey background of the header cell, so an artificial column can also
      // be told by its text.
      if (t.artificial(J)) {
        out += "<sup>";
        escaped(out, T_->artificial_mark);
        out += "</sup>";
      }
      out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (std::int32_t I = 0; I < t.rows(); ++I) {
      // Row 0 is the objective row and has no basic variable: its label is fixed, and basis[0] is
      // not read. For the other rows basis[I] must exist, so the vector needs M + 1 elements.
      if (I == 0) {
        out += "<tr class=\"z\"><th scope=\"row\">&minus;<var>z</var></th>";
      } else {
        out += "<tr><th scope=\"row\">";
        variable(out, t.basis[static_cast<std::size_t>(I)], *names_);
        out += "</th>";
      }
      for (std::int32_t J = first; J <= last; ++J) {
        // Column 0 is tested first, so its cells keep the class `rhs` in all rows. When no pivot
        // follows, IPIV and JPIV are -1 and match no cell.
        out += J == 0 ? "<td class=\"rhs\">" : t.pivot(I, J) ? "<td class=\"pivot\">" : "<td>";
        number(out, t.at(I, J));
        out += "</td>";
      }
      out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
  }

  // The texts have a usable default, but names_ is null until begin() sets it, and the methods
  // that write variables dereference it.
  const DocumentTexts* T_ = &kEnglish;
  const ModelNames* names_ = nullptr;
};

}  // namespace

// The class is local to this file, so this function is the way to get one. The object still needs
// begin() before any other markup is asked of it.
std::unique_ptr<Markup> html_markup() { return std::make_unique<HtmlMarkup>(); }

}  // namespace tabsolve
