// tabsolve: the names file. Every line is checked before the run: a file
// that does not say what it names is refused, never half used.
#include "tabsolve/documents/names.hpp"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "tabsolve/tableau.hpp"

namespace tabsolve {
namespace {

// Returned by reference for a variable or row without a name, so it has to outlive every caller: a
// local string would leave the reference dangling.
const std::string kNone;

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A whole number of digits alone, within lo..hi.
bool parse_count(std::string_view s, std::int32_t lo, std::int32_t hi, std::int32_t& value) {
  // Nine digits at most keep the value below 2^31, so from_chars cannot overflow and its result
  // needs no check. Leading zeros pass: "007" gives 7.
  if (s.empty() || s.size() > 9) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value >= lo && value <= hi;
}

// Why a name or title cannot be taken, or the empty text.
std::string name_fault(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > ModelNames::kLongestName)
    return "a name is at most " + std::to_string(ModelNames::kLongestName) + " bytes";
  for (const char c : name) {
    // Without the cast, the bytes of accented UTF-8 letters would be negative where char is
    // signed, and would be refused as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return "a name may not hold a control character";
  }
  return {};
}

// The views point into the text given to read_names and are valid only as long as it is. The
// number counts blank and comment lines too, as an editor does.
struct Line {
  std::size_t number;
  std::string_view keyword;
  std::string_view value;
};

}  // namespace

const std::string& ModelNames::variable(std::int32_t J) const {
  return J >= 1 && J <= static_cast<std::int32_t>(variables.size())
             ? variables[static_cast<std::size_t>(J - 1)]
             : kNone;
}

const std::string& ModelNames::row(std::int32_t I) const {
  return I >= 1 && I <= static_cast<std::int32_t>(rows.size()) ? rows[static_cast<std::size_t>(I - 1)]
                                                               : kNone;
}

// Works in three passes: split the lines, take the counts, then store the names. The result is
// written along the way, so after a refusal it may be partly filled and is not to be used.
std::string read_names(std::string_view text, ModelNames& names) {
  if (text.size() > ModelNames::kLongestFile) return "it is longer than 1 MiB";

  // The lines that say something; the counts first, so that every index
  // can be checked against them whatever the order of the lines.
  std::vector<Line> lines;
  std::string_view rest(text);
  for (std::size_t number = 1; !rest.empty(); ++number) {
    const std::size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    // A last line without a newline gives npos; npos + 1 would wrap to 0, remove nothing and loop
    // for ever.
    rest.remove_prefix(eol == std::string_view::npos ? rest.size() : eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = "line " + std::to_string(number) + ": ";
    // Measured before the blanks are trimmed and comments skipped, so the limit holds for those
    // lines as well.
    if (line.size() > ModelNames::kLongestLine)
      return where + "a line is at most " + std::to_string(ModelNames::kLongestLine) + " bytes";
    line = trimmed(line);
    if (line.empty() || line.front() == '#') continue;
    std::size_t k = 0;
    while (k < line.size() && !blank(line[k])) ++k;
    lines.push_back(Line{number, line.substr(0, k), trimmed(line.substr(k))});
  }

  bool have_n = false;
  bool have_m = false;
  bool have_title = false;
  for (const Line& l : lines) {
    const std::string where = "line " + std::to_string(l.number) + ": ";
    if (l.keyword == "variables" || l.keyword == "rows") {
      const bool variables = l.keyword == "variables";
      bool& have = variables ? have_n : have_m;
      if (have) return where + "'" + std::string(l.keyword) + "' is given twice";
      have = true;
      // The limits are NMAX and MMAX, but the messages spell them out as text: a change of either
      // must be made in both places.
      if (!parse_count(l.value, variables ? 1 : 0, variables ? NMAX : MMAX, variables ? names.N : names.M))
        return where +
               (variables ? "'variables' takes a count from 1 to 100" : "'rows' takes a count from 0 to 50");
    }
  }
  if (!have_n) return "no 'variables' line";
  if (!have_m) return "no 'rows' line";
  // Every name starts empty, which the next pass reads as "not given yet".
  names.variables.assign(static_cast<std::size_t>(names.N), {});
  names.rows.assign(static_cast<std::size_t>(names.M), {});

  for (const Line& l : lines) {
    const std::string where = "line " + std::to_string(l.number) + ": ";
    // Besides saving work, this keeps "rows" from being taken below for a row line with the index
    // "s".
    if (l.keyword == "variables" || l.keyword == "rows") continue;
    std::string* target = nullptr;
    if (l.keyword == "title") {
      if (have_title) return where + "'title' is given twice";
      have_title = true;
      target = &names.title;
    } else {
      const bool variable = l.keyword.size() > 1 && l.keyword[0] == 'x';
      const bool row = l.keyword.size() > 3 && l.keyword.substr(0, 3) == "row";
      std::int32_t index = 0;
      if (!variable && !row) return where + "unknown keyword '" + std::string(l.keyword) + "'";
      const std::string_view digits = l.keyword.substr(variable ? 1 : 3);
      const std::int32_t last = variable ? names.N : names.M;
      // With M = 0 the range 1 to 0 is empty, so any row line is refused. A passed index also
      // keeps the access below within the vector.
      if (!parse_count(digits, 1, last, index)) {
        return where + "'" + std::string(l.keyword) + "' is not one of " +
               (variable ? "x1 to x" : "row1 to row") + std::to_string(last);
      }
      target = &(variable ? names.variables : names.rows)[static_cast<std::size_t>(index - 1)];
      // This works because name_fault refuses empty names: a non-empty target was set by an
      // earlier line. "x1" and "x01" reach the same target and count as a repeat.
      if (!target->empty()) return where + "'" + std::string(l.keyword) + "' is given twice";
    }
    if (const std::string fault = name_fault(l.value); !fault.empty()) return where + fault;
    target->assign(l.value);
  }
  return {};
}

std::string read_names_file(const std::string& file, ModelNames& names) {
  const std::string head = "names file '" + file + "'";
  // The C library's reads report a folder or a failing device as an
  // error, where a stream's would throw.
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return head + ": it cannot be opened";
  // One byte more than the limit, so that a file that is too long arrives as such and read_names
  // refuses it, instead of being cut off unnoticed.
  std::string text(ModelNames::kLongestFile + 1, '\0');
  const std::size_t got = std::fread(text.data(), 1, text.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return head + ": it cannot be read";
  text.resize(got);
  const std::string why = read_names(text, names);
  return why.empty() ? why : head + (why.rfind("line ", 0) == 0 ? ", " : ": ") + why;
}

}  // namespace tabsolve
