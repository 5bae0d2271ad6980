// The language of a run: Italian or English, chosen on the command line by
// --lang and by nothing else, and the tables of texts each program keeps in
// both languages.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace console {

enum class Lang { kItalian, kEnglish };

// The language of the run being made: Italian unless a LanguageScope says
// otherwise. It is a setting of the whole run, like the console, read by
// the procedures that write a text wherever they are; the numeric
// procedures keep the arguments their method names.
Lang run_language();
// The same, with `fallback` where no LanguageScope says (lp2tab's English).
Lang run_language_or(Lang fallback);

// Sets the run's language for its lifetime and puts back the one before.
class LanguageScope {
 public:
  explicit LanguageScope(Lang lang);
  ~LanguageScope();
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  std::optional<Lang> before_;
};

// One text in both languages, under its name.
template <typename Name>
struct Twin {
  Name name;
  std::string_view it;
  std::string_view en;
};

// A program's texts, one row per value of `Name` (an enum whose last value
// is kCount), in the order of the enum. The code reads a text by its name;
// the run's language picks the twin.
template <typename Name, std::size_t N>
class TextTable {
 public:
  constexpr explicit TextTable(const std::array<Twin<Name>, N>& rows) : rows_(rows) {}
  // True when every name has its row, in order, with both texts given: a
  // table that is not complete fails the build (see the static_assert
  // beside each table).
  constexpr bool complete() const {
    if (N != static_cast<std::size_t>(Name::kCount)) return false;
    for (std::size_t k = 0; k < N; ++k) {
      if (static_cast<std::size_t>(rows_[k].name) != k) return false;
      if (rows_[k].it.empty() || rows_[k].en.empty()) return false;
    }
    return true;
  }
  std::string_view operator[](Name name) const { return in(name, run_language()); }
  constexpr std::string_view in(Name name, Lang lang) const {
    const Twin<Name>& row = rows_[static_cast<std::size_t>(name)];
    return lang == Lang::kEnglish ? row.en : row.it;
  }
  constexpr std::size_t size() const { return N; }
  constexpr const Twin<Name>& row(std::size_t k) const { return rows_[k]; }

 private:
  std::array<Twin<Name>, N> rows_;
};

// `pattern` with each "{}" in turn replaced by the next of `parts`: the
// words around a name or a number, in the order of the language.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> parts);

// Takes "--lang en", "--lang it" (or "--lang=en", ...) out of `args`,
// wherever it stands, and sets `lang` to it (unset when there is none).
// Gives the empty text, or the message of a refused command line: the
// option without a value, with another value, or given twice.
std::string take_language_option(std::vector<std::string>& args, std::optional<Lang>& lang);

// The language of --help: English unless Italian is asked for, as the
// usage texts were English before there was a choice.
inline Lang help_language(std::optional<Lang> asked) { return asked.value_or(Lang::kEnglish); }
// The language of the dialogue and of all else a run writes: Italian unless
// English is asked for.
inline Lang run_language_of(std::optional<Lang> asked) { return asked.value_or(Lang::kItalian); }

// The start of a program's command line: takes --lang out of `args` into
// `lang`, then answers a lone --help (`usage()` read in the help language)
// or --version (console::handle_info_option). Gives the exit status when
// the command line ends the run there (those answers, or a --lang refused);
// otherwise nothing, with `args` the arguments left.
std::optional<int> language_and_info_options(std::vector<std::string>& args, std::optional<Lang>& lang,
                                             std::ostream& out, std::ostream& err, std::string_view program,
                                             std::string_view (*usage)());

}  // namespace console
