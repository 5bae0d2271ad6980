// lp2tab: every text of the legend and of the refusals, in English and in
// Italian, read by name; the run's language (English unless --lang it)
// picks the one written. A text with "{}" has names and numbers put in its
// places, in order (console::filled). GLPK's own lines, which a refusal
// quotes, and the command-line messages of the option table are the same
// in both languages.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/lang.hpp"

namespace lp2tab {

enum class Text {
  kLegendHead,
  kNoName,
  kWithData,
  kProblemHead,
  kStartPrimalSlack,
  kStartDualSlack,
  kStartPhaseOne,
  kWhyEquation,
  kWhyInfeasible,
  kColumns,
  kSlackOfRow,
  kSurplusOfRow,
  kPositivePart,
  kNegativePart,
  kMirrored,
  kIntegerColumn,
  kRows,
  kRangeUpper,
  kRangeLower,
  kUpperBoundRow,
  kEquationRow,
  kSlackColumn,
  kSurplusColumn,
  kShifted,
  kNegated,
  kObjectiveWord,
  kObjectiveHead,
  kMaximises,
  kVariablesHead,
  kNotes,
  kFixedColumn,
  kEmptyRow,
  kEmptyBound,
  kFreeRow,
  kFreeRows,
  kOverflow,
  kAtConstant,
  kAtRow,
  kAtRhs,
  kAtCost,
  kRowLabel,
  kSizes,
  kSizesPhaseOne,
  kLimits,
  kTooLarge,
  kDualEquation,
  kDualInfeasible,
  kEmptyProblem,
  kCutsNeed,
  kNotInteger,
  kShiftedBound,
  kFractionalCoefficient,
  kFractionalRhs,
  kLegendNotWritten,
  kDialogueNotWritten,
  kNoTemporaryFile,
  kCannotRead,
  kReaderStopped,
  kLineReads,
  kNoneNone,
  kRangeAsterisks,
  kTwoPoints,
  kFixedMps,
  kFreeMps,
  kEquationNamed,
  kRedundantEquation,
  kContradictingEquation,
  kNamesWritten,
  kDroppedBlankRow,
  kDroppedBlankColumn,
  kCrossedBounds,
  kNamesComment,
  kNamesNotWritten,
  kUsage,
  kCount
};

inline constexpr console::TextTable<Text, static_cast<std::size_t>(Text::kCount)> kTexts{{{
    {Text::kLegendHead, "legenda di lp2tab: modello {}, letto da {}{} ({})\n",
     "lp2tab legend: model {}, read from {}{} ({})\n"},
    {Text::kNoName, "(senza nome)", "(no name)"},
    {Text::kWithData, " con i dati di {}", " with the data of {}"},
    {Text::kProblemHead,
     "problema di tabsolve: N = {} colonne, M = {} righe; {}; risposta alla domanda sui tagli: {}\n",
     "tabsolve problem: N = {} columns, M = {} rows; {}; cut question answered {}\n"},
    {Text::kStartPrimalSlack,
     "il simplesso primale dalla base delle variabili di scarto (una colonna di scarto o di surplus per ogni "
     "riga)",
     "the primal method from the slack basis (one slack or surplus column for each row)"},
    {Text::kStartDualSlack, "il simplesso duale dalla base delle variabili di scarto (--dual)",
     "the dual method from the slack basis (--dual)"},
    {Text::kStartPhaseOne, "il simplesso primale con una fase I (risposta 0 per la base): {}",
     "the primal method with a phase I (basis answer 0): {}"},
    {Text::kWhyEquation, "la riga {} e' un'equazione, senza colonna di scarto",
     "row {} is an equation, with no slack column"},
    {Text::kWhyInfeasible,
     "la base delle variabili di scarto non e' ammissibile: la riga {} darebbe {} = -{}",
     "the slack basis is not feasible: row {} would give {} = -{}"},
    {Text::kColumns, "\nColonne:\n", "\nColumns:\n"},
    {Text::kSlackOfRow, "scarto della riga {} ({})", "slack of row {} ({})"},
    {Text::kSurplusOfRow, "surplus della riga {} ({})", "surplus of row {} ({})"},
    {Text::kPositivePart, ", parte positiva", ", positive part"},
    {Text::kNegativePart, ", parte negativa", ", negative part"},
    {Text::kMirrored, ", con il segno cambiato", ", mirrored"},
    {Text::kIntegerColumn, " (intera)", " (integer)"},
    {Text::kRows, "\nRighe:\n", "\nRows:\n"},
    {Text::kRangeUpper, " (limite superiore di un intervallo)", " (upper limit of a range)"},
    {Text::kRangeLower, " (limite inferiore di un intervallo)", " (lower limit of a range)"},
    {Text::kUpperBoundRow, " (limite superiore)", " (upper bound)"},
    {Text::kEquationRow, "equazione", "equation"},
    {Text::kSlackColumn, "scarto {}", "slack {}"},
    {Text::kSurplusColumn, "surplus {}", "surplus {}"},
    {Text::kShifted, ", termine noto {} dopo le traslazioni", ", right-hand side {} after the shifts"},
    {Text::kNegated, ", moltiplicata per -1", ", multiplied by -1"},
    {Text::kObjectiveWord, "obiettivo", "objective"},
    {Text::kObjectiveHead,
     "\nObiettivo (z e' l'obiettivo di tabsolve; l'ultimo tableau mostra -z nella casella in alto a "
     "sinistra):\n",
     "\nObjective (z is tabsolve's objective; the last tableau shows -z in its top left cell):\n"},
    {Text::kMaximises,
     "  (il modello massimizza {}; tabsolve minimizza, quindi i costi hanno il segno cambiato)\n",
     "  (the model maximises {}; tabsolve minimises, so the costs are negated)\n"},
    {Text::kVariablesHead,
     "\nVariabili (xj: nell'ultimo tableau, il termine noto della riga la cui variabile in base e' "
     "xj,\netichettata xj fino a x9 e x* da x10 in poi, dove la colonna j ha l'1 della sua colonna "
     "unitaria;\n0 quando xj non e' in base):\n",
     "\nVariables (xj: in the last tableau, the right-hand side of the row whose basic variable is "
     "xj,\nlabelled xj up to x9 and x* from x10 on, where column j holds the 1 of its unit column;\n0 when "
     "xj is not basic):\n"},
    {Text::kNotes, "\nNote:\n", "\nNotes:\n"},
    {Text::kFixedColumn, "{} e' fissata a {}: sostituita, nessuna colonna",
     "{} is fixed at {}: substituted, no column"},
    {Text::kEmptyRow, "la riga {} {} {} non ha piu' coefficienti, e 0 la soddisfa: tralasciata",
     "row {} {} {} has no coefficient left, and 0 satisfies it: left out"},
    {Text::kEmptyBound, "il limite superiore {} {} {} non ha piu' coefficienti, e 0 lo soddisfa: tralasciato",
     "the upper bound {} {} {} has no coefficient left, and 0 satisfies it: left out"},
    {Text::kFreeRow, "la riga {} non ha limiti: tralasciata", "row {} has no limit: left out"},
    {Text::kFreeRows, "il file ha {} righe libere: la prima ({}) e' l'obiettivo, le altre sono tralasciate",
     "the file has {} free rows: the first ({}) is the objective, the others are left out"},
    {Text::kOverflow, "un valore trabocca nella conversione ({})",
     "a value overflows in the conversion ({})"},
    {Text::kAtConstant, "la costante dell'obiettivo, a {}", "the objective's constant, at {}"},
    {Text::kAtRow, "la riga {}, a {}", "row {}, at {}"},
    {Text::kAtRhs, "il termine noto di {}", "the right-hand side of {}"},
    {Text::kAtCost, "un costo", "a cost"},
    {Text::kRowLabel, "la riga {} ({})", "row {} ({})"},
    {Text::kSizes, "dopo la conversione ha N = {} colonne e M = {} righe",
     "after the conversion it has N = {} columns and M = {} rows"},
    {Text::kSizesPhaseOne, " e richiede una fase I (N + M = {})", " and needs a phase I (N + M = {})"},
    {Text::kLimits, "tabsolve tiene al piu' {} righe e {} colonne, e una fase I richiede N + M <= {}",
     "tabsolve holds at most {} rows and {} columns, and a phase I needs N + M <= {}"},
    {Text::kTooLarge, "il modello non sta in tabsolve: {}; {}", "the model does not fit tabsolve: {}; {}"},
    {Text::kDualEquation,
     "--dual: il simplesso duale parte dalla base delle variabili di scarto, e {} e' un'equazione, senza "
     "colonna di scarto",
     "--dual: the dual method starts from the slack basis, and {} is an equation, with no slack column"},
    {Text::kDualInfeasible,
     "--dual: la base delle variabili di scarto non e' ammissibile per il duale: x{} costa {} (meno di 0)",
     "--dual: the slack basis is not dual feasible: x{} costs {} (below 0)"},
    {Text::kEmptyProblem,
     "dopo la conversione il modello ha N = {} colonne e M = {} righe: tabsolve ne vuole almeno una per tipo "
     "(qui ogni colonna e' fissata, o ogni riga e' libera o vale per 0 senza coefficienti)",
     "after the conversion the model has N = {} columns and M = {} rows: tabsolve needs at least one of each "
     "(here every column is fixed, or every row is free or holds for 0 without a coefficient left)"},
    {Text::kCutsNeed, "--gomory: i tagli vogliono intere tutte le colonne, scarti compresi, e dati interi",
     "--gomory: the cuts need every column integer, slacks included, and integral data"},
    {Text::kNotInteger, "{}; {} non e' intera", "{}; {} is not integer"},
    {Text::kShiftedBound, "{}; {} e' intera ed e' traslata del suo limite {}, che non e' un numero intero",
     "{}; {} is integer and is shifted by its bound {}, which is not a whole number"},
    {Text::kFractionalCoefficient, "{}; {} ha il coefficiente {} per x{}",
     "{}; {} has the coefficient {} for x{}"},
    {Text::kFractionalRhs, "{}; {} ha il termine noto {} dopo la conversione",
     "{}; {} has the right-hand side {} after the conversion"},
    {Text::kLegendNotWritten, "non si puo' scrivere la legenda in '{}': {}",
     "cannot write the legend to '{}': {}"},
    {Text::kDialogueNotWritten, "non si puo' scrivere il dialogo sullo standard output",
     "cannot write the dialogue on standard output"},
    {Text::kNoTemporaryFile, "non si puo' creare un file temporaneo per l'output display del modello in '{}'",
     "cannot create a temporary file for the model's display output in '{}'"},
    {Text::kCannotRead, "non si puo' leggere '{}' come file {}:", "cannot read '{}' as a {} file:"},
    {Text::kReaderStopped,
     "non si puo' leggere '{}' come file {}: il lettore di GLPK si e' fermato su un suo controllo",
     "cannot read '{}' as a {} file: GLPK's reader stopped on a check of its own"},
    {Text::kLineReads, "\n  la riga {} e' '{}'", "\n  line {} reads '{}'"},
    {Text::kNoneNone,
     "e' il record che modconv scrive per una variabile che non sta in nessuna riga ({}); nessun lettore MPS "
     "lo accetta: usare {} in una riga, o toglierla dal modello",
     "it is the record modconv writes for a variable that is in no row ({}); no MPS reader takes it: use {} "
     "in a row, or leave it out of the model"},
    {Text::kRangeAsterisks,
     "e' un record RANGES il cui intervallo non stava in 12 colonne, scritto da modconv come asterischi; "
     "avvicinare i due limiti della riga",
     "it is a RANGES record whose range did not fit 12 columns, written as asterisks by modconv; bring the "
     "row's two limits closer together"},
    {Text::kTwoPoints,
     "un numero con piu' di un punto, che modconv copia come lo scrive il modello; correggerlo nel modello",
     "a number with more than one point, which modconv copies as the model writes it; correct it in the "
     "model"},
    {Text::kFixedMps, "MPS fisso", "fixed MPS"},
    {Text::kFreeMps, "MPS libero", "free MPS"},
    {Text::kEquationNamed, "la riga {} {} {}", "row {} {} {}"},
    {Text::kRedundantEquation,
     "{} e' {} dopo la conversione: tralasciata, perche' la fase I di tabsolve vi si fermerebbe come "
     "ridondante",
     "{} is {} after the conversion: left out, as tabsolve's phase I would stop on it as redundant"},
    {Text::kContradictingEquation,
     "{} contraddice {} (lo stesso primo membro dopo la conversione, un altro termine noto): il modello "
     "e' inammissibile, come trova la fase I di tabsolve",
     "{} contradicts {} (the same left-hand side after the conversion, another right-hand side): the model "
     "is "
     "infeasible, as tabsolve's phase I finds"},
    {Text::kNamesWritten,
     "le colonne e l'obiettivo di tabsolve sono scritti qui da {} a {} e {}: il modello ha nomi che si "
     "leggono come quelli di tabsolve\n",
     "tabsolve's columns and objective are written {} to {} and {} here: the model has names that read as "
     "tabsolve's\n"},
    {Text::kDroppedBlankRow,
     "il file scrive il nome di riga '{}' con uno spazio dentro, che il lettore MPS fisso di GLPK toglie: "
     "qui e' {}",
     "the file writes the row name '{}' with a blank inside, which GLPK's fixed MPS reader drops: here it is "
     "{}"},
    {Text::kDroppedBlankColumn,
     "il file scrive il nome di colonna '{}' con uno spazio dentro, che il lettore MPS fisso di GLPK toglie: "
     "qui e' {}",
     "the file writes the column name '{}' with a blank inside, which GLPK's fixed MPS reader drops: here it "
     "is {}"},
    {Text::kCrossedBounds,
     "{} ha il limite inferiore {} sopra il limite superiore {}: il modello e' inammissibile, come trova la "
     "fase I di tabsolve",
     "{} has its lower bound {} above its upper bound {}: the model is infeasible, as tabsolve's phase I "
     "finds"},
    {Text::kNamesComment, "# i nomi del modello {}, per tabsolve --names\n",
     "# the names of the model {}, for tabsolve --names\n"},
    {Text::kNamesNotWritten, "non si puo' scrivere il file dei nomi '{}': {}",
     "cannot write the names file '{}': {}"},
    {Text::kUsage,
     "Uso: lp2tab [--mps | --freemps | --cplex | --math [--data DATI]]\n"
     "            [--dual] [--gomory] [--legend FILE] [--names FILE] [--lang en|it]\n"
     "            FILE-MODELLO\n"
     "     lp2tab [--lang en|it] --help | --version\n"
     "\n"
     "Legge un problema di programmazione lineare e scrive sullo standard output\n"
     "le risposte di un dialogo di tabsolve, nella forma di tabsolve: min c x con\n"
     "A x = b, x >= 0, con colonne di scarto e di surplus, limiti come righe,\n"
     "colonne traslate, divise e con il segno cambiato. La legenda (standard\n"
     "error) dice quale colonna e quale riga e' cosa, e come leggere l'obiettivo\n"
     "e le variabili del modello dall'ultimo tableau:\n"
     "\n"
     "  rm -f model.mps && modconv model.lp model.mps && lp2tab model.mps | tabsolve\n"
     "\n"
     "  --mps           FILE-MODELLO e' un file MPS fisso, come lo scrive modconv\n"
     "                  (la scelta di base)\n"
     "  --freemps       FILE-MODELLO e' un file MPS libero\n"
     "  --cplex, --lp   FILE-MODELLO e' nel formato CPLEX LP\n"
     "  -m, --math      FILE-MODELLO e' un modello nel linguaggio MathProg di GLPK;\n"
     "                  il suo output display e printf va sullo standard error\n"
     "  -d, --data DATI i dati del modello MathProg (la sua sezione di dati e'\n"
     "                  allora saltata)\n"
     "  --dual          il simplesso duale dalla base delle variabili di scarto;\n"
     "                  rifiutato se una riga non ha colonna di scarto o un costo\n"
     "                  e' < 0\n"
     "  --gomory        risponde S alla domanda sui tagli; rifiutato se una colonna,\n"
     "                  scarti compresi, non e' intera con dati interi\n"
     "  --legend FILE   scrive la legenda in FILE invece che sullo standard error\n"
     "  --names FILE    scrive in FILE i nomi delle colonne e delle righe, per\n"
     "                  tabsolve --names\n"
     "  --lang en|it    la lingua della legenda e dei messaggi: en (inglese, la\n"
     "                  lingua di base) o it (italiano); le righe di GLPK citate e\n"
     "                  i messaggi sulla riga di comando restano in inglese\n"
     "\n"
     "Senza --dual si parte dalla base delle variabili di scarto quando e'\n"
     "ammissibile, altrimenti da una fase I. tabsolve tiene 50 righe e 100\n"
     "colonne (una fase I richiede N + M <= 100); un modello piu' grande e'\n"
     "rifiutato.\n"
     "\n"
     "Stato di uscita: 0 quando il dialogo e' scritto, 1 dopo un messaggio sullo\n"
     "standard error (allora nulla e' scritto sullo standard output), 2 per una\n"
     "riga di comando rifiutata.\n"
     "Vedi lp2tab(1).\n",
     "Usage: lp2tab [--mps | --freemps | --cplex | --math [--data DATA]]\n"
     "              [--dual] [--gomory] [--legend FILE] [--names FILE] [--lang en|it]\n"
     "              MODEL-FILE\n"
     "       lp2tab [--lang en|it] --help | --version\n"
     "\n"
     "Reads a linear program and writes on standard output the answers of a\n"
     "tabsolve dialogue for it, in tabsolve's form: minimise c x subject to\n"
     "A x = b, x >= 0, with slack and surplus columns, bounds as rows, shifted,\n"
     "split and mirrored columns. The legend (standard error) says which\n"
     "column and row is which, and how to read the model's objective and\n"
     "variables back from the last tableau:\n"
     "\n"
     "  rm -f model.mps && modconv model.lp model.mps && lp2tab model.mps | tabsolve\n"
     "\n"
     "  --mps           MODEL-FILE is a fixed MPS file, as modconv writes (default)\n"
     "  --freemps       MODEL-FILE is a free MPS file\n"
     "  --cplex, --lp   MODEL-FILE is in the CPLEX LP format\n"
     "  -m, --math      MODEL-FILE is a model in GLPK's MathProg language; its\n"
     "                  display and printf output goes to standard error\n"
     "  -d, --data DATA the MathProg model's data (its own data section is then\n"
     "                  passed over)\n"
     "  --dual          the dual method from the slack basis; refused unless\n"
     "                  every row has a slack column and every cost is >= 0\n"
     "  --gomory        answer S to the cut question; refused unless every\n"
     "                  column, slacks included, is integer with integral data\n"
     "  --legend FILE   write the legend to FILE instead of standard error\n"
     "  --names FILE    write the names of the columns and rows to FILE, for\n"
     "                  tabsolve --names\n"
     "  --lang en|it    the language of the legend and the messages: en (English,\n"
     "                  the default) or it (Italian); the lines of GLPK they quote\n"
     "                  and the command-line messages stay English\n"
     "\n"
     "Without --dual the start is the slack basis when it is feasible, else a\n"
     "phase I. tabsolve holds 50 rows and 100 columns (a phase I needs\n"
     "N + M <= 100); a larger model is refused.\n"
     "\n"
     "Exit status: 0 when the dialogue is written, 1 after a message on\n"
     "standard error (nothing is written on standard output then), 2 for a\n"
     "command line refused.\n"
     "See lp2tab(1).\n"},
}}};
static_assert(kTexts.complete(), "every text of lp2tab has its row and both twins");

// The text named `name` in the run's language, English where no run has
// said (the library's callers besides run()).
inline std::string_view text(Text name) {
  return kTexts.in(name, console::run_language_or(console::Lang::kEnglish));
}
// The text named `name` with `parts` in its places.
inline std::string text(Text name, std::initializer_list<std::string_view> parts) {
  return console::filled(text(name), parts);
}

}  // namespace lp2tab
