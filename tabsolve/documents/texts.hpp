// tabsolve: every text of the documents, by name, in one table per
// language, the Italian beside the English. A text with "{}" has pieces put
// in its places (variables, numbers, row numbers), in order. Each table
// gives every field: one left out fails the build
// (-Wmissing-field-initializers, an error with the warnings).
#pragma once

#include <string_view>

#include "console/lang.hpp"

namespace tabsolve {

// The fields view string literals and own nothing. Many are fragments that carry their own leading
// space or comma and are joined into one sentence, so a change to one must still fit its
// neighbours. As pieces go into the places in order, a translation has to keep both the number of
// "{}" and what each stands for. Designated initializers follow the order of declaration: a field
// moved here must move in both tables.
struct DocumentTexts {
  std::string_view language;  // the document's language tag: "en", "it"
  // The LaTeX writer uses it only when the names file gives no title.
  std::string_view title;
  std::string_view contents;
  // The problem.
  std::string_view the_problem;
  std::string_view minimise;
  std::string_view subject_to;
  // Ends the sentence itself, where subject_to stays open for the equations.
  std::string_view no_equations;
  std::string_view no_variables;
  // Singular and plural are separate texts because more than the ending of one word can change:
  // "non negativa" becomes "tutte non negative".
  std::string_view one_non_negative;  // "and {} non-negative."
  std::string_view all_non_negative;  // "and {} all non-negative."
  std::string_view list_comma;        // between the items of a list
  std::string_view list_and;          // before its last item
  // The Italian text holds "…", which is beyond ASCII: the LaTeX writer can set such a character
  // only if its table kBeyondAscii lists it, and puts "?" otherwise.
  std::string_view list_to;           // between the ends of a range
  // Has no full stop, since after_phase1 or from_basis goes on with the sentence: "Method: the
  // dual simplex method, from the starting basis ...".
  std::string_view method;            // "Method: the {} simplex method"
  // This and dual are the words for the place in method and in phase2_method, so one form has to
  // suit both sentences.
  std::string_view primal;
  std::string_view dual;
  std::string_view after_phase1;  // the method's sentence, with a phase I
  // Left open as well; basis_rows brings the closing full stop.
  std::string_view from_basis;    // ", from the starting basis {}"
  std::string_view basis_rows;    // " (for {} in this order)."
  // Reads right for two rows, "rows 1 and 2"; rows_1_to is for longer ranges, "rows 1 to 5".
  // Either fits the place in basis_rows.
  std::string_view rows_1_and;    // "rows 1 and {}"
  std::string_view rows_1_to;     // "rows 1 to {}"
  // Closes a sentence made of fragments that have no stop of their own, such as phase2_from_basis
  // with phase2_method.
  std::string_view full_stop;
  std::string_view row_named;  // "{} ({})": a row's number and its name
  // Phase I.
  std::string_view phase1;
  // Stops before the punctuation: phase1_rest follows with " (" and ends the sentence, for one
  // variable or for many.
  std::string_view phase1_one;   // the one artificial variable
  std::string_view phase1_many;  // the artificial variables and their rows
  // Names the mark "a" in its own words, so it must be changed together with artificial_mark.
  std::string_view phase1_rest;
  std::string_view phase1_no_rows;
  // Phase II.
  std::string_view phase2;
  std::string_view phase2_after_phase1;
  std::string_view phase2_from_basis;
  std::string_view phase2_method;  // ", with the {} simplex method"
  std::string_view phase2_artificial_one;
  std::string_view phase2_artificial_many;
  // The LaTeX writer sets it as an upright superscript on the column's name, so a short mark keeps
  // the heading narrow.
  std::string_view artificial_mark;  // after an artificial column's name
  // Tableaux.
  std::string_view tableau;  // "Tableau {}, {}"
  // The stages fill the second place of tableau, hence the small letter: "Tableau 3, phase I".
  std::string_view stage_phase1;
  std::string_view stage_phase2;
  // Has a place of its own, to be filled within that of tableau: "Tableau 7, after cut 2".
  std::string_view stage_cut;   // "after cut {}"
  // The LaTeX arrays have no such column; they start with column_basis and column_value.
  std::string_view column_row;  // the headings of a tableau's first columns
  // The LaTeX writer estimates the width from the bytes, 5.4 points each: "basis" takes 27 points,
  // 37 with the column separation. A longer word can widen the label column of a whole run.
  std::string_view column_basis;
  std::string_view column_value;
  // Five places, and both languages keep their order: "Pivot on row 2, column 3 (the entry 5): x3
  // enters the basis, x6 leaves it."
  std::string_view pivot;  // row, column, entry, entering, leaving
  // The two methods stop on different signs: the primal when no reduced cost is negative, the dual
  // when no basic variable is.
  std::string_view optimal_primal;
  std::string_view optimal_dual;
  // With no positive entry in the column no row limits the entering variable, so it can grow for
  // ever while the objective falls.
  std::string_view unbounded_column;
  // Such a row cannot hold: in x3 + 2 x1 = -4 the left side is never negative when the variables
  // are not.
  std::string_view infeasible_row;
  // Cuts.
  std::string_view cut;        // "Cut {}"
  // Left without a stop because the cut itself follows. In a Gomory cut the fractional part is the
  // entry less its floor, so 7/3 gives 1/3 and -1/3 gives 2/3.
  std::string_view cut_from;   // row, variable, value
  std::string_view cut_slack;  // slack, row
  // Follows cut_slack, hence the leading space. It tells the reader why one variable number stands
  // for two different things in the same document.
  std::string_view cut_slack_artificial;
  std::string_view dual_goes_on;
  // The outcome.
  std::string_view outcome;
  std::string_view optimal;
  // Three texts for no cut, one cut and several. The text for one has the number written in it and
  // so no place; only the last takes a count.
  std::string_view integral_at_once;
  std::string_view integral_after_one;
  std::string_view integral_after_many;
  // The objective comes first, then the variable that grows.
  std::string_view unbounded;  // objective, column
  // A sum above zero at the minimum means that no non-negative values satisfy all the equations.
  std::string_view phase1_infeasible;
  std::string_view dual_infeasible;
  // Differs from dual_infeasible in what it claims: the problem without cuts may well have
  // solutions, only none that is integral.
  std::string_view no_integer;     // cut number
  // A pivot needs an entry other than 0, so a row of zeros in the problem's own columns gives the
  // artificial variable no replacement.
  std::string_view redundant;      // equation, artificial variable
  std::string_view runtime_error;  // "F6101: READ(CON) - invalid INTEGER"
  // The quotation marks must stay a pair: the LaTeX writer turns them by turns into opening and
  // closing ones, over all the pieces of a paragraph.
  std::string_view stopped_with;   // the message
  std::string_view stopped;
};

// Being inline, the table is one object in the whole program, with one address; LatexMarkup points
// to it until begin gives it the texts of the run.
inline constexpr DocumentTexts kEnglish{
    .language = "en",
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

// The terms of an Italian course: tableau, base, variabile entrante e
// uscente, simplesso primale e duale, taglio di Gomory.
inline constexpr DocumentTexts kItalian{
    .language = "it",
    .title = "Esecuzione di tabsolve",
    .contents = "Indice",
    .the_problem = "Il problema",
    .minimise = "Minimizzare",
    .subject_to = "con i vincoli",
    .no_equations = "senza equazioni.",
    .no_variables = "Non ci sono variabili.",
    .one_non_negative = "e {} non negativa.",
    .all_non_negative = "e {} tutte non negative.",
    .list_comma = ", ",
    .list_and = " e ",
    .list_to = ", …, ",
    .method = "Metodo: il simplesso {}",
    .primal = "primale",
    .dual = "duale",
    .after_phase1 = ", dopo una fase I sulle variabili artificiali (nessuna base iniziale data).",
    .from_basis = ", dalla base iniziale {}",
    .basis_rows = " (per {} in quest'ordine).",
    .rows_1_and = "le righe 1 e {}",
    .rows_1_to = "le righe da 1 a {}",
    .full_stop = ".",
    .row_named = "{} ({})",
    .phase1 = "Fase I",
    .phase1_one = "Ogni riga riceve una variabile artificiale, {}, che forma la base iniziale",
    .phase1_many = "Ogni riga riceve una variabile artificiale, {} per {}, che formano la base iniziale",
    .phase1_rest =
        " (una riga con termine noto negativo ha prima i segni cambiati). La fase I minimizza la somma "
        "delle variabili artificiali con il simplesso primale. Nei tableau le colonne artificiali sono "
        "segnate con a.",
    .phase1_no_rows =
        "Non ci sono equazioni, quindi nessuna variabile artificiale: la fase I non ha nulla da minimizzare.",
    .phase2 = "Fase II",
    .phase2_after_phase1 = "L'obiettivo del problema, dalla base trovata dalla fase I",
    .phase2_from_basis = "L'obiettivo del problema, dalla base iniziale",
    .phase2_method = ", con il simplesso {}",
    .phase2_artificial_one = "; la colonna artificiale {} resta nel tableau ma non può entrare in base",
    .phase2_artificial_many =
        "; le colonne artificiali {} restano nel tableau ma non possono entrare in base",
    .artificial_mark = "a",
    .tableau = "Tableau {}, {}",
    .stage_phase1 = "fase I",
    .stage_phase2 = "fase II",
    .stage_cut = "dopo il taglio {}",
    .column_row = "riga",
    .column_basis = "base",
    .column_value = "valore",
    .pivot =
        "Pivot sulla riga {}, colonna {} (elemento {}): {} è la variabile entrante, {} la variabile uscente.",
    .optimal_primal = "Nessun costo ridotto è negativo: il tableau è ottimo.",
    .optimal_dual = "Nessuna variabile in base è negativa: il tableau è ottimo.",
    .unbounded_column =
        "La colonna {} ha costo ridotto negativo e nessun elemento positivo: il problema è illimitato.",
    .infeasible_row = "La riga {} ({} negativa) non ha elementi negativi: il problema è inammissibile.",
    .cut = "Taglio {}",
    .cut_from =
        "La riga {} è la prima con un valore frazionario, {} = {}. Le parti frazionarie dei suoi "
        "elementi danno il taglio di Gomory",
    .cut_slack = "La sua variabile di scarto {} è la variabile in base della nuova riga {}.",
    .cut_slack_artificial =
        " Il suo numero è quello della prima variabile artificiale della fase I: le colonne "
        "artificiali sono tolte quando cominciano i tagli, e le variabili di scarto dei tagli ne "
        "prendono il posto.",
    .dual_goes_on = "Il simplesso duale prosegue dal tableau con il taglio:",
    .outcome = "Esito",
    .optimal = "La soluzione ottima, dall'ultimo tableau:",
    .integral_at_once = "La soluzione ottima è già intera:",
    .integral_after_one = "Ogni variabile in base è intera dopo 1 taglio: la soluzione intera è",
    .integral_after_many = "Ogni variabile in base è intera dopo {} tagli: la soluzione intera è",
    .unbounded = "Il problema è illimitato: {} decresce senza limite al crescere di {}.",
    .phase1_infeasible =
        "Il problema è inammissibile: la fase I termina con la somma delle variabili artificiali "
        "maggiore di zero.",
    .dual_infeasible = "Il problema è inammissibile.",
    .no_integer = "Non esiste una soluzione intera: con il taglio {} il problema è inammissibile.",
    .redundant =
        "L'equazione {} è ridondante: dopo la fase I la sua variabile artificiale {} è ancora in "
        "base, e la sua riga non ha elementi diversi da 0 nelle colonne delle variabili del problema, "
        "quindi nessuna può prenderne il posto.",
    .runtime_error = "L'esecuzione è terminata con l'errore di esecuzione {}.",
    .stopped_with = "L'esecuzione si è fermata con il messaggio \"{}\".",
    .stopped = "L'esecuzione si è fermata.",
};

// The texts of the run's language.
inline const DocumentTexts& document_texts() {
  // Any language but English gets the Italian table, so a third one needs a case here. Both tables
  // last as long as the program, and the reference may be kept.
  return console::run_language() == console::Lang::kEnglish ? kEnglish : kItalian;
}

}  // namespace tabsolve
