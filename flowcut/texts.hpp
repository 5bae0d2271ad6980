// flowcut: every text of the dialogue and the report, in Italian and in
// English, read by name; the run's language picks the one written.
#pragma once

#include <string_view>

#include "console/lang.hpp"
#include "flowcut/network.hpp"

namespace flowcut {

// Keeps the wording of the dialogue, the report, the pictures and the help in one compile-time
// table, where each row pairs a name with its Italian and its English twin. Code asks text() for a
// name, and the table's lookup picks the twin by the language of the run, which run() sets through
// a LanguageScope before it reads the network. Texts that end in a blank after "=", "n." or ":"
// leave the value to be written after them. A new text needs both a name here and a row in kTexts;
// the static_asserts stop the build when the two disagree.
enum class Text {
  kAskTerminals,
  // Unlike the prompt for the terminals, this one has no leading blank in either twin; the triple
  // 0,0,0 it announces ends the list and is not an arc.
  kAskArcs,
  // The range 1 to 50 is spelled out in the wording, so it does not follow kMaxNodes by itself.
  kBadTerminals,
  kSameTerminals,
  // This refusal and the three after it stop at "max. = ", so the limit comes from the caller and
  // can change without touching the wording.
  kTooManyNodes,
  kFlowTooLarge,
  kTooManyIterations,
  kTooManyBackward,
  // Ends in a blank so that the iteration number can follow directly. The legend of the labelled
  // nodes quotes the first word, ETICHETTE or LABELS, so the two texts must change together.
  kLabelTableWords,
  kPathWords,
  // The Italian kinds of arc are both 12 characters long. "forward arc" has 11, so right-aligning
  // it in 12 puts one blank before it, while "BACKWARD arc" fills the width; a longer English
  // wording would push the numbers after it out of their columns.
  kForwardArcWords,
  kBackwardArcWords,
  kFlowValueWords,
  // One caption for two numbers, the iterations first and the backward arcs second, in both
  // languages.
  kTotalsWords,
  kArcsCaption,
  // The trailing blanks of the Italian twin are part of the column and must not be trimmed.
  kSaturated,
  kSummaryInv,
  kSourceWord,
  kSinkWord,
  // The number that follows is the iteration where the computation ends, not that of the frame:
  // the usage text stops the frames at iter-999.dot, so the two need not agree.
  kLastFrameWords,
  kCutBox,
  kRestBox,
  // In a maximum flow, an arc from the source's side of a minimum cut to the other side is full,
  // and the capacities of these arcs add up to the flow value.
  kLegendCrossing,
  // Wider than the crossing arcs: an arc can be full with both ends on the same side of the cut.
  kLegendSaturated,
  kLegendIdle,
  // An arc of cap 0 carries 0 of 0, which would fit both "saturated" and "without flow", so it has
  // a line of its own.
  kLegendZero,
  // The last labelling does not reach the sink, so the nodes it did label form the source's side
  // of a minimum cut.
  kLegendCutBox,
  kLegendRestBox,
  kLegendFinalLabel,
  kLegendLabelled,
  kLegendForward,
  // A backward arc is crossed against its direction, so the path takes delta off its flow: 4
  // becomes 1 when delta is 3.
  kLegendBackward,
  // The flow shown is the one the labels were computed from: an arc at 3/5 on a path with delta 2
  // reads 3/5 in this frame, not 5/5.
  kLegendFrameLabel,
  kLegendLarge,
  kFinalComment,
  kFrameComment,
  // The dot command stands in the usage text as well, so a change to it belongs in both.
  kDrawnBy,
  // Reached through usage(), which run() hands to the option reader before it opens its own
  // LanguageScope.
  kUsage,
  // Not a text but the number of names before it, 38 here, which sizes kTexts. It must stay last:
  // a name placed after it would fall outside the table.
  kCount
};

// The usage text names the same range, so raising the limit means editing both twins of
// kBadTerminals and of kUsage as well as this number.
static_assert(kMaxNodes == 50, "the refusal of the terminals names the node range");

// The English twin keeps the record of the Italian text: the same leading
// blank, and the same length where the text is a column of the report (the
// saturation mark, 10). The "Words" are the report's words that the
// pictures show too, without the line-control blank and the columns around
// them; the report right-aligns the arc kinds in the width of the Italian
// ones, so that the numbers after them stay in their columns.
inline constexpr console::TextTable<Text, static_cast<std::size_t>(Text::kCount)> kTexts{{{
    {Text::kAskTerminals, " sorgente, destinazione= ?", " source, sink= ?"},
    {Text::kAskArcs, "inserisci gli archi del grafo: i,j, cap(i,j) (0,0,0 per finire)",
     "enter the arcs of the network: i,j, cap(i,j) (0,0,0 to end)"},
    {Text::kBadTerminals, " sorgente o destinazione fuori dai limiti (nodi da 1 a 50) ???",
     " source or sink out of range (nodes 1 to 50) ???"},
    {Text::kSameTerminals, " sorgente e destinazione coincidono ???",
     " source and sink are the same node ???"},
    {Text::kTooManyNodes, " troppi nodi: max. = ", " too many nodes: max. = "},
    {Text::kFlowTooLarge, " flusso troppo grande: max. = ", " flow too large: max. = "},
    {Text::kTooManyIterations, " troppe iterazioni: max. = ", " too many iterations: max. = "},
    {Text::kTooManyBackward, " troppi archi inversi: max. = ", " too many backward arcs: max. = "},
    {Text::kLabelTableWords, "ETICHETTE iterazione n. ", "LABELS iteration no. "},
    {Text::kPathWords, "cammino aumentante: delta= ", "augmenting path: delta= "},
    {Text::kForwardArcWords, "arco diretto", "forward arc"},
    {Text::kBackwardArcWords, "arco INVERSO", "BACKWARD arc"},
    {Text::kFlowValueWords, "FLUSSO MASSIMO: Valore= ", "MAXIMUM FLOW: Value= "},
    {Text::kTotalsWords, "n. totale iterazioni ed archi inversi = ", "total iterations and backward arcs = "},
    {Text::kArcsCaption, " Flusso ottimo sugli archi: ", " Optimal flow on the arcs: "},
    {Text::kSaturated, " saturo   ", " saturated"},
    {Text::kSummaryInv, " n. totale archi inversi= ", " total backward arcs= "},
    {Text::kSourceWord, "sorgente", "source"},
    {Text::kSinkWord, "destinazione", "sink"},
    {Text::kLastFrameWords, "ultimo fotogramma; il calcolo termina all'iterazione n. ",
     "last frame; the computation ends at iteration no. "},
    // The pictures' captions of the two boxes and their legends.
    {Text::kCutBox, "MIN-CUT: lato della sorgente", "MIN-CUT: the source's side"},
    {Text::kRestBox, "lato della destinazione", "the sink's side"},
    {Text::kLegendCrossing, "rosso: arco dal MIN-CUT all'altro lato, saturo",
     "red: arc from the MIN-CUT to the other side, saturated"},
    {Text::kLegendSaturated, "spesso: arco saturo (flusso = cap)", "thick: saturated arc (flow = cap)"},
    {Text::kLegendIdle, "grigio: arco senza flusso", "grey: arc without flow"},
    {Text::kLegendZero, "punteggiato: arco di cap 0", "dotted: arc of cap 0"},
    {Text::kLegendCutBox, "riquadro blu: MIN-CUT, i nodi etichettati nell'ultima iterazione",
     "blue box: MIN-CUT, the nodes labelled in the last iteration"},
    {Text::kLegendRestBox, "riquadro sabbia: gli altri nodi", "sand box: the other nodes"},
    {Text::kLegendFinalLabel, "su ogni arco: flusso/cap", "on every arc: flow/cap"},
    {Text::kLegendLabelled, "verde: nodo etichettato, (p, eps) come in ETICHETTE",
     "green: labelled node, (p, eps) as in LABELS"},
    {Text::kLegendForward, "rosso: cammino aumentante, arco diretto (+delta)",
     "red: augmenting path, forward arc (+delta)"},
    {Text::kLegendBackward, "blu tratteggiato: arco INVERSO del cammino (-delta)",
     "dashed blue: BACKWARD arc of the path (-delta)"},
    {Text::kLegendFrameLabel, "su ogni arco: flusso/cap prima del cammino",
     "on every arc: flow/cap before the path"},
    {Text::kLegendLarge, "archi non disegnati, senza flusso in tutto il calcolo: ",
     "arcs not drawn, without flow in the whole computation: "},
    {Text::kFinalComment, "flowcut: il flusso massimo e un taglio minimo",
     "flowcut: the maximum flow and a minimum cut"},
    {Text::kFrameComment, "flowcut: le etichette e il cammino aumentante di un'iterazione",
     "flowcut: the labels and the augmenting path of one iteration"},
    {Text::kDrawnBy, "Si disegna con Graphviz, per esempio: dot -Tsvg QUESTO-FILE -o disegno.svg",
     "Drawn by Graphviz, for example: dot -Tsvg THIS-FILE -o picture.svg"},
    {Text::kUsage,
     "Uso: flowcut [--lang en|it] [--picture FILE] [--frames CARTELLA]\n"
     "     flowcut [--lang en|it] --help | --version\n"
     "\n"
     "Calcola un flusso massimo e un taglio minimo di una rete orientata con il\n"
     "metodo delle etichette. Il dialogo sullo standard input chiede la sorgente\n"
     "e la destinazione, poi gli archi come terne i,j,cap(i,j), chiuse da 0,0,0.\n"
     "I nodi sono numerati da 1 a 50; le capacita' sono intere. Il resoconto\n"
     "sullo standard output riporta ogni iterazione e termina con il valore del\n"
     "flusso, i nodi di un taglio minimo e il flusso su ogni arco.\n"
     "\n"
     "Disegni, come testo DOT di Graphviz (si disegnano con:\n"
     "dot -Tsvg FILE -o x.svg); la console mostra gli stessi byte con o senza:\n"
     "  --picture FILE     il flusso massimo e il taglio minimo\n"
     "  --frames CARTELLA  un file per iterazione, da iter-001.dot a iter-999.dot\n"
     "                     al piu': le etichette e il cammino aumentante (la\n"
     "                     cartella e' creata se manca; quella che la contiene\n"
     "                     deve esistere); i file dei fotogrammi di un'esecuzione\n"
     "                     precedente vi sono tolti\n"
     "  --lang en|it       la lingua del dialogo, del resoconto e dei disegni:\n"
     "                     it (italiano, la lingua di base) o en (inglese);\n"
     "                     --help e' in inglese se non si chiede it\n"
     "Ogni opzione una sola volta, in qualsiasi ordine, anche come\n"
     "--picture=FILE; un disegno con il nome di uno dei file dei fotogrammi e'\n"
     "rifiutato. I file sono scritti dopo l'intera trascrizione, solo da\n"
     "un'esecuzione che arriva al resoconto finale.\n"
     "\n"
     "Stato di uscita: 0 dopo ogni arresto, 1 dopo un rapporto di errore di\n"
     "esecuzione (anche per un disegno che non si puo' scrivere), 2 per una riga\n"
     "di comando errata.\n"
     "Vedi flowcut(1).\n",
     "Usage: flowcut [--lang en|it] [--picture FILE] [--frames FOLDER]\n"
     "       flowcut [--lang en|it] --help | --version\n"
     "\n"
     "Computes a maximum flow and a minimum cut of a directed network by\n"
     "labelling. The dialogue on standard input asks for the source and the\n"
     "sink, then for the arcs as triples i,j,cap(i,j), closed by 0,0,0.\n"
     "Nodes are numbered 1 to 50; capacities are integers. The report on\n"
     "standard output traces every iteration and ends with the flow value,\n"
     "the nodes of a minimum cut and the flow on every arc.\n"
     "\n"
     "Pictures, as Graphviz DOT text (draw them with: dot -Tsvg FILE -o x.svg);\n"
     "the console shows the same bytes with or without them:\n"
     "  --picture FILE   the maximum flow and the minimum cut\n"
     "  --frames FOLDER  one file per iteration, iter-001.dot to iter-999.dot at\n"
     "                   most: the labels and the augmenting path (the folder\n"
     "                   is made when missing; its parent must exist); the\n"
     "                   frame files of an earlier run in it are removed\n"
     "  --lang en|it     the language of the dialogue, the report and the\n"
     "                   pictures: it (Italian, the default) or en (English);\n"
     "                   --help is in English unless Italian is asked for\n"
     "Each option once, in any order, also as --picture=FILE; a picture named\n"
     "as one of the frame files is refused. The files are written after the\n"
     "whole transcript, only by a run that reaches its final report.\n"
     "\n"
     "Exit status: 0 after every stop, 1 after a run-time error report (a\n"
     "picture that cannot be written included), 2 for a wrong command line.\n"
     "See flowcut(1).\n"},
}}};
// In C++ an aggregate may be given fewer rows than it has room for, and the rest are filled with
// empty values, so a forgotten row could otherwise compile and show up only as a blank text.
static_assert(kTexts.complete(), "every text of flowcut has its row and both twins");
// Uses in() with a fixed language because the language of the run is not known at compile time.
// The twins are compared with each other, not with 10: shortening both by the same amount passes
// here but still moves the report's column.
static_assert(kTexts.in(Text::kSaturated, console::Lang::kEnglish).size() ==
                  kTexts.in(Text::kSaturated, console::Lang::kItalian).size(),
              "the saturation mark is a column of its own");

// The text named `name` in the run's language.
inline std::string_view text(Text name) { return kTexts[name]; }

}  // namespace flowcut
