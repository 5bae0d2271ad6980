// The two languages of a run. Every English case tests/cases/<program>/
// english_<case> is the Italian case <case> run with "--lang en": its
// transcript must be the Italian one, record for record, with each text of
// the program's table in its English twin and nothing else changed (so the
// layout is the Italian one wherever the English text has the Italian
// length), and it must hold none of the Italian words of the table. The
// usage texts and the run's independence from the environment too.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "flowcut/run.hpp"
#include "flowcut/texts.hpp"
#include "modconv/run.hpp"
#include "modconv/texts.hpp"
#include "tabsolve/documents/texts.hpp"
#include "tabsolve/run.hpp"
#include "tabsolve/texts.hpp"

namespace fs = std::filesystem;

namespace {

using Twins = std::vector<std::pair<std::string, std::string>>;
using RunFunction =
    std::function<int(const std::vector<std::string>&, std::istream&, std::ostream&, std::ostream&, bool)>;

struct Program {
  std::string name;
  Twins console;  // the texts a transcript shows, Italian first
  std::string usage_it;
  std::string usage_en;
  RunFunction run;
};

// The rows of a table but those named in `not_shown` (the usage text, and
// tabsolve's yes letter, which only reads an answer). The texts named in
// `right_aligned` stand right-aligned in the width of their Italian twin
// (flowcut's arc kinds).
template <typename Table, typename Name>
Twins console_texts(const Table& table, std::initializer_list<Name> not_shown,
                    std::initializer_list<Name> right_aligned = {}) {
  Twins rows;
  for (std::size_t k = 0; k < table.size(); ++k) {
    const auto& row = table.row(k);
    if (std::find(not_shown.begin(), not_shown.end(), row.name) != not_shown.end()) continue;
    std::string en(row.en);
    if (std::find(right_aligned.begin(), right_aligned.end(), row.name) != right_aligned.end() &&
        en.size() < row.it.size()) {
      en.insert(0, row.it.size() - en.size(), ' ');
    }
    rows.emplace_back(std::string(row.it), en);
  }
  return rows;
}

const std::vector<Program>& programs() {
  using console::Lang;
  static const std::vector<Program> all = {
      {"modconv", console_texts(modconv::kTexts, {modconv::Text::kUsage}),
       std::string(modconv::kTexts.in(modconv::Text::kUsage, Lang::kItalian)),
       std::string(modconv::kTexts.in(modconv::Text::kUsage, Lang::kEnglish)), &modconv::run},
      {"tabsolve", console_texts(tabsolve::kTexts, {tabsolve::Text::kUsage, tabsolve::Text::kYes}),
       std::string(tabsolve::kTexts.in(tabsolve::Text::kUsage, Lang::kItalian)),
       std::string(tabsolve::kTexts.in(tabsolve::Text::kUsage, Lang::kEnglish)), &tabsolve::run},
      {"flowcut",
       console_texts(flowcut::kTexts, {flowcut::Text::kUsage},
                     {flowcut::Text::kForwardArcWords, flowcut::Text::kBackwardArcWords}),
       std::string(flowcut::kTexts.in(flowcut::Text::kUsage, Lang::kItalian)),
       std::string(flowcut::kTexts.in(flowcut::Text::kUsage, Lang::kEnglish)), &flowcut::run},
  };
  return all;
}

std::string read_file(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> split(const std::string& text, std::string_view end) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + end.size()) {
    lines.push_back(text.substr(from, at - from));
  }
  lines.push_back(text.substr(from));
  return lines;
}

