// The --lang option, the run's language and the text tables.
#include "console/lang.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using console::Lang;

// Each row gives the arguments before the call and what must be left after it. For {"a.lp",
// "--lang", "it", "b.mps"} the option and its value go, and the other two words stay in their
// order. An empty message stands for success. In the row that gives the option twice, the first
// value is still expected in lang beside the message.
TEST(LanguageOption, TakenWhereverItStands) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
    std::optional<Lang> lang;
    std::vector<std::string> rest;
  };
  const Case cases[] = {
      {{}, "", std::nullopt, {}},
      {{"a.lp", "b.mps"}, "", std::nullopt, {"a.lp", "b.mps"}},
      {{"--lang", "en"}, "", Lang::kEnglish, {}},
      {{"--lang=it"}, "", Lang::kItalian, {}},
      {{"--lang", "en", "--help"}, "", Lang::kEnglish, {"--help"}},
      {{"a.lp", "--lang", "it", "b.mps"}, "", Lang::kItalian, {"a.lp", "b.mps"}},
      {{"--picture", "x.dot", "--lang=en"}, "", Lang::kEnglish, {"--picture", "x.dot"}},
      // A file that happens to be named --lang is reached as ./--lang.
      {{"./--lang"}, "", std::nullopt, {"./--lang"}},
      {{"--language"}, "", std::nullopt, {"--language"}},
      {{"--lang"}, "option '--lang' needs en or it", std::nullopt, {}},
      {{"--lang="}, "option '--lang' needs en or it", std::nullopt, {}},
      {{"--lang", "--help"}, "option '--lang' needs en or it", std::nullopt, {}},
      {{"--lang", "fr"}, "option '--lang' takes en or it, not 'fr'", std::nullopt, {}},
      {{"--lang=EN"}, "option '--lang' takes en or it, not 'EN'", std::nullopt, {}},
      {{"--lang", "en", "--lang", "en"}, "option '--lang' is given twice", Lang::kEnglish, {}},
  };
  for (const Case& c : cases) {
    // The call edits the vector it is given, so it works on a copy and the row stays whole for the
    // failure text below.
    std::vector<std::string> args = c.args;
    std::optional<Lang> lang;
    const std::string message = console::take_language_option(args, lang);
    // The test for an empty list must come first, since the first row has no c.args[0] to read.
    const std::string shown = c.args.empty() ? "(none)" : c.args[0] + " ...";
    EXPECT_EQ(message, c.message) << shown;
    EXPECT_EQ(lang, c.lang) << shown;
    // After a refusal the remaining arguments are not compared, so the empty rest in those rows
    // promises nothing about them.
    if (c.message.empty()) {
      EXPECT_EQ(args, c.rest) << shown;
    }
  }
}

TEST(LanguageOption, HelpIsEnglishAndTheRunItalianUnlessAsked) {
  EXPECT_EQ(console::help_language(std::nullopt), Lang::kEnglish);
  EXPECT_EQ(console::help_language(Lang::kItalian), Lang::kItalian);
  EXPECT_EQ(console::run_language_of(std::nullopt), Lang::kItalian);
  EXPECT_EQ(console::run_language_of(Lang::kEnglish), Lang::kEnglish);
}

// The tables below list their rows in the order of these names; kCount comes last, and its value,
// 2, is the number of real names.
enum class Name { kFirst, kSecond, kCount };

TEST(TextTable, ReadsTheTwinOfTheRunsLanguage) {
  constexpr console::TextTable<Name, 2> table{
      {{{Name::kFirst, "uno", "one"}, {Name::kSecond, "due", "two"}}}};
  static_assert(table.complete());
  // This holds only while no earlier test in the process leaves another language set.
  EXPECT_EQ(console::run_language(), Lang::kItalian);
  EXPECT_EQ(table[Name::kSecond], "due");
  {
    // The scope needs a name: an unnamed temporary would end at its semicolon, before the lookup.
    const console::LanguageScope english(Lang::kEnglish);
    EXPECT_EQ(table[Name::kSecond], "two");
    {
      const console::LanguageScope italian(Lang::kItalian);
      EXPECT_EQ(table[Name::kFirst], "uno");
    }
    // The end of the inner scope brings back English, the language around it, and not the Italian
    // of the start.
    EXPECT_EQ(table[Name::kFirst], "one");
  }
  EXPECT_EQ(table[Name::kFirst], "uno");
}

// Each table breaks one rule: an empty English text, rows out of order, one row for two names. A
// failure here stops the build.
TEST(TextTable, AnIncompleteTableIsKnownAtCompileTime) {
  constexpr console::TextTable<Name, 2> no_twin{{{{Name::kFirst, "uno", "one"}, {Name::kSecond, "due", ""}}}};
  constexpr console::TextTable<Name, 2> out_of_order{
      {{{Name::kSecond, "due", "two"}, {Name::kFirst, "uno", "one"}}}};
  constexpr console::TextTable<Name, 1> short_table{{{{Name::kFirst, "uno", "one"}}}};
  static_assert(!no_twin.complete() && !out_of_order.complete() && !short_table.complete());
}

}  // namespace
