// tabsolve: the model's names for the documents (--names FILE): a plain
// file of keyword lines, read as data before the run (docs/tabsolve.md,
// "The names file").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabsolve {

struct ModelNames {
  static constexpr std::size_t kLongestLine = 256;
  static constexpr std::size_t kLongestFile = std::size_t{1} << 20;
  static constexpr std::size_t kLongestName = 64;
  std::string title;   // empty: the documents' own title
  std::int32_t N = 0;  // the counts of the dialogue the file is for
  std::int32_t M = 0;
  std::vector<std::string> variables;  // variables[J - 1]; empty: x_J
  std::vector<std::string> rows;       // rows[I - 1]; empty: the equation's number
  bool empty() const { return N == 0 && M == 0 && title.empty(); }
  // The name of variable J, or the empty text where it has none (J beyond
  // the file's variables included).
  const std::string& variable(std::int32_t J) const;
  const std::string& row(std::int32_t I) const;
};

// The names of a run without a names file: none.
inline const ModelNames kNoNames{};

// Reads the text of a names file. Gives the empty text, or why the file is
// refused: "line L: WHY", or WHY alone for the whole file.
std::string read_names(std::string_view text, ModelNames& names);

// Reads the names file `file`; the message of a refusal names it:
// "names file 'FILE', line L: WHY".
std::string read_names_file(const std::string& file, ModelNames& names);

}  // namespace tabsolve
