// The document writers on tableaux built directly: the entries a document
// shows, one tableau in either format compared whole, a tableau of 100
// columns split over several LaTeX arrays, and the command-line options.
#include "tabsolve/documents/document.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "tabsolve/documents/documents.hpp"
#include "tabsolve/documents/names.hpp"
#include "tabsolve/driver.hpp"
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
  w.tableau_ready(TableauView{S.PRECISION, S.A, S.BASIS, M, N, PivotCode::kPivot, IPIV, JPIV});
  return text;
}

std::string html_number(double v) {
  std::string s;
  Solution sol{cell_entry(Precision{}, v), {}};
  html_markup()->solution(s, sol);
  const std::size_t from = s.find("id=\"z\">") + 7;
  return s.substr(from, s.rfind("</span></span>") - from);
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
      // asterisks on the console, only because the fraction does not fit
      // its field: the fraction, whole
      {12345.0, "12345"},
      {-1000.0, "&minus;1000"},
      {1000.0 / 3.0, "1000/3"},
      {-194.0 / 5.0, "&minus;194/5"},  // ***/5
      {1.0 / 101.0, "1/100"},          // 1/**: the search stops at 1/100, within PREC
      // a convert-warning on the console: the value, to 6 significant
      // digits, the exact one in the title where it has more
      {3.7e-3, "0.0037"},
      {0.0038384104464973534, "<span title=\"0.0038384104464973534\">&asymp;&#8239;0.00383841</span>"},
      {-2.0 / 3000.0, "<span title=\"-0.0006666666666666666\">&asymp;&#8239;&minus;0.000666667</span>"},
      // no fraction at all: large values as a power of ten
      {-1.3e12, "&minus;1.3&#8239;&middot;&#8239;10<sup>12</sup>"},
      {2147483648.0,
       "<span title=\"2147483648\">&asymp;&#8239;2.14748&#8239;&middot;&#8239;10<sup>9</sup></span>"},
      {1e300, "1&#8239;&middot;&#8239;10<sup>300</sup>"},
      {std::nan(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(html_number(c.value), c.html) << c.value;
}

// Typed values as typed, and the entries named by their value: a fraction
// only where it is the value.
TEST(DocumentEntry, TypedAndNamedByValue) {
  struct Case {
    double value;
    bool typed;  // typed_entry, else value_entry
    const char* html;
  };
  const Case cases[] = {
      {-0.3334, true, "&minus;0.3334"},  // not the console's -1/3
      {3.14159, true, "3.14159"},
      {7.00004, true, "7.00004"},
      {0.00005, true, "0.00005"},
      {2.5e-5, true, "0.000025"},
      {-4.0, true, "&minus;4"},
      {1e-7, true, "1&#8239;&middot;&#8239;10<sup>&minus;7</sup>"},
      {0.5, true, "0.5"},
      {0.00005, false, "0.00005"},  // the console's cell is 0
      {0.5, false, "1/2"},
      {0.49999999999999994, false, "1/2"},  // a residue of the arithmetic
      {0.41421356, false,
       "<span title=\"0.41421356\">&asymp;&#8239;0.414214</span>"},  // 29/70 comes within PREC, but is not
                                                                     // the value
  };
  for (const Case& c : cases) {
    std::string s;
    Solution sol{c.typed ? typed_entry(c.value) : value_entry(Precision{}, c.value), {}};
    html_markup()->solution(s, sol);
    const std::size_t from = s.find("id=\"z\">") + 7;
    EXPECT_EQ(s.substr(from, s.rfind("</span></span>") - from), c.html) << c.value;
  }
}

TEST(DocumentTableau, HtmlWhole) {
  const auto S = example_tableau();
  EXPECT_EQ(
      tableau_text(html_markup(), *S, 2, 4, 2, 2),
      "<figure id=\"t1\">\n<figcaption>Tableau 1, </figcaption>\n<div class=\"wide\">\n<table "
      "class=\"tableau\">\n"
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
      "</tbody>\n</table>\n</div>\n</figure>\n"
      "<p>Pivot on row 2, column <var>x</var><sub>2</sub> (the entry 1): <var>x</var><sub>2</sub> enters "
      "the basis, <var>x</var><sub>3</sub> leaves it.</p>\n");
}

TEST(DocumentTableau, LatexWhole) {
  const auto S = example_tableau();
  EXPECT_EQ(
      tableau_text(latex_markup(), *S, 2, 4, 2, 2),
      "\\paragraph{Tableau 1, }\n"
      // the label and value columns 27 pt wide (their headings), every
      // variable column that of -22/7 as \dfrac (22 pt), the narrowest,
      // each with a tenth more for the estimate's errors
      "\\[\n\\begin{array}{w{r}{29.7pt}|w{r}{29.7pt}|w{r}{24.2pt}w{r}{24.2pt}w{r}{24.2pt}w{r}{24.2pt}}\n"
      "\\text{basis} & \\text{value} & x_{1} & x_{2} & x_{3} & x_{4} \\\\\n\\hline\n"
      "-z & -\\dfrac{7}{2} & 0 & -\\dfrac{1}{2} & 0 & \\dfrac{3}{2} \\\\\n\\hline\n"
      "x_{1} & 2 & 1 & \\dfrac{1}{2} & 0 & 0 \\\\\n"
      "x_{3} & \\dfrac{3}{2} & 0 & \\boxed{1} & 1 & -\\dfrac{1}{4} \\\\\n"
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
  const std::regex array_re(
      R"(\\begin\{array\}\{w\{r\}\{[0-9.]+pt\}\|((?:w\{r\}\{[0-9.]+pt\}\|?)*)\}\n([^\n]*)\\\\\n)");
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
    std::int32_t r_count = 0;
    for (std::size_t at = column_format.find("w{r}"); at != std::string::npos;
         at = column_format.find("w{r}", at + 1))
      ++r_count;
    EXPECT_EQ(r_count, in_array + (has_rhs ? 1 : 0));
    EXPECT_LE(in_array, 30);  // about 17 cm of text width at 11 pt
  }
  EXPECT_GT(arrays, 3);
  std::vector<std::int32_t> expected{0};
  for (std::int32_t J = 1; J <= NMAX; ++J) expected.push_back(J);
  std::sort(columns.begin(), columns.end());
  EXPECT_EQ(columns, expected);
  // -191/2 has a numerator too wide for its cell: the console shows
  // asterisks, the document the fraction.
  EXPECT_NE(text.find("\\boxed{-\\dfrac{191}{2}}"), std::string::npos);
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
      {{"--html", "run.html", "extra"},
       "unknown argument 'extra' (tabsolve reads standard input: tabsolve < extra)",
       {},
       {}},
      {{"--latex", "run.tex", "--help"}, "option '--help' goes alone", {}, {}},
      {{"--names", "names.txt"}, "option '--names' needs '--html' or '--latex'", {}, {}},
      {{"--latex", "run.tex", "--names"}, "option '--names' needs a file name", {}, {}},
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
  // The blanks at both ends must be gone in the output, while those inside stay. The rest mixes
  // characters special to HTML, to LaTeX or to both, such as the ampersand.
  end.stop_text = "  a<b & \"c\" 50% $x_1 {}\\ ~^#|  ";
  std::string html;
  std::string latex;
  // These sinks keep the head as well, so the checks below search for the sentence instead of
  // comparing whole texts.
  DocumentWriter h(html_markup(), [&](std::string_view b) { html += b; });
  DocumentWriter l(latex_markup(), [&](std::string_view b) { latex += b; });
  h.run_ended(end);
  l.run_ended(end);
  EXPECT_NE(html.find("<p>The run stopped with the message &quot;a&lt;b &amp; &quot;c&quot; 50% $x_1 {}\\ "
                      "~^#|&quot;.</p>"),
            std::string::npos)
      << html;
  // Each double quote inside the message becomes two closing quotes, even the one that opens c;
  // the opening pair comes only from the sentence around the message.
  EXPECT_NE(latex.find("The run stopped with the message ``a\\textless{}b \\& ''c`` 50\\% \\$x\\_1 \\{\\}"
                       "\\textbackslash{} \\textasciitilde{}\\textasciicircum{}\\#\\textbar{}''."),
            std::string::npos)
      << latex;
}

// The names file: what it gives, and every refusal with its line.
TEST(DocumentNames, FileReadOrRefused) {
  ModelNames names;
  ASSERT_EQ(
      read_names("# a comment\r\n\ntitle  Toys and games \nrows 2\nvariables 4\nx1 trains\nx3\tslack of "
                 "hours\nrow2 wood\n",
                 names),
      "");
  EXPECT_EQ(names.title, "Toys and games");
  EXPECT_EQ(names.N, 4);
  EXPECT_EQ(names.M, 2);
  EXPECT_EQ(names.variables, (std::vector<std::string>{"trains", "", "slack of hours", ""}));
  EXPECT_EQ(names.rows, (std::vector<std::string>{"", "wood"}));
  EXPECT_EQ(names.variable(5), "");
  EXPECT_EQ(names.row(0), "");

  struct Case {
    std::string text;
    const char* refusal;
  };
  const std::string counts = "variables 3\nrows 2\n";
  const Case cases[] = {
      {"", "no 'variables' line"},
      {"variables 3\n", "no 'rows' line"},
      {"variables 0\nrows 1\n", "line 1: 'variables' takes a count from 1 to 100"},
      {"variables 101\nrows 1\n", "line 1: 'variables' takes a count from 1 to 100"},
      {"variables 3\nrows 51\n", "line 2: 'rows' takes a count from 0 to 50"},
      {"variables -3\nrows 1\n", "line 1: 'variables' takes a count from 1 to 100"},
      {"variables 3\nrows 1\nvariables 3\n", "line 3: 'variables' is given twice"},
      {counts + "x4 a\n", "line 3: 'x4' is not one of x1 to x3"},
      {counts + "x0 a\n", "line 3: 'x0' is not one of x1 to x3"},
      {counts + "x1a b\n", "line 3: 'x1a' is not one of x1 to x3"},
      {counts + "row3 a\n", "line 3: 'row3' is not one of row1 to row2"},
      {counts + "x2 a\nx2 b\n", "line 4: 'x2' is given twice"},
      {counts + "title a\ntitle b\n", "line 4: 'title' is given twice"},
      {counts + "name a\n", "line 3: unknown keyword 'name'"},
      {counts + "x1\n", "line 3: the name is empty"},
      {counts + "x1 " + std::string(65, 'n') + "\n", "line 3: a name is at most 64 bytes"},
      {counts + "x1 a\x1b[2Jb\n", "line 3: a name may not hold a control character"},
      {counts + "# " + std::string(255, '#') + "\n", "line 3: a line is at most 256 bytes"},
      {std::string((std::size_t{1} << 20) + 1, '#'), "it is longer than 1 MiB"},
  };
  for (const Case& c : cases) {
    ModelNames n;
    EXPECT_EQ(read_names(c.text, n), c.refusal) << c.text.substr(0, 60);
  }
}

// The events a run reports carry their facts: the phase and the method of
// each simplex run, the pivot code of each tableau, the cut's rows and
// slack with the method that follows, the outcome. The example's run
// (docs/tabsolve.md): phase I over x1..x4 with x5, x6 artificial, three
// tableaux; phase II one; two cuts of two tableaux each, then the integer
// solution.
class RecordingObserver final : public RunObserver {
 public:
  std::vector<std::string> events;
  void problem_typed(const Tabsolve& S) override {
    events.push_back("problem N=" + std::to_string(S.N) + " M=" + std::to_string(S.M));
  }
  void phase_started(const PhaseStart& p) override {
    events.push_back(std::string(p.phase == PhaseStart::Phase::kPhase1 ? "phase I " : "phase II ") +
                     method(p.method) + " N=" + std::to_string(p.N) + " NART=" + std::to_string(p.NART));
  }
  void tableau_ready(const TableauView& v) override {
    events.push_back("tableau code=" + std::to_string(static_cast<int>(v.CODE)) +
                     " pivot=" + std::to_string(v.IPIV) + "," + std::to_string(v.JPIV));
  }
  void cut_added(const CutView& c) override {
    events.push_back("cut " + std::to_string(c.number) + " from row " + std::to_string(c.generating) +
                     " row " + std::to_string(c.row) + " slack " + std::to_string(c.slack) + " " +
                     method(c.method));
  }
  void outcome(const OutcomeView& o) override {
    events.push_back("outcome " + std::to_string(static_cast<int>(o.result)));
  }
  void run_ended(const RunEnd&) override { events.push_back("end"); }

 private:
  static std::string method(Method m) { return m == Method::kPrimal ? "primal" : "dual"; }
};

TEST(RunEvents, CarryTheFacts) {
  RecordingObserver recorder;
  auto S = std::make_unique<Tabsolve>();
  S->events = recorder;
  std::istringstream in("4\n2\n-7 -10 0 0\n-1 3 1 0 6\n7 1 0 1 35\n1\n0\nS\n");
  std::ostringstream out;
  std::ostringstream err;
  console::Console con(in, out, false);
  EXPECT_EQ(console::run_program(con, err, [&] { drive(con, *S); }), console::kExitCompleted);
  const std::vector<std::string> expected{
      "problem N=4 M=2",
      "phase I primal N=4 NART=2",
      "tableau code=0 pivot=2,1",   // 7 x1 in row 2
      "tableau code=0 pivot=1,2",   // 22/7 x2 in row 1
      "tableau code=1 pivot=-1,7",  // optimal: the primal rule's N+1
      "phase II primal N=4 NART=2",
      "tableau code=1 pivot=-1,5",  // the artificial columns may not enter: N - NART + 1
      "cut 1 from row 1 row 3 slack 5 dual",
      "tableau code=0 pivot=3,3",
      "tableau code=1 pivot=-1,-1",  // the dual rule's optimum
      "cut 2 from row 2 row 4 slack 6 dual",
      "tableau code=0 pivot=4,4",
      "tableau code=1 pivot=-1,-1",
      "outcome " + std::to_string(static_cast<int>(Outcome::kIntegerFound)),
  };
  EXPECT_EQ(recorder.events, expected) << out.str();
}

}  // namespace
}  // namespace tabsolve
