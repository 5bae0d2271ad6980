// lp2tab: a linear program as the reader gives it: its rows, its columns
// with their matrix entries, the objective and its sense.
#pragma once

#include <string>
#include <vector>

namespace lp2tab {

// The five kinds of limits of a row or a column.
enum class BoundKind { kFree, kLower, kUpper, kDouble, kFixed };

// `lo` counts for kLower, kDouble and kFixed, `up` for kUpper and kDouble.
struct Bounds {
  BoundKind kind = BoundKind::kLower;
  double lo = 0.0;
  double up = 0.0;
};

struct ModelRow {
  std::string name;
  Bounds bounds;
};

// One matrix entry of a column: the row's index into Model::rows.
struct Entry {
  int row;
  double value;
};

struct ModelColumn {
  std::string name;
  Bounds bounds;
  bool integer = false;  // integer or binary
  double cost = 0.0;
  std::vector<Entry> entries;
};

struct Model {
  std::string name;       // may be empty
  std::string objective;  // the objective row's name; may be empty
  bool maximise = false;
  double constant = 0.0;  // the objective's constant term
  std::vector<ModelRow> rows;
  std::vector<ModelColumn> columns;
  std::vector<std::string> reader_notes;  // the reader's warnings, one a line
};

}  // namespace lp2tab