// The Italian line with every text of the table in its English twin,
// longest first. A record whose text comes first shows it without its
// line-control blank, at the start of the line.
std::string in_english(const std::string& line, const Twins& twins) {
  Twins full = twins;
  Twins at_start;
  for (const auto& [it, en] : twins) {
    if (it.starts_with(' ') && en.starts_with(' ')) at_start.emplace_back(it.substr(1), en.substr(1));
  }
  const auto longest_first = [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); };
  std::sort(full.begin(), full.end(), longest_first);
  std::sort(at_start.begin(), at_start.end(), longest_first);
  std::string out;
  std::size_t k = 0;
  const auto full_at = [&](std::size_t at) {
    for (const auto& twin : full) {
      if (line.compare(at, twin.first.size(), twin.first) == 0) return &twin;
    }
    return static_cast<const std::pair<std::string, std::string>*>(nullptr);
  };
  const auto* first = full_at(0);
  for (const auto& twin : at_start) {
    if (line.starts_with(twin.first) && (first == nullptr || first->first.size() <= twin.first.size())) {
      out = twin.second;
      k = twin.first.size();
      break;
    }
  }
  while (k < line.size()) {
    if (const auto* twin = full_at(k)) {
      out += twin->second;
      k += twin->first.size();
    } else {
      out += line[k++];
    }
  }
  return out;
}

std::set<std::string> words_of(std::string_view text) {
  std::set<std::string> words;
  std::string word;
  for (char c : std::string(text) + " ") {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      word += c;
    } else {
      if (word.size() >= 2) words.insert(word);
      word.clear();
    }
  }
  return words;
}

// The words of the Italian texts that no English text uses ("max", "delta"
// and "PHASE" stand in both).
std::set<std::string> italian_words(const Twins& twins) {
  std::set<std::string> it;
  std::set<std::string> en;
  for (const auto& [i, e] : twins) {
    it.merge(words_of(i));
    en.merge(words_of(e));
  }
  std::set<std::string> only;
  std::set_difference(it.begin(), it.end(), en.begin(), en.end(), std::inserter(only, only.end()));
  return only;
}

