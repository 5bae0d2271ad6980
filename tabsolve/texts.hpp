// tabsolve: every text of the dialogue and of the console report that the
// two languages write differently, in Italian and in English, read by name;
// the run's language picks the one written. The result texts that are
// English in an Italian run too ("PHASE 1", "THE PROBLEM IS UNBOUNDED",
// "DONE", ...) stay where they are written, the same in both languages.
#pragma once

#include <string_view>

#include "console/lang.hpp"
#include "tabsolve/tableau.hpp"

namespace tabsolve {

enum class Text {
  kAskVariables,
  kAskConstraints,
  kAskCosts,
  kAskRowHead,
  kAskRowTail,
  kAskMethod,
  kAskBasis,
  kAskBasisRow,
  kRedundantHead,
  kAskCuts,
  kYes,
  kGeneratingRow,
  kPrimaleODuale,
  kTooManyVariables,
  kTooManyConstraints,
  kPhase1TooLarge,
  kTruncTooLarge,
  kSimplexCycles,
  kNamesFileHead,
  kNamesFileMiddle,
  kNamesFileTail,
  kUsage,
  kCount
};

static_assert(NMAX == 100 && MMAX == 50, "the refusals name the capacities");

// The basis prompt is one record with the row number after it: its English
// twin keeps the Italian length, so that the number stands in the same
// columns. The answer to the cut question is "yes" when it begins with one
// of the letters of kYes in either case: in English S too, the yes of the
// answer files written for the Italian dialogue (lp2tab's among them).
inline constexpr console::TextTable<Text, static_cast<std::size_t>(Text::kCount)> kTexts{{{
    {Text::kAskVariables, "numero di variabili =", "number of variables   ="},
    {Text::kAskConstraints, "numero di vincoli   =", "number of constraints ="},
    {Text::kAskCosts, " coeff. funzione obiettivo (MIN) =", " objective function coeff. (MIN) ="},
    {Text::kAskRowHead, "..equazione n. ", "..equation no. "},
    {Text::kAskRowTail, " : coeff., termine noto =", " : coeff., right-hand side ="},
    {Text::kAskMethod, " === algoritmo Primale (=1) o Duale (=0) ?",
     " === Primal (=1) or Dual (=0) algorithm ?"},
    {Text::kAskBasis, " === inserisci la base iniziale (batti 0 se FASE 1)",
     " === enter the starting basis (type 0 for PHASE 1)"},
    {Text::kAskBasisRow, "      indice variabile in base sulla riga n. ",
     "      index of the basic variable in row no. "},
    {Text::kRedundantHead, "PHASE I error: equation n. ", "PHASE I error: equation no. "},
    {Text::kAskCuts, " applico GOMORY (S/N) ?", " apply GOMORY cuts (Y/N) ?"},
    {Text::kYes, "S", "YS"},
    {Text::kGeneratingRow, " riga generatrice = ", " generating row = "},
    {Text::kPrimaleODuale, "primale o duale ???", "primal or dual ???"},
    {Text::kTooManyVariables, "numero di variabili oltre 100 !!!", "number of variables over 100 !!!"},
    {Text::kTooManyConstraints, "numero di vincoli oltre 50 !!!", "number of constraints over 50 !!!"},
    {Text::kPhase1TooLarge, "FASE 1 impossibile: variabili + vincoli oltre 100, serve una base iniziale !!!",
     "PHASE 1 impossible: variables + constraints over 100, a starting basis is needed !!!"},
    {Text::kTruncTooLarge, "TRUNC: numero troppo grande per un intero ???",
     "TRUNC: number too large for an integer ???"},
    {Text::kSimplexCycles, "Simplex: il metodo cicla, la base torna a una base gia' vista !!!",
     "Simplex: the method cycles, the basis comes back to one already seen !!!"},
    // The stop of a names file for other counts: head, N, middle, M, tail.
    {Text::kNamesFileHead, "il file dei nomi e' per ", "the names file is for "},
    {Text::kNamesFileMiddle, " variabili e ", " variables and "},
    {Text::kNamesFileTail, " righe !!!", " rows !!!"},
    {Text::kUsage,
     "Uso: tabsolve [--lang en|it] [--html FILE] [--latex FILE] [--names FILE]\n"
     "     tabsolve [--lang en|it] --help | --version\n"
     "\n"
     "Risolve un problema di programmazione lineare, min c.x con A.x = b e\n"
     "x >= 0, inserito con un dialogo sullo standard input (al piu' 100\n"
     "variabili e 50 equazioni), con il simplesso primale o duale su un tableau\n"
     "completo, e una fase 1 quando non si da' una base iniziale. Ogni tableau\n"
     "e' stampato con gli elementi come frazioni e il prossimo pivot segnato;\n"
     "a richiesta i tagli di Gomory portano poi a una soluzione intera.\n"
     "\n"
     "  --html FILE   scrive anche l'esecuzione come documento HTML in FILE\n"
     "  --latex FILE  scrive anche l'esecuzione come documento LaTeX in FILE\n"
     "  --names FILE  i nomi del modello per i documenti (vedi tabsolve(1))\n"
     "  --lang en|it  la lingua del dialogo e dei documenti: it (italiano, la\n"
     "                lingua di base) o en (inglese; la domanda sui tagli\n"
     "                vuole allora Y o S per si'); --help e' in inglese se non si\n"
     "                chiede it\n"
     "I documenti mostrano il problema, ogni tableau con il suo pivot, i tagli\n"
     "e l'esito; la console mostra gli stessi byte che senza di essi.\n"
     "\n"
     "Stato di uscita: 0 dopo ogni arresto, 1 dopo un rapporto di errore di\n"
     "esecuzione (o quando un documento non si puo' scrivere), 2 per una riga\n"
     "di comando rifiutata.\n"
     "Vedi tabsolve(1).\n",
     "Usage: tabsolve [--lang en|it] [--html FILE] [--latex FILE] [--names FILE]\n"
     "       tabsolve [--lang en|it] --help | --version\n"
     "\n"
     "Solves a linear program, minimise c.x subject to A.x = b and x >= 0,\n"
     "typed in a dialogue on standard input (at most 100 variables and 50\n"
     "equations), with the primal or the dual simplex method on a dense\n"
     "tableau, and a phase I when no starting basis is given. Every tableau\n"
     "is printed with its entries as fractions and the next pivot marked;\n"
     "on request Gomory cuts then lead to an integer solution.\n"
     "\n"
     "  --html FILE   also write the run as an HTML document to FILE\n"
     "  --latex FILE  also write the run as a LaTeX document to FILE\n"
     "  --names FILE  the model's names for the documents (see tabsolve(1))\n"
     "  --lang en|it  the language of the dialogue and the documents: it\n"
     "                (Italian, the default) or en (English; the cut question\n"
     "                then takes Y or S for yes); --help is in English unless\n"
     "                Italian is asked for\n"
     "The documents show the problem, every tableau with its pivot, the cuts\n"
     "and the outcome; the console shows the same bytes as without them.\n"
     "\n"
     "Exit status: 0 after every stop, 1 after a run-time error report (or\n"
     "when a document cannot be written), 2 for a command line refused.\n"
     "See tabsolve(1).\n"},
}}};
static_assert(kTexts.complete(), "every text of tabsolve has its row and both twins");
static_assert(kTexts.in(Text::kAskBasisRow, console::Lang::kEnglish).size() ==
                  kTexts.in(Text::kAskBasisRow, console::Lang::kItalian).size(),
              "the row number of the basis prompt stays in its columns");

// The text named `name` in the run's language.
inline std::string_view text(Text name) { return kTexts[name]; }

}  // namespace tabsolve
