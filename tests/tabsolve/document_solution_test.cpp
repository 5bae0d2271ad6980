// Generated problems run whole with --html: the solution the HTML document
// states is the one a user reads off the console's last tableau (the value
// of each x_j in the row that names it, 0 elsewhere, z from the -z row),
// the document has a solution exactly when the console ends with one, and
// the console is the same as without the option; and over generated runs
// with decimal data, no number in either document has more than 8
// significant digits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tabsolve/run.hpp"
#include "temp_dir.hpp"

namespace tabsolve {
namespace {

std::string read_whole(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

int pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A value for the dialogue between lo and hi, as typed.
using RandomValue = std::function<std::string(int lo, int hi)>;

// The dialogue of a random problem: max-like costs over N variables, M rows
// of inequalities with their slacks (N counts them), a phase I or the slack
// basis, and the cut question answered S or N; its values from `value`.
// N + M stays below 10, so every column the console labels has one digit.
std::string random_dialogue(std::mt19937& rng, const RandomValue& value) {
  const int M = pick(rng, 1, 3);
  const int own = pick(rng, 1, 4);
  const int N = own + M;
  std::ostringstream d;
  d << N << "\n" << M << "\n";
  for (int j = 1; j <= N; ++j) d << (j <= own ? value(-6, 2) : "0") << " ";
  d << "\n";
  for (int i = 1; i <= M; ++i) {
    for (int j = 1; j <= N; ++j) d << (j <= own ? value(-2, 5) : (j == own + i ? "1" : "0")) << " ";
    d << value(0, 17) << "\n";
  }
  d << "1\n";
  if (pick(rng, 0, 1) == 0) {
    d << "0\n";
  } else {
    for (int i = 1; i <= M; ++i) d << own + i << "\n";
  }
  d << (pick(rng, 0, 2) == 0 ? "S\n" : "N\n");
  return d.str();
}

// With whole numbers.
std::string random_dialogue(std::mt19937& rng) {
  return random_dialogue(rng, [&](int lo, int hi) { return std::to_string(pick(rng, lo, hi)); });
}

struct ConsoleSolution {
  bool found = false;
  std::string z;
  std::vector<std::string> x;  // x[j - 1], as the cells show them
};

// The solution a user reads off the console's last tableau, when the run
// ends with one.
ConsoleSolution console_solution(const std::string& out, int N) {
  ConsoleSolution s;
  const bool integer = out.find(" INTEGER SOLUTION FOUND ") != std::string::npos;
  const bool done = out.find("\r\nDONE\r\n") != std::string::npos;
  const bool unbounded = out.find("THE PROBLEM IS UNBOUNDED") != std::string::npos;
  s.found = integer || (done && !unbounded);
  if (!s.found) return s;
  const std::size_t last = out.rfind("\r\n-z|");
  std::istringstream lines(out.substr(last + 2));
  std::string line;
  s.x.assign(static_cast<std::size_t>(N), "0");
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) break;                           // the table's closing empty line
    if (line.size() < 12 || line[2] != '|') continue;  // separators
    const std::string cell = trimmed(line.substr(4, 7));
    if (line[0] == '-') {
      s.z = cell == "0" ? cell : cell[0] == '-' ? cell.substr(1) : "-" + cell;
    } else if (line[1] >= '1' && line[1] <= '9' && line[1] - '0' <= N) {
      s.x[static_cast<std::size_t>(line[1] - '1')] = cell;
    }
  }
  return s;
}

// The text of the element with the id in the HTML, its minus sign as the
// console writes it.
std::string html_value(const std::string& html, const std::string& id) {
  const std::string open = "id=\"" + id + "\">";
  const std::size_t at = html.find(open);
  if (at == std::string::npos) return "(none)";
  std::string v = html.substr(at + open.size(), html.find('<', at) - at - open.size());
  const std::string minus = "&minus;";
  if (v.rfind(minus, 0) == 0) v = "-" + v.substr(minus.size());
  return v;
}

TEST(DocumentSolution, HtmlStatesTheConsolesLastTableau) {
  const lps_test::TempDir dir("tabsolve-doc");
  const std::string html_path = (dir / "run.html").string();
  std::mt19937 rng(20261224);
  int with_solution = 0;
  int with_cuts = 0;
  int with_asterisks = 0;
  for (int k = 0; k < 300; ++k) {
    const std::string dialogue = random_dialogue(rng);
    const int N = std::stoi(dialogue);
    std::istringstream in(dialogue);
    std::ostringstream out;
    std::ostringstream err;
    std::filesystem::remove(html_path);
    const int status = run({"--html", html_path}, in, out, err, false);
    std::istringstream in_plain(dialogue);
    std::ostringstream out_plain;
    std::ostringstream err_plain;
    const int status_plain = run({}, in_plain, out_plain, err_plain, false);
    ASSERT_EQ(out.str(), out_plain.str()) << dialogue;
    ASSERT_EQ(err.str(), err_plain.str()) << dialogue;
    ASSERT_EQ(status, status_plain) << dialogue;

    const std::string html = read_whole(html_path);
    ASSERT_NE(html.find("</html>\n"), std::string::npos) << dialogue;
    const ConsoleSolution s = console_solution(out.str(), N);
    EXPECT_EQ(html.find("id=\"z\"") != std::string::npos, s.found) << dialogue << out.str();
    if (!s.found) continue;
    ++with_solution;
    if (out.str().find("riga generatrice") != std::string::npos) ++with_cuts;
    // Where the console shows asterisks only because the fraction does not
    // fit its field, the HTML shows the fraction whole: its denominator is
    // the one the cell shows, its numerator wider than the cell's field.
    const auto same = [&](const std::string& id, const std::string& cell) {
      const std::string v = html_value(html, id);
      if (cell.find('*') == std::string::npos) {
        EXPECT_EQ(v, cell) << id << "\n" << dialogue << out.str();
        return;
      }
      ++with_asterisks;
      const std::size_t slash = cell.find('/');
      EXPECT_TRUE(!v.empty() && v.find('*') == std::string::npos) << id << " = " << v << "\n" << dialogue;
      if (slash != std::string::npos && cell.back() != '*') {
        const std::string den = cell.substr(slash);
        ASSERT_GT(v.size(), den.size()) << id << " = " << v << "\n" << dialogue;
        EXPECT_EQ(v.substr(v.size() - den.size()), den) << id << " = " << v << "\n" << dialogue;
        EXPECT_GT(v.find('/'), 3u) << id << " = " << v << "\n" << dialogue;
      }
    };
    same("z", s.z);
    for (int j = 1; j <= N; ++j) same("x" + std::to_string(j), s.x[static_cast<std::size_t>(j - 1)]);
  }
  // Enough runs end with a solution, some of them after cuts, for the
  // comparison to mean something.
  EXPECT_GE(with_solution, 100);
  EXPECT_GE(with_cuts, 10);
  EXPECT_GE(with_asterisks, 1);
}

// With decimal data as a user might type it: values of one to four
// decimals, some of them thirds and sevenths written out to 17 digits, so
// that the tableaux hold values no fraction up to 200 reaches.
std::string random_decimal_dialogue(std::mt19937& rng) {
  return random_dialogue(rng, [&](int lo, int hi) {
    std::ostringstream v;
    v.precision(17);
    switch (pick(rng, 0, 3)) {
      case 0: v << pick(rng, lo, hi); break;
      case 1: v << pick(rng, lo * 10, hi * 10) / 10.0; break;
      case 2: v << pick(rng, lo * 10000, hi * 10000) / 10000.0; break;
      default: v << pick(rng, lo, hi) / (pick(rng, 0, 1) == 0 ? 3.0 : 7.0); break;
    }
    return v.str();
  });
}

// The numbers a reader sees in a document's body: its markup (tags and
// entities; LaTeX commands and the arrays' column widths) passed over.
std::vector<std::string> shown_numbers(const std::string& text, bool latex) {
  std::vector<std::string> numbers;
  std::size_t k = text.find(latex ? "\\begin{document}" : "<body>");
  const auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  while (k < text.size()) {
    const char c = text[k];
    if (!latex && (c == '<' || c == '&')) {
      k = text.find(c == '<' ? '>' : ';', k);
    } else if (latex && c == '\\') {
      while (++k < text.size() && std::isalpha(static_cast<unsigned char>(text[k]))) {
      }
      continue;
    } else if (latex && text.compare(k, 5, "w{r}{") == 0) {
      k = text.find('}', k + 5);
    } else if (digit(k)) {
      const std::size_t from = k;
      while (digit(k)) ++k;
      if (k + 1 < text.size() && text[k] == '.' && digit(k + 1)) {
        ++k;
        while (digit(k)) ++k;
      }
      numbers.push_back(text.substr(from, k - from));
      continue;
    }
    if (k != std::string::npos) ++k;
  }
  return numbers;
}

int significant_digits(std::string number) {
  number.erase(std::remove(number.begin(), number.end(), '.'), number.end());
  const std::size_t first = number.find_first_not_of('0');
  return first == std::string::npos ? 1 : static_cast<int>(number.size() - first);
}

TEST(DocumentNumbers, AtMostEightSignificantDigits) {
  const lps_test::TempDir dir("tabsolve-digits");
  const std::string html_path = (dir / "run.html").string();
  const std::string latex_path = (dir / "run.tex").string();
  std::mt19937 rng(20270103);
  for (int k = 0; k < 60; ++k) {
    const std::string dialogue = random_decimal_dialogue(rng);
    std::istringstream in(dialogue);
    std::ostringstream out;
    std::ostringstream err;
    run({"--html", html_path, "--latex", latex_path}, in, out, err, false);
    for (const bool latex : {false, true}) {
      const std::string text = read_whole(latex ? latex_path : html_path);
      for (const std::string& n : shown_numbers(text, latex))
        EXPECT_LE(significant_digits(n), 8)
            << n << (latex ? " in the LaTeX of\n" : " in the HTML of\n") << dialogue;
    }
  }
}

}  // namespace
}  // namespace tabsolve