std::vector<fs::path> english_cases(const std::string& program) {
  std::vector<fs::path> cases;
  for (const auto& entry : fs::directory_iterator(fs::path(LPS_CASES) / program)) {
    if (entry.path().filename().string().starts_with("english_")) cases.push_back(entry.path());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

fs::path italian_twin(const fs::path& english) {
  return english.parent_path() / english.filename().string().substr(std::string("english_").size());
}

TEST(EnglishCases, EachHasItsItalianCase) {
  for (const Program& p : programs()) {
    const auto cases = english_cases(p.name);
    EXPECT_FALSE(cases.empty()) << p.name;
    for (const fs::path& en : cases) {
      const fs::path it = italian_twin(en);
      ASSERT_TRUE(fs::is_directory(it)) << en;
      const std::string it_args = fs::exists(it / "args") ? read_file(it / "args") : "";
      EXPECT_EQ(read_file(en / "args"), "--lang\nen\n" + it_args) << en;
      EXPECT_EQ(read_file(en / "status"), read_file(it / "status")) << en;
      EXPECT_EQ(read_file(en / "stderr"), read_file(it / "stderr")) << en << ": the reports stay";
    }
  }
}

TEST(EnglishCases, StdinIsTheItalianOneButTheYesLetter) {
  for (const Program& p : programs()) {
    for (const fs::path& en : english_cases(p.name)) {
      const auto it_lines = split(read_file(italian_twin(en) / "stdin"), "\n");
      const auto en_lines = split(read_file(en / "stdin"), "\n");
      ASSERT_EQ(en_lines.size(), it_lines.size()) << en;
      for (std::size_t k = 0; k < en_lines.size(); ++k) {
        if (en_lines[k] == it_lines[k]) continue;
        // The answer to the cut question: its first letter, the rest kept.
        const std::string& i = it_lines[k];
        const std::string& e = en_lines[k];
        const bool answer = !i.empty() && (i.size() == 1 || i[1] == ' ') && e.size() == i.size() &&
                            e.substr(1) == i.substr(1);
        EXPECT_TRUE(answer && ((i[0] == 'S' && e[0] == 'Y') || (i[0] == 's' && e[0] == 'y')))
            << en << " stdin line " << k + 1;
      }
    }
  }
}

TEST(EnglishCases, TranscriptIsTheItalianOneInEnglish) {
  for (const Program& p : programs()) {
    for (const fs::path& en : english_cases(p.name)) {
      const auto it_lines = split(read_file(italian_twin(en) / "stdout"), "\r\n");
      const auto en_lines = split(read_file(en / "stdout"), "\r\n");
      ASSERT_EQ(en_lines.size(), it_lines.size()) << en << ": the same records";
      for (std::size_t k = 0; k < en_lines.size(); ++k) {
        EXPECT_EQ(en_lines[k], in_english(it_lines[k], p.console)) << en << " line " << k + 1;
      }
    }
  }
}

TEST(EnglishCases, MpsFilesAreTheSame) {
  for (const fs::path& en : english_cases("modconv")) {
    const fs::path it = italian_twin(en);
    if (!fs::exists(it / "out")) continue;
    for (const auto& f : fs::directory_iterator(it / "out")) {
      EXPECT_EQ(read_file(en / "out" / f.path().filename()), read_file(f.path())) << en;
    }
  }
}

TEST(EnglishCases, HoldNoItalianWord) {
  for (const Program& p : programs()) {
    const std::set<std::string> italian = italian_words(p.console);
    ASSERT_TRUE(italian.contains(p.name == "flowcut"   ? "sorgente"
                                 : p.name == "modconv" ? "nome"
                                                       : "vincoli"));
    for (const fs::path& en : english_cases(p.name)) {
      for (const std::string& w : words_of(read_file(en / "stdout"))) {
        EXPECT_FALSE(italian.contains(w)) << en << ": " << w;
      }
    }
  }
}

// The files a case expects besides standard output, by their path in out/.
std::vector<fs::path> out_files(const fs::path& c) {
  std::vector<fs::path> files;
  if (!fs::exists(c / "out")) return files;
  for (const auto& entry : fs::recursive_directory_iterator(c / "out")) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), c / "out"));
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every text of a document table: the list of its fields, which must be
// all of them (the sizes agree).
std::vector<std::string_view> document_texts(const tabsolve::DocumentTexts& t) {
  using T = tabsolve::DocumentTexts;
  static constexpr std::string_view T::*kFields[] = {&T::language,
                                                     &T::title,
                                                     &T::contents,
                                                     &T::the_problem,
                                                     &T::minimise,
                                                     &T::subject_to,
                                                     &T::no_equations,
                                                     &T::no_variables,
                                                     &T::one_non_negative,
                                                     &T::all_non_negative,
                                                     &T::list_comma,
                                                     &T::list_and,
                                                     &T::list_to,
                                                     &T::method,
                                                     &T::primal,
                                                     &T::dual,
                                                     &T::after_phase1,
                                                     &T::from_basis,
                                                     &T::basis_rows,
                                                     &T::rows_1_and,
                                                     &T::rows_1_to,
                                                     &T::full_stop,
                                                     &T::row_named,
                                                     &T::phase1,
                                                     &T::phase1_one,
                                                     &T::phase1_many,
                                                     &T::phase1_rest,
                                                     &T::phase1_no_rows,
                                                     &T::phase2,
                                                     &T::phase2_after_phase1,
                                                     &T::phase2_from_basis,
                                                     &T::phase2_method,
                                                     &T::phase2_artificial_one,
                                                     &T::phase2_artificial_many,
                                                     &T::artificial_mark,
                                                     &T::tableau,
                                                     &T::stage_phase1,
                                                     &T::stage_phase2,
                                                     &T::stage_cut,
                                                     &T::column_row,
                                                     &T::column_basis,
                                                     &T::column_value,
                                                     &T::pivot,
                                                     &T::optimal_primal,
                                                     &T::optimal_dual,
                                                     &T::unbounded_column,
                                                     &T::infeasible_row,
                                                     &T::cut,
                                                     &T::cut_from,
                                                     &T::cut_slack,
                                                     &T::cut_slack_artificial,
                                                     &T::dual_goes_on,
                                                     &T::outcome,
                                                     &T::optimal,
                                                     &T::integral_at_once,
                                                     &T::integral_after_one,
                                                     &T::integral_after_many,
                                                     &T::unbounded,
                                                     &T::phase1_infeasible,
                                                     &T::dual_infeasible,
                                                     &T::no_integer,
                                                     &T::redundant,
                                                     &T::runtime_error,
                                                     &T::stopped_with,
                                                     &T::stopped};
  static_assert(sizeof(T) == std::size(kFields) * sizeof(std::string_view), "every field is listed");
  std::vector<std::string_view> texts;
  for (const auto field : kFields) texts.push_back(t.*field);
  return texts;
}

