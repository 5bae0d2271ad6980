// tabsolve: the markup of the HTML document, one self-contained file: the
// style inline in its head, no scripts, nothing fetched. Narrow screens
// scroll a wide tableau sideways; print keeps each tableau on one page
// where it fits.
#include <string_view>

#include "tabsolve/documents/document.hpp"

namespace tabsolve {
namespace {

constexpr std::string_view kHead =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title>tabsolve run</title>\n"
    "<style>\n"
    "body { font-family: Georgia, 'DejaVu Serif', serif; line-height: 1.45; max-width: 52em;"
    " margin: 0 auto; padding: 0.5em 1em 2em; color: #111; background: #fff; }\n"
    "h1 { font-size: 1.5em; }\n"
    "h2 { font-size: 1.2em; margin-top: 1.6em; border-bottom: 1px solid #999; }\n"
    "var { font-style: italic; }\n"
    ".eq { margin: 0.3em 0 0.3em 2em; }\n"
    ".wide { overflow-x: auto; margin: 0.6em 0 0.4em; }\n"
    "table.tableau { border-collapse: collapse; font-variant-numeric: tabular-nums; }\n"
    "table.tableau caption { text-align: left; font-weight: bold; padding-bottom: 0.2em; }\n"
    "table.tableau th, table.tableau td { padding: 0.15em 0.55em; text-align: right; white-space: nowrap; }\n"
    "table.tableau thead th { border-bottom: 1px solid #111; font-weight: normal; }\n"
    "table.tableau tbody th { text-align: left; font-weight: normal; border-right: 1px solid #111; }\n"
    "table.tableau td.rhs { border-right: 1px solid #111; }\n"
    "table.tableau tr.z th, table.tableau tr.z td { border-bottom: 1px solid #111; }\n"
    "table.tableau td.pivot { outline: 2px solid #b00; outline-offset: -2px; background: #fde9a8;"
    " font-weight: bold; }\n"
    ".solution span { white-space: nowrap; }\n"
    "@media print { body { max-width: none; } .wide { overflow: visible; }"
    " table.tableau { break-inside: avoid; font-size: 9pt; } }\n"
    "</style>\n"
    "</head>\n"
    "<body>\n"
    "<h1>tabsolve run</h1>\n";

constexpr std::string_view kEnd = "</body>\n</html>\n";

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

void variable(std::string& out, std::int32_t column) {
  out += "<var>x</var><sub>";
  out += std::to_string(column);
  out += "</sub>";
}

void magnitude(std::string& out, const Entry& e) {
  if (e.decimal) {
    out += decimal_text(e);
    return;
  }
  out += std::to_string(e.NUM);
  if (e.DEN != 1) {
    out += '/';
    out += std::to_string(e.DEN);
  }
}

void number(std::string& out, const Entry& e) {
  if (e.negative) out += "&minus;";
  magnitude(out, e);
}

void pieces(std::string& out, const Pieces& p) {
  for (const Piece& piece : p) {
    switch (piece.kind) {
      case Piece::Kind::kText: escaped(out, piece.text); break;
      case Piece::Kind::kVariable: variable(out, piece.column); break;
      case Piece::Kind::kNumber: number(out, piece.entry); break;
      case Piece::Kind::kObjective: out += "<var>z</var>"; break;
    }
  }
}

void terms(std::string& out, const Terms& t) {
  if (t.empty()) out += '0';
  for (std::size_t k = 0; k < t.size(); ++k) {
    const Entry& c = t[k].coefficient;
    if (k > 0) out += c.negative ? " &minus; " : " + ";
    if (k == 0 && c.negative) out += "&minus;";
    if (!c.one()) {
      magnitude(out, c);
      out += "&#8239;";  // a narrow space between the coefficient and its variable
    }
    variable(out, t[k].column);
  }
}

class HtmlMarkup final : public Markup {
 public:
  void begin(std::string& out) override { out += kHead; }
  void end(std::string& out) override { out += kEnd; }

  void heading(std::string& out, const Pieces& text) override {
    out += "<h2>";
    pieces(out, text);
    out += "</h2>\n";
  }

  void paragraph(std::string& out, const Pieces& text) override {
    out += "<p>";
    pieces(out, text);
    out += "</p>\n";
  }

  void equations(std::string& out, const std::vector<Equation>& lines) override {
    for (const Equation& e : lines) {
      out += "<p class=\"eq\">";
      if (e.kind == Equation::Kind::kObjective) {
        out += "<var>z</var> = ";
        terms(out, e.terms);
      } else {
        terms(out, e.terms);
        out += e.kind == Equation::Kind::kEqual ? " = " : " &ge; ";
        number(out, e.rhs);
      }
      out += "</p>\n";
    }
  }

  void tableau(std::string& out, const TableauModel& t) override {
    out += "<div class=\"wide\">\n<table class=\"tableau\">\n<caption>";
    pieces(out, t.caption);
    out += "</caption>\n<thead><tr><th scope=\"col\">basis</th><th scope=\"col\">value</th>";
    for (std::int32_t J = 1; J <= t.N; ++J) {
      out += "<th scope=\"col\">";
      variable(out, J);
      out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (std::int32_t I = 0; I <= t.M; ++I) {
      out += I == 0 ? "<tr class=\"z\"><th scope=\"row\">&minus;<var>z</var></th>" : "<tr><th scope=\"row\">";
      if (I > 0) {
        variable(out, t.basis[static_cast<std::size_t>(I)]);
        out += "</th>";
      }
      for (std::int32_t J = 0; J <= t.N; ++J) {
        out += J == 0 ? "<td class=\"rhs\">" : t.pivot(I, J) ? "<td class=\"pivot\">" : "<td>";
        number(out, t.at(I, J));
        out += "</td>";
      }
      out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n</div>\n";
  }

  void solution(std::string& out, const Solution& s) override {
    // Each value in an element of its own id, so that a reader (or a test)
    // finds it without reading the prose.
    out += "<p class=\"solution\"><span><var>z</var> = <span id=\"z\">";
    number(out, s.z);
    out += "</span></span>";
    for (std::size_t k = 0; k < s.values.size(); ++k) {
      const auto J = static_cast<std::int32_t>(k + 1);
      out += ", <span>";
      variable(out, J);
      out += " = <span id=\"x";
      out += std::to_string(J);
      out += "\">";
      number(out, s.values[k]);
      out += "</span></span>";
    }
    out += "</p>\n";
  }
};

}  // namespace

std::unique_ptr<Markup> html_markup() { return std::make_unique<HtmlMarkup>(); }

}  // namespace tabsolve
