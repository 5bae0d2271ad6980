// lp2tab: the name fields of a fixed MPS record, which the refusal and the
// notes read from the file itself.
#pragma once

#include <cstddef>
#include <string>

namespace lp2tab {

// A field of a fixed MPS record, counted from 0.
struct MpsField {
  std::size_t start;
  std::size_t width;
};

// Columns 5 to 12, 15 to 22 and 40 to 47: the names of a record (in
// COLUMNS the column's, then two rows'; in ROWS the row's; in RHS and
// RANGES the set's, then two rows'; in BOUNDS the set's, then the
// column's).
inline constexpr MpsField kFirstName{.start = 4, .width = 8};
inline constexpr MpsField kSecondName{.start = 14, .width = 8};
inline constexpr MpsField kThirdName{.start = 39, .width = 8};

// The field's text in `record`, shorter or empty where the record ends
// before it.
inline std::string field_text(const std::string& record, MpsField f) {
  return f.start < record.size() ? record.substr(f.start, f.width) : std::string();
}

}  // namespace lp2tab