std::string replaced(const std::string& text, const char* pattern, const char* by) {
  return std::regex_replace(text, std::regex(pattern), by);
}

// The words a reader sees in a document or a picture: no markup, no style,
// and no quoted stop message or run-time error report, which are the
// console's in both languages.
std::string shown_text(const fs::path& file, const std::string& bytes) {
  const std::string ext = file.extension().string();
  if (ext == ".html") {
    std::string s = replaced(bytes, "<style>[\\s\\S]*</style>", " ");
    s = replaced(s, "&quot;[^&]*&quot;", " ");
    s = replaced(s, "errore di esecuzione [^<]*|run-time error [^<]*", " ");
    s = replaced(s, "<[^>]*>", " ");
    return replaced(s, "&[a-z0-9#]+;", " ");
  }
  if (ext == ".tex") {
    std::string s = bytes.substr(bytes.find("\\begin{document}"));
    s = replaced(s, "``[^']*''", " ");
    s = replaced(s, "errore di esecuzione .*|run-time error .*", " ");
    s = replaced(s, "\\\\(begin|end)\\{[a-z*]*\\}", " ");
    // An accent command stands inside its word: \`e is a letter.
    s = replaced(s, "\\\\[`'](\\\\i\\{\\}|[a-zA-Z])", "a");
    return replaced(s, "\\\\[a-zA-Z]+", " ");
  }
  // A picture: its comments and its labels, plain or HTML-like (the
  // title and the legend).
  std::string s;
  const std::regex shown("// ([^\\n]*)|label=\"([^\"]*)\"|label=<(.*)>\\]");
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), shown); it != std::sregex_iterator();
       ++it) {
    s += (*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + " ";
  }
  s = replaced(s, "<[^>]*>", " ");
  return replaced(s, "\\\\n", " ");
}

// What is not words in a document or a picture: the markup, the numbers
// and formulas, the colours, which the two languages share.
std::string skeleton(const fs::path& file, const std::string& bytes) {
  const std::string ext = file.extension().string();
  if (ext == ".html") return replaced(replaced(bytes, ">[^<]*<", "><"), "lang=\"[a-z]+\"", "lang=\"\"");
  if (ext == ".dot") {
    // The sizes of the boxes follow the words they hold.
    std::string s = replaced(bytes, "// [^\\n]*", "//");
    s = replaced(s, "label=<.*>\\]", "label=<>]");
    s = replaced(s, "label=\"[^\"]*\"", "label=\"\"");
    return replaced(s, "(width|height|WIDTH|HEIGHT)=\"[0-9.]+\"", "$1=\"\"");
  }
  // LaTeX: a line of markup without the words of its headings and column
  // names, nor the widths of the columns, which follow the names; a line of
  // prose as its formulas.
  const std::regex formula("\\$[^$]*\\$");
  std::string s;
  for (const std::string& line : split(bytes, "\n")) {
    if (line.starts_with("\\")) {
      s += replaced(replaced(line, "\\\\(section\\*|subsection\\*|paragraph|text)\\{[^}]*\\}", "\\$1{}"),
                    "\\{[0-9.]+pt\\}", "{}");
    } else {
      for (auto it = std::sregex_iterator(line.begin(), line.end(), formula); it != std::sregex_iterator();
           ++it) {
        s += it->str();
      }
    }
    s += '\n';
  }
  return s;
}

// The words of `texts_a` that none of `texts_b` uses.
std::set<std::string> words_only_in(const std::vector<std::string_view>& texts_a,
                                    const std::vector<std::string_view>& texts_b) {
  Twins twins;
  for (std::size_t k = 0; k < texts_a.size(); ++k)
    twins.emplace_back(texts_a[k], k < texts_b.size() ? texts_b[k] : "");
  for (std::size_t k = texts_a.size(); k < texts_b.size(); ++k) twins.emplace_back("", texts_b[k]);
  return italian_words(twins);
}

