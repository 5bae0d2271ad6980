// lp2tab in Italian: every case tests/cases/lp2tab/italian_<case> is the
// English case <case> run with "--lang it". The dialogue on standard output
// is tabsolve's input and the same in both languages; the legend holds none
// of the English words of lp2tab's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lp2tab/texts.hpp"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::set<std::string> words_of(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      word += c;
    } else {
      if (word.size() >= 2) words.insert(word);
      word.clear();
    }
  }
  return words;
}

// The words of the English texts that no Italian text uses.
std::set<std::string> english_words() {
  std::set<std::string> en;
  std::set<std::string> it;
  for (std::size_t k = 0; k < lp2tab::kTexts.size(); ++k) {
    if (lp2tab::kTexts.row(k).name == lp2tab::Text::kUsage) continue;
    en.merge(words_of(std::string(lp2tab::kTexts.row(k).en)));
    it.merge(words_of(std::string(lp2tab::kTexts.row(k).it)));
  }
  std::set<std::string> only;
  std::set_difference(en.begin(), en.end(), it.begin(), it.end(), std::inserter(only, only.end()));
  return only;
}

TEST(ItalianCases, AreTheEnglishOnesInItalian) {
  const std::set<std::string> english = english_words();
  ASSERT_TRUE(english.contains("legend"));
  int legends = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(LPS_CASES) / "lp2tab")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("italian_")) continue;
    const fs::path it = entry.path();
    const fs::path en = it.parent_path() / name.substr(std::string("italian_").size());
    ASSERT_TRUE(fs::is_directory(en)) << it;
    EXPECT_EQ(read_file(it / "args"), "--lang\nit\n" + read_file(en / "args")) << it;
    EXPECT_EQ(read_file(it / "status"), read_file(en / "status")) << it;
    if (name == "italian_help") continue;
    const std::string dialogue = read_file(en / "stdout");
    EXPECT_EQ(read_file(it / "stdout"), dialogue) << it << ": tabsolve reads the same dialogue";
    // A refusal quotes GLPK's lines, which are English: only the legends
    // are read word by word.
    if (dialogue.empty()) continue;
    ++legends;
    // The names of the files and of the model's rows and columns are the
    // user's words, not the legend's.
    std::set<std::string> users = words_of(read_file(en / "args"));
    if (fs::exists(en / "in")) {
      for (const auto& f : fs::recursive_directory_iterator(en / "in")) {
        if (f.is_regular_file()) users.merge(words_of(read_file(f.path())));
      }
    }
    const std::string legend = read_file(it / "stderr");
    for (const std::string& w : words_of(legend)) {
      EXPECT_FALSE(english.contains(w) && !users.contains(w)) << it << ": " << w;
    }
  }
  EXPECT_GT(legends, 0);
}

}  // namespace
