// lp2tab: the conversion of a model to the solver's form: minimise c x
// subject to A x = b, x >= 0, with b >= 0 row by row.
#pragma once

#include <string>
#include <vector>

#include "lp2tab/model.hpp"

namespace lp2tab {

// A coefficient of a tableau column (numbered from 1, as in the dialogue).
struct Term {
  int column;
  double value;
};

// What a tableau column stands for.
enum class ColumnRole {
  kVariable,      // a model column (shifted by its lower bound when that is not 0)
  kPositivePart,  // a free model column is the positive part minus the negative part
  kNegativePart,
  kMirrored,  // a column with only an upper bound u: the model column is u minus it
  kSlack,     // of a "<=" row
  kSurplus,   // of a ">=" row
};

struct Column {
  ColumnRole role;
  int source;  // model column for the first four roles, tableau row (from 0) for slack and surplus
  double cost;
  bool integer;  // the model column is integer (slack and surplus: false)
};

// A row's relation, as the model states it.
enum class Relation { kLessEqual, kGreaterEqual, kEqual };

// Where a tableau row comes from.
enum class RowRole {
  kRow,         // a model row with one limit, or an equation
  kRangeUpper,  // the two rows of a model row with two limits
  kRangeLower,
  kUpperBound,  // the upper bound of a model column with two bounds
};

struct Row {
  RowRole role;
  int source;               // model row, or model column for kUpperBound
  Relation relation;        // the model's relation
  double limit;             // the model's limit
  std::vector<Term> terms;  // by increasing column, after the shifts and any negation
  double rhs;               // >= 0
  bool negated;             // multiplied by -1 for a negative right-hand side
  double shifted_rhs;       // the right-hand side before any negation
  int slack;                // the slack or surplus column, 0 for an equation
  double slack_value;       // its coefficient here: 1 or -1
};

// A model column read back from the tableau columns: offset + sum of
// value * x_column.
struct Reading {
  double offset;
  std::vector<Term> parts;
};

struct Problem {
  std::vector<Column> columns;    // x1..xN
  std::vector<Row> rows;          // rows 1..M
  std::vector<Reading> readings;  // one for each model column
  // The model maximises: its objective is constant - z, z being the
  // tableau's; otherwise z + constant.
  bool maximise;
  double constant;
  std::vector<std::string> notes;  // what was left out or substituted, one a line
};

// Converts `m`: a maximisation is negated; "<=" rows get a slack column,
// ">=" rows a surplus column; a row with two limits becomes two rows; lower
// bounds other than 0 are shifted out, upper bounds of columns with two
// bounds become rows, fixed columns are substituted, free columns split and
// columns with only an upper bound mirrored; rows with a negative right-hand
// side are multiplied by -1. Free rows, and rows without coefficients that
// 0 satisfies, are left out, and so are equations that the equations
// before them imply (leave_out_redundant_equations). The variable columns come first, in model
// order, then one slack or surplus column for each row that has one, in row
// order; the rows are the model's, then the upper-bound rows. Refuses a
// model whose values overflow in the shifts.
Problem convert(const Model& m);

// "<=", ">=" or "=".
std::string relation_text(Relation relation);

// True when 0 satisfies "0 relation rhs": a row without a coefficient
// left that holds so is left out of the conversion.
bool zero_satisfies(Relation relation, double rhs);

// The name of the model row, or for an upper-bound row the model column,
// that tableau row `r` comes from.
const std::string& row_source_name(const Model& m, const Row& r);

}  // namespace lp2tab
