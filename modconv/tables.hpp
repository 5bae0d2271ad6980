// modconv: the model tables of a run, the line buffer and scan position, and
// the fixed-length text fields they are made of.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace modconv {

// A name: 8 characters padded with blanks; all blanks means not set.
inline constexpr int kNameLen = 8;
using Name = std::array<char, kNameLen>;

// A number text: 12 characters, the sign position ("-" or blank) first, then
// the digits and points as written, a point appended when there was none,
// blanks to the end. All blanks means not set.
inline constexpr int kNumLen = 12;
using NumText = std::array<char, kNumLen>;

inline constexpr int kModNameLen = 32;

// Columns of a model line: 1..79 are read; 80 stands for the end of the line.
inline constexpr int kLastCol = 79;
inline constexpr int kEndPos = 80;

// Capacities of the tables.
inline constexpr int kMaxPar = 100;
inline constexpr int kMaxVar = 500;
inline constexpr int kMaxRow = 200;
inline constexpr int kMaxNnz = 3000;

template <std::size_t N>
constexpr std::array<char, N> blank_field() {
  std::array<char, N> f{};
  f.fill(' ');
  return f;
}

template <std::size_t N>
bool is_blank(const std::array<char, N>& f) {
  for (char c : f) {
    if (c != ' ') return false;
  }
  return true;
}

// Fields compare byte by byte as unsigned values, the first difference
// deciding.
template <std::size_t N>
int compare_fields(const std::array<char, N>& a, const std::array<char, N>& b) {
  return std::memcmp(a.data(), b.data(), N);
}

// Equality of two fields, all characters equal.
template <std::size_t N>
bool same_fields(const std::array<char, N>& a, const std::array<char, N>& b) {
  return std::memcmp(a.data(), b.data(), N) == 0;
}

template <std::size_t N>
std::string_view text_of(const std::array<char, N>& f) {
  return std::string_view(f.data(), N);
}

// Builds a field from `text`, cut or padded with blanks.
template <std::size_t N>
std::array<char, N> field_of(std::string_view text) {
  auto f = blank_field<N>();
  for (std::size_t i = 0; i < N && i < text.size(); ++i) f[i] = text[i];
  return f;
}

inline const NumText kZeroText = field_of<kNumLen>(" 0.");
inline const NumText kOneText = field_of<kNumLen>(" 1.");
inline const NumText kMinusOneText = field_of<kNumLen>("-1.");

struct Model;
// Column K of the line; a blank outside columns 1..81.
char col(const Model& m, int K);

// The tables of one run, indexed from 1 as the model language counts; entry
// 0 of every table is unused.
struct Model {
  Model();

  // Line and scan state. Columns 1..79 hold the line read; columns 80 and
  // 81 are always blank, so that a look one column past the end of the
  // line sees a blank.
  std::array<char, kLastCol + 3> LINE;
  std::int32_t IPOS = 0;
  std::array<char, kModNameLen> MODNAME;

  // Parameters, in order of definition.
  std::array<Name, kMaxPar + 1> PNAMES;
  std::array<NumText, kMaxPar + 1> PVALS;
  std::int32_t NPAR = 0;

  // Variables; sorted by name from the end of the variables section until
  // the reordering, in declaration order before and after.
  std::array<Name, kMaxVar + 1> VARNAMES;
  // Declaration position; negative for a variable of a binary section until
  // the binary marking.
  std::array<std::int32_t, kMaxVar + 1> VINDEX;
  // Newest coefficient entry of the variable; 0 = none.
  std::array<std::int32_t, kMaxVar + 1> HEAD;
  std::array<NumText, kMaxVar + 1> BLO;
  // Upper bound; a first character "F" marks a free variable, "B" a binary one.
  std::array<NumText, kMaxVar + 1> BUP;
  std::int32_t NVAR = 0;

  // Rows, in order of definition.
  std::array<Name, kMaxRow + 1> ROWNAMES;
  std::array<char, kMaxRow + 1> ROWTYPE;  // "N", "E", "L" or "G"
  std::array<NumText, kMaxRow + 1> RLO;   // from =G= and =E=
  std::array<NumText, kMaxRow + 1> RUP;   // from =L= and =E=
  std::int32_t NROW = 0;

  // Coefficient entries; NEXT leads from a variable's newest entry to its
  // older ones, 0 ending the chain.
  std::array<NumText, kMaxNnz + 1> COEF;
  std::array<std::int32_t, kMaxNnz + 1> ROWOF;
  std::array<std::int32_t, kMaxNnz + 1> NEXT;
  std::int32_t NNZ = 0;

  bool BINARY = false;     // a binary variables section has been met
  bool HASBOUNDS = false;  // the MPS file gets a BOUNDS section
  bool RANGED = false;     // the MPS file gets a RANGES section
};

inline char col(const Model& m, int K) { return K >= 1 && K <= kLastCol + 2 ? m.LINE[K] : ' '; }

}  // namespace modconv