// The documents and pictures of a run in both languages: the same
// files, each in the words of its own language only, and the same
// skeleton: what is not the words (markup, numbers, formulas, colours) is
// the same in both.
TEST(EnglishCases, FilesAreTheItalianOnesInEnglish) {
  const auto it_texts = document_texts(tabsolve::kItalian);
  const auto en_texts = document_texts(tabsolve::kEnglish);
  for (const Program& p : programs()) {
    if (p.name == "modconv") continue;  // its MPS files: MpsFilesAreTheSame
    std::vector<std::string_view> it_words;
    std::vector<std::string_view> en_words;
    if (p.name == "tabsolve") {
      it_words = it_texts;
      en_words = en_texts;
    } else {
      for (const auto& [i, e] : p.console) {
        it_words.push_back(i);
        en_words.push_back(e);
      }
    }
    const std::set<std::string> italian = words_only_in(it_words, en_words);
    const std::set<std::string> english = words_only_in(en_words, it_words);
    for (const fs::path& en : english_cases(p.name)) {
      const fs::path it = italian_twin(en);
      ASSERT_EQ(out_files(en), out_files(it)) << en;
      for (const fs::path& f : out_files(en)) {
        const std::string en_bytes = read_file(en / "out" / f);
        const std::string it_bytes = read_file(it / "out" / f);
        for (const std::string& w : words_of(shown_text(f, en_bytes))) {
          EXPECT_FALSE(italian.contains(w)) << en / "out" / f << ": " << w;
        }
        for (const std::string& w : words_of(shown_text(f, it_bytes))) {
          EXPECT_FALSE(english.contains(w)) << it / "out" / f << ": " << w;
        }
        EXPECT_EQ(skeleton(f, en_bytes), skeleton(f, it_bytes)) << en / "out" / f;
      }
    }
  }
}

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

RunResult run(const Program& p, const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = p.run(args, in, out, err, false);
  return {status, out.str(), err.str()};
}

TEST(Usage, HelpIsEnglishUnlessItalianIsAsked) {
  for (const Program& p : programs()) {
    EXPECT_EQ(run(p, {"--help"}).out, p.usage_en) << p.name;
    EXPECT_EQ(run(p, {"--lang", "en", "--help"}).out, p.usage_en) << p.name;
    EXPECT_EQ(run(p, {"--help", "--lang=it"}).out, p.usage_it) << p.name;
    EXPECT_NE(p.usage_it, p.usage_en);
  }
}

TEST(Usage, ItalianTextIsLaidOutLikeTheEnglish) {
  for (const Program& p : programs()) {
    EXPECT_TRUE(p.usage_it.starts_with("Uso: " + p.name + " ")) << p.name;
    EXPECT_NE(p.usage_it.find("Vedi " + p.name + "(1).\n"), std::string::npos) << p.name;
    EXPECT_NE(p.usage_it.find("--lang en|it"), std::string::npos) << p.name;
    EXPECT_NE(p.usage_en.find("--lang en|it"), std::string::npos) << p.name;
    EXPECT_TRUE(p.usage_it.ends_with("\n"));
    for (const std::string& line : split(p.usage_it, "\n")) {
      EXPECT_LE(line.size(), 79u) << p.name << ": " << line;
      EXPECT_EQ(line.find('\r'), std::string::npos);
    }
  }
}

TEST(Language, RefusedOptionIsACommandLineError) {
  for (const Program& p : programs()) {
    const RunResult r = run(p, {"--lang", "de"});
    EXPECT_EQ(r.status, 2) << p.name;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, p.name + ": option '--lang' takes en or it, not 'de'\nTry '" + p.name + " --help'.\n");
  }
}

// A system that speaks English still gets the Italian dialogue.
TEST(Language, NeverTakenFromTheEnvironment) {
  const fs::path italian = fs::path(LPS_CASES) / "flowcut" / "backward_arc";
  for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
    ASSERT_EQ(setenv(variable, "en_US.UTF-8", 1), 0);
  }
  const RunResult r = run(programs()[2], {}, read_file(italian / "stdin"));
  for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(variable);
  EXPECT_EQ(r.out, read_file(italian / "stdout"));
}

}  // namespace
