// The document writers on tableaux built directly: the entries a document
// shows, one tableau in either format compared whole, a tableau of 100
// columns split over several LaTeX arrays, and the command-line options.
#include "tabsolve/documents/document.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tabsolve/documents/documents.hpp"
#include "tests/tabsolve/example_tableau.hpp"

namespace tabsolve {
namespace {

// The text one event adds to a document, the head left out.
std::string tableau_text(std::unique_ptr<Markup> markup, const Tabsolve& S, std::int32_t M, std::int32_t N,
                         std::int32_t IPIV, std::int32_t JPIV) {
  std::string text;
  bool head = true;
  DocumentWriter w(std::move(markup), [&](std::string_view bytes) {
    if (!head) text += bytes;
    head = false;
  });
  w.pivot_chosen(PivotCode::kPivot, IPIV, JPIV);
  w.tableau_ready(TableauView{S.PRECISION, S.A, S.BASIS, M, N, IPIV, JPIV});
  return text;
}

std::string html_number(double v) {
  std::string s;
  Solution sol{entry_of(Precision{}, v), {}};
  html_markup()->solution(s, sol);
  const std::size_t from = s.find("id=\"z\">") + 7;
  return s.substr(from, s.find("</span>", from) - from);
}

TEST(DocumentEntry, TheConsoleFractionOrTheValueItself) {
  struct Case {
    double value;
    const char* html;
  };
  const Case cases[] = {
      {0.5, "1/2"},
      {-0.25, "&minus;1/4"},
      {133.0 / 2.0, "133/2"},
      {-22.0 / 7.0, "&minus;22/7"},
      {9999.0, "9999"},
      {-1.0e-9, "0"},  // the console shows 0 without a sign
      {0.0, "0"},
      // asterisks on the console: a whole number or a numerator too wide
      {12345.0, "12345"},
      {-1000.0, "&minus;1000"},
      {1000.0 / 3.0, "333.3333333333333"},
      {1.0 / 101.0, "0.009900990099009901"},  // a denominator of 3 digits
      // a convert-warning on the console
      {3.7e-3, "0.0037"},
      {-1.3e12, "&minus;1.3e+12"},
      {2147483648.0, "2147483648"},  // no fraction at all
      {1e300, "1e+300"},
      {std::nan(""), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(html_number(c.value), c.html) << c.value;
}

TEST(DocumentTableau, HtmlWhole) {
  const auto S = example_tableau();
  EXPECT_EQ(
      tableau_text(html_markup(), *S, 2, 4, 2, 2),
      "<div class=\"wide\">\n<table class=\"tableau\">\n<caption>Tableau 1, </caption>\n"
      "<thead><tr><th scope=\"col\">basis</th><th scope=\"col\">value</th>"
      "<th scope=\"col\"><var>x</var><sub>1</sub></th><th scope=\"col\"><var>x</var><sub>2</sub></th>"
      "<th scope=\"col\"><var>x</var><sub>3</sub></th><th scope=\"col\"><var>x</var><sub>4</sub></th>"
      "</tr></thead>\n<tbody>\n"
      "<tr class=\"z\"><th scope=\"row\">&minus;<var>z</var></th><td class=\"rhs\">&minus;7/2</td>"
      "<td>0</td><td>&minus;1/2</td><td>0</td><td>3/2</td></tr>\n"
      "<tr><th scope=\"row\"><var>x</var><sub>1</sub></th><td class=\"rhs\">2</td>"
      "<td>1</td><td>1/2</td><td>0</td><td>0</td></tr>\n"
      "<tr><th scope=\"row\"><var>x</var><sub>3</sub></th><td class=\"rhs\">3/2</td>"
      "<td>0</td><td class=\"pivot\">1</td><td>1</td><td>&minus;1/4</td></tr>\n"
      "</tbody>\n</table>\n</div>\n"
      "<p>Pivot on row 2, column <var>x</var><sub>2</sub> (the entry 1): <var>x</var><sub>2</sub> enters "
      "the basis, <var>x</var><sub>3</sub> leaves it.</p>\n");
}

TEST(DocumentTableau, LatexWhole) {
  const auto S = example_tableau();
  EXPECT_EQ(
      tableau_text(latex_markup(), *S, 2, 4, 2, 2),
      "\\paragraph{Tableau 1, }\n"
      "\\[\n\\begin{array}{r|r|rrrr}\n"
      " &  & x_{1} & x_{2} & x_{3} & x_{4} \\\\\n\\hline\n"
      "-z & -\\frac{7}{2} & 0 & -\\frac{1}{2} & 0 & \\frac{3}{2} \\\\\n\\hline\n"
      "x_{1} & 2 & 1 & \\frac{1}{2} & 0 & 0 \\\\\n"
      "x_{3} & \\frac{3}{2} & 0 & \\boxed{\\textstyle 1} & 1 & -\\frac{1}{4} \\\\\n"
      "\\end{array}\n\\]\n"
      "Pivot on row 2, column $x_{2}$ (the entry $1$): $x_{2}$ enters the basis, $x_{3}$ leaves it.\n\n");
}

// A tableau of 100 columns of wide entries: every column stands in exactly
// one array of each band of rows, in order, the right-hand side in the
// first, and every array's column list matches its entries.
TEST(DocumentTableau, LatexWideTableauInSeveralArrays) {
  auto S = std::make_unique<Tabsolve>();
  for (std::int32_t I = 0; I <= 3; ++I) {
    for (std::int32_t J = 0; J <= NMAX; ++J) S->A(I, J) = -(133.0 + J) / 2.0;
    S->BASIS(I == 0 ? 1 : I) = I + 10;
  }
  const std::string text = tableau_text(latex_markup(), *S, 3, NMAX, 2, 58);
  const std::regex array_re(R"(\\begin\{array\}\{r\|([r|]*)\}\n([^\n]*)\\\\\n)");
  std::vector<std::int32_t> columns;
  std::int32_t arrays = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), array_re); it != std::sregex_iterator();
       ++it) {
    ++arrays;
    const std::string column_format = (*it)[1];
    const std::string names = (*it)[2];
    const std::regex name_re(R"(x_\{(\d+)\})");
    std::int32_t in_array = 0;
    for (auto n = std::sregex_iterator(names.begin(), names.end(), name_re); n != std::sregex_iterator();
         ++n) {
      columns.push_back(std::stoi((*n)[1]));
      ++in_array;
    }
    const bool has_rhs = column_format.find('|') != std::string::npos;
    if (has_rhs) columns.push_back(0);
    const auto r_count =
        static_cast<std::int32_t>(std::count(column_format.begin(), column_format.end(), 'r'));
    EXPECT_EQ(r_count, in_array + (has_rhs ? 1 : 0));
    EXPECT_LE(in_array, 30);  // about 17 cm of text width at 11 pt
  }
  EXPECT_GT(arrays, 3);
  std::vector<std::int32_t> expected{0};
  for (std::int32_t J = 1; J <= NMAX; ++J) expected.push_back(J);
  std::sort(columns.begin(), columns.end());
  EXPECT_EQ(columns, expected);
  // -191/2 has a numerator too wide for its cell: the console shows asterisks.
  EXPECT_NE(text.find("\\boxed{\\textstyle -95.5}"), std::string::npos);
}

TEST(DocumentOptionsTest, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::string refusal;
    std::optional<std::string> html;
    std::optional<std::string> latex;
  };
  const Case cases[] = {
      {{}, "", {}, {}},
      {{"--html", "run.html"}, "", "run.html", {}},
      {{"--latex", "run.tex", "--html=run.html"}, "", "run.html", "run.tex"},
      {{"--html"}, "option '--html' needs a file name", {}, {}},
      {{"--html", ""}, "option '--html' needs a file name", {}, {}},
      {{"--html", "--latex", "run.tex"}, "option '--html' needs a file name", {}, {}},
      {{"--latex", "a.tex", "--latex", "b.tex"}, "option '--latex' is given twice", {}, {}},
      {{"--html", "run", "--latex", "run"}, "options '--html' and '--latex' name the same file", {}, {}},
      {{"--html", "run.html", "extra"}, "unknown argument 'extra'", {}, {}},
      {{"--latex", "run.tex", "--help"}, "option '--help' goes alone", {}, {}},
  };
  for (const Case& c : cases) {
    DocumentOptions o;
    EXPECT_EQ(parse_document_options(c.args, o), c.refusal) << c.args.size();
    if (c.refusal.empty()) {
      EXPECT_EQ(o.html, c.html);
      EXPECT_EQ(o.latex, c.latex);
    }
  }
}

TEST(DocumentText, EscapedInEitherFormat) {
  RunEnd end;
  end.stop_text = "  a<b & \"c\" 50% $x_1 {}\\ ~^#|  ";
  std::string html;
  std::string latex;
  DocumentWriter h(html_markup(), [&](std::string_view b) { html += b; });
  DocumentWriter l(latex_markup(), [&](std::string_view b) { latex += b; });
  h.run_ended(end);
  l.run_ended(end);
  EXPECT_NE(html.find("<p>The run stopped with the message &quot;a&lt;b &amp; &quot;c&quot; 50% $x_1 {}\\ "
                      "~^#|&quot;.</p>"),
            std::string::npos)
      << html;
  EXPECT_NE(latex.find("The run stopped with the message ``a\\textless{}b \\& ''c`` 50\\% \\$x\\_1 \\{\\}"
                       "\\textbackslash{} \\textasciitilde{}\\textasciicircum{}\\#\\textbar{}''."),
            std::string::npos)
      << latex;
}

}  // namespace
}  // namespace tabsolve
