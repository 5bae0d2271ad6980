// tabsolve: every text of the documents, by name, in one table. A text with
// "{}" has pieces put in its places (variables, numbers, row numbers), in
// order; a document in another language is another table of the same names.
#pragma once

#include <string_view>

namespace tabsolve {

struct DocumentTexts {
  std::string_view title;
  std::string_view contents;
  // The problem.
  std::string_view the_problem;
  std::string_view minimise;
  std::string_view subject_to;
  std::string_view no_equations;
  std::string_view no_variables;
  std::string_view one_non_negative;  // "and {} non-negative."
  std::string_view all_non_negative;  // "and {} all non-negative."
  std::string_view list_comma;        // between the items of a list
  std::string_view list_and;          // before its last item
  std::string_view list_to;           // between the ends of a range
  std::string_view method;            // "Method: the {} simplex method"
  std::string_view primal;
  std::string_view dual;
  std::string_view after_phase1;  // the method's sentence, with a phase I
  std::string_view from_basis;    // ", from the starting basis {}"
  std::string_view basis_rows;    // " (for {} in this order)."
  std::string_view rows_1_and;    // "rows 1 and {}"
  std::string_view rows_1_to;     // "rows 1 to {}"
  std::string_view full_stop;
  std::string_view row_named;  // "{} ({})": a row's number and its name
  // Phase I.
  std::string_view phase1;
  std::string_view phase1_one;   // the one artificial variable
  std::string_view phase1_many;  // the artificial variables and their rows
  std::string_view phase1_rest;
  std::string_view phase1_no_rows;
  // Phase II.
  std::string_view phase2;
  std::string_view phase2_after_phase1;
  std::string_view phase2_from_basis;
  std::string_view phase2_method;  // ", with the {} simplex method"
  std::string_view phase2_artificial_one;
  std::string_view phase2_artificial_many;
  std::string_view artificial_mark;  // after an artificial column's name
  // Tableaux.
  std::string_view tableau;  // "Tableau {}, {}"
  std::string_view stage_phase1;
  std::string_view stage_phase2;
  std::string_view stage_cut;   // "after cut {}"
  std::string_view column_row;  // the headings of a tableau's first columns
  std::string_view column_basis;
  std::string_view column_value;
  std::string_view pivot;  // row, column, entry, entering, leaving
  std::string_view optimal_primal;
  std::string_view optimal_dual;
  std::string_view unbounded_column;
  std::string_view infeasible_row;
  // Cuts.
  std::string_view cut;        // "Cut {}"
  std::string_view cut_from;   // row, variable, value
  std::string_view cut_slack;  // slack, row
  std::string_view cut_slack_artificial;
  std::string_view dual_goes_on;
  // The outcome.
  std::string_view outcome;
  std::string_view optimal;
  std::string_view integral_at_once;
  std::string_view integral_after_one;
  std::string_view integral_after_many;
  std::string_view unbounded;  // objective, column
  std::string_view phase1_infeasible;
  std::string_view dual_infeasible;
  std::string_view no_integer;     // cut number
  std::string_view redundant;      // equation, artificial variable
  std::string_view runtime_error;  // "F6101: READ(CON) - invalid INTEGER"
  std::string_view stopped_with;   // the message
  std::string_view stopped;
};

inline constexpr DocumentTexts kEnglish{
    .title = "tabsolve run",
    .contents = "Contents",
    .the_problem = "The problem",
    .minimise = "Minimise",
    .subject_to = "subject to",
    .no_equations = "with no equations.",
    .no_variables = "There are no variables.",
    .one_non_negative = "and {} non-negative.",
    .all_non_negative = "and {} all non-negative.",
    .list_comma = ", ",
    .list_and = " and ",
    .list_to = " to ",
    .method = "Method: the {} simplex method",
    .primal = "primal",
    .dual = "dual",
    .after_phase1 = ", after a phase I on artificial variables (no starting basis given).",
    .from_basis = ", from the starting basis {}",
    .basis_rows = " (for {} in this order).",
    .rows_1_and = "rows 1 and {}",
    .rows_1_to = "rows 1 to {}",
    .full_stop = ".",
    .row_named = "{} ({})",
    .phase1 = "Phase I",
    .phase1_one = "Each row gets an artificial variable, {}, which starts as the basis",
    .phase1_many = "Each row gets an artificial variable, {} for {}, which start as the basis",
    .phase1_rest =
        " (a row with a negative right-hand side has its signs changed first). Phase I minimises "
        "the sum of the artificial variables with the primal simplex method. The tableaux mark "
        "the artificial columns with a.",
    .phase1_no_rows = "There is no equation, so no artificial variable: phase I has nothing to minimise.",
    .phase2 = "Phase II",
    .phase2_after_phase1 = "The problem's own objective, from the basis phase I found",
    .phase2_from_basis = "The problem's own objective, from the starting basis",
    .phase2_method = ", with the {} simplex method",
    .phase2_artificial_one = "; the artificial column {} stays in the tableau but may not enter the basis",
    .phase2_artificial_many = "; the artificial columns {} stay in the tableau but may not enter the basis",
    .artificial_mark = "a",
    .tableau = "Tableau {}, {}",
    .stage_phase1 = "phase I",
    .stage_phase2 = "phase II",
    .stage_cut = "after cut {}",
    .column_row = "row",
    .column_basis = "basis",
    .column_value = "value",
    .pivot = "Pivot on row {}, column {} (the entry {}): {} enters the basis, {} leaves it.",
    .optimal_primal = "No reduced cost is negative: the tableau is optimal.",
    .optimal_dual = "No basic variable is negative: the tableau is optimal.",
    .unbounded_column =
        "Column {} has a negative reduced cost and no positive entry: the problem is unbounded.",
    .infeasible_row = "Row {} ({} negative) has no negative entry: the problem is infeasible.",
    .cut = "Cut {}",
    .cut_from =
        "Row {} is the first with a fractional value, {} = {}. The fractional parts of its entries "
        "give the cut",
    .cut_slack = "Its slack {} is the basic variable of the new row {}.",
    .cut_slack_artificial =
        " Its number is that of the first artificial variable of phase I: the artificial "
        "columns are dropped once the cuts begin, and the cut slacks take their places.",
    .dual_goes_on = "The dual simplex method goes on from the tableau with the cut:",
    .outcome = "Outcome",
    .optimal = "The optimal solution, from the last tableau:",
    .integral_at_once = "The optimal solution is already integral:",
    .integral_after_one = "Every basic variable is integral after 1 cut: the integer solution is",
    .integral_after_many = "Every basic variable is integral after {} cuts: the integer solution is",
    .unbounded = "The problem is unbounded: {} decreases without limit as {} grows.",
    .phase1_infeasible =
        "The problem is infeasible: phase I ends with the sum of the artificial variables "
        "above zero.",
    .dual_infeasible = "The problem is infeasible.",
    .no_integer = "No integer solution exists: with cut {} the problem is infeasible.",
    .redundant =
        "Equation {} is redundant: after phase I its artificial variable {} is still basic, and its "
        "row has no entry other than 0 in the columns of the problem's own variables, so nothing "
        "can take its place.",
    .runtime_error = "The run ended with the run-time error {}.",
    .stopped_with = "The run stopped with the message \"{}\".",
    .stopped = "The run stopped.",
};

}  // namespace tabsolve
