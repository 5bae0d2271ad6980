// modconv: every message of the console in Italian and in English, read by
// name; the run's language picks the one written. The file-name prompt and
// the model banner (" LP convert: -->  ") are English in an Italian run
// too and stay where they are written.
#pragma once

#include <string_view>

#include "console/lang.hpp"

namespace modconv {

// Each enumerator is the key of one row in kTexts, which holds the Italian text first and the
// English one second. Callers pass the key to text() and add names or numbers as separate parts,
// so a text ending in a colon and blanks leaves room for what follows.
enum class Text {
  kWrongSection,
  kNoModelName,
  // Has the same words as kNoVariables but ends in a blank, so merging the two would change the
  // record written.
  kNoVariablesAfterName,
  kNoEquations,
  kNoVariables,
  kParameterAt,
  kTooManyParameters,
  // Ends in two blanks, ready for a part after it, while kNoDots is the same complaint standing
  // alone.
  kNoDotsIn,
  kNoDots,
  // The text stops after "max. = ", so the limit is not part of it and a changed table capacity
  // needs no new wording here.
  kTooManyVariables,
  kNoVariableDeclared,
  kRepeatedRow,
  kTooManyRows,
  kRowNamedAsVariable,
  kSyntaxError,
  kTooManyNonzeros,
  kRowNameError,
  // Head and tail enclose a variable name. Each has a blank on its inner side, so the name needs
  // none of its own.
  kTwiceHead,
  kTwiceTail,
  // Ends in a blank while kConstraintWord begins with one, so the two written next to each other
  // show a double blank.
  kErrorIn,
  kConstraintWord,
  kDoubleRowError,
  kWrongNumber,
  kLowerAboveUpper,
  kConstantsError,
  kWrongRowType,
  // The four letters listed are the values ROWTYPE can hold; a new row type would have to be added
  // to both twins.
  kRowTypes,
  kBothLimits,
  kNoRows,
  kNameError,
  kBinaryError,
  kNoEquals,
  kWrongBound,
  kUnusedVariable,
  // HEAPPUT stops the run with this when the heap would outgrow its capacity.
  kSortFull,
  // HEAPTAKE's counterpart for an empty heap. Only the exclamation marks tell it from kSortFull on
  // the console.
  kSortEmpty,
  // FINDSORTED's answer to an all-blank name, given before any comparison is made.
  kNoSuchNameSorted,
  // The name between head and tail is written at its full 8 characters, so "X1" is followed by six
  // padding blanks and then the tail's own blank.
  kNotFoundSortedHead,
  kNotFoundSortedTail,
  // FINDLINEAR's twin of kNoSuchNameSorted. The differing punctuation of the two sets shows which
  // search failed.
  kNoSuchNameLinear,
  kNotFoundLinearHead,
  kNotFoundLinearTail,
  // GETNAME writes this when the first character is not a letter from "A" to "Z", so a lower-case
  // name ends here too. The rest of the line follows in a call of its own.
  kBadName,
  // Reports a name that runs through column 79, whatever its length. This test comes before the
  // one for kNameOver8, so a name failing both gets this message.
  kNameTooLong,
  kNameOver8,
  // Written when a number starts with neither a digit, a point nor "@". A minus sign is refused as
  // well, since GETNUM receives the sign through NEG.
  kNumberNeeded,
  // Concerns columns, not size: the digits and points ran through column 79 with nothing to end
  // them.
  kNumberOutOfRange,
  // The 10 characters include any point but not the sign. Unlike the other scanner messages, it
  // has the first characters of the offending text in the same call.
  kNumberOver10,
  // The one text with line breaks inside it; both twins carry their own, including the last.
  kUsage,
  // Not a message but the number of them, which sizes kTexts. It must stay last, and a new message
  // goes before it.
  kCount
};

// A message's parts are written one after the other, as in the Italian
// text: a twin keeps the blanks at both its ends.
inline constexpr console::TextTable<Text, static_cast<std::size_t>(Text::kCount)> kTexts{{{
    {Text::kWrongSection, " ? sezione errata: ", " ? wrong section: "},
    {Text::kNoModelName, " manca il nome del modello ($ nome)     ",
     " the model name is missing ($ name)     "},
    {Text::kNoVariablesAfterName, " manca la sezione $VARIABLES ", " section $VARIABLES missing "},
    {Text::kNoEquations, " manca la sezione $EQUATIONS", " section $EQUATIONS missing"},
    {Text::kNoVariables, " manca la sezione $VARIABLES", " section $VARIABLES missing"},
    {Text::kParameterAt, " il nome dei parametri deve cominciare con @",
     " the names of parameters must begin with @"},
    {Text::kTooManyParameters, " troppi parametri ...", " too many parameters ..."},
    {Text::kNoDotsIn, " mancano i due punti .. in  ", " the two dots .. are missing in  "},
    {Text::kNoDots, " mancano i due punti .. ", " the two dots .. are missing "},
    {Text::kTooManyVariables, " troppe variabili: max. = ", " too many variables: max. = "},
    {Text::kNoVariableDeclared, " nessuna variable ???", " no variables ???"},
    {Text::kRepeatedRow, " $EQUATIONS ::: nome ripetuto:  ", " $EQUATIONS ::: repeated name:  "},
    {Text::kTooManyRows, " troppi vincoli: max. = ", " too many constraints: max. = "},
    {Text::kRowNamedAsVariable,
     " nome var. coincide con nome vincoli: ", " var. name same as a constraint name: "},
    {Text::kSyntaxError, " SYNTAX ERROR nel vincolo:  ", " SYNTAX ERROR in the constraint:  "},
    {Text::kTooManyNonzeros,
     " troppi coefficienti diversi da zero: max. = ", " too many non-zero coefficients: max. = "},
    {Text::kRowNameError, " errore nel nome dei vincoli", " error in the name of the constraints"},
    {Text::kTwiceHead, " la variabile ", " the variable "},
    {Text::kTwiceTail, " compare due volte nel vincolo", " appears twice in the constraint"},
    {Text::kErrorIn, " errore nel ", " error in the "},
    {Text::kConstraintWord, " vincolo ", " constraint "},
    {Text::kDoubleRowError, " errore nel vincolo doppio:  ", " error in the double constraint:  "},
    {Text::kWrongNumber, " numero errato:  ", " wrong number:  "},
    {Text::kLowerAboveUpper, " limite inferiore maggiore del limite superiore",
     " lower limit greater than the upper limit"},
    {Text::kConstantsError, " errore costanti nel vincolo:  ", " constants error in the constraint:  "},
    {Text::kWrongRowType, " tipo di vincolo errato:  ", " wrong constraint type:  "},
    {Text::kRowTypes, " deve essere: =E=, =L=, =G=, oppure =N=.", " it must be: =E=, =L=, =G=, or =N=."},
    {Text::kBothLimits, " ci vuole =G= ed =L=", " =G= and =L= are needed"},
    {Text::kNoRows, " modello senza vincoli ???", " model without constraints ???"},
    {Text::kNameError, " errore nel nome:  ", " error in the name:  "},
    {Text::kBinaryError, " errore per la variabile binaria: ", " error for the binary variable: "},
    {Text::kNoEquals, " manca '=' per  ", " '=' missing for  "},
    {Text::kWrongBound, " tipo di BOUND errato: ", " wrong BOUND type: "},
    {Text::kUnusedVariable, ">>>>>> attenzione: variabile inutile:-->  ",
     ">>>>>> warning: unused variable:-->  "},
    {Text::kSortFull, " errore nel SORTING", " error in the SORTING"},
    {Text::kSortEmpty, " errore nel SORTING !!!", " error in the SORTING !!!"},
    {Text::kNoSuchNameSorted, " nome inesistente !!!", " nonexistent name !!!"},
    {Text::kNotFoundSortedHead, " ???? nome: ", " ???? name: "},
    {Text::kNotFoundSortedTail, " non trovato", " not found"},
    {Text::kNoSuchNameLinear, " nome inesistente ??", " nonexistent name ??"},
    {Text::kNotFoundLinearHead, " ?? nome : ", " ?? name : "},
    {Text::kNotFoundLinearTail, " non trovato ???????", " not found ???????"},
    {Text::kBadName, " nome errato: ", " wrong name: "},
    {Text::kNameTooLong, " nome troppo lungo: ", " name too long: "},
    {Text::kNameOver8, "nome piu' lungo di 8 caratteri: ", "name longer than 8 characters: "},
    {Text::kNumberNeeded, " ci vuole un numero :  ", " a number is needed :  "},
    {Text::kNumberOutOfRange, "numero fuori campo: ", "number out of range: "},
    {Text::kNumberOver10, "numero piu' lungo di 10 caratteri: ", "number longer than 10 characters: "},
    {Text::kUsage,
     "Uso: modconv [--lang en|it] [FILE-MODELLO [FILE-MPS]]\n"
     "     modconv [--lang en|it] --help | --version\n"
     "\n"
     "Converte un problema di programmazione lineare scritto nella notazione dei\n"
     "modelli (una riga con il nome, poi le sezioni $PARAMETERS, $VARIABLES,\n"
     "$EQUATIONS e $BOUNDS) in un file MPS a colonne fisse. Un nome di file che\n"
     "manca o e' vuoto viene chiesto sulla console; il nome CON indica la\n"
     "console. Il file MPS e' creato o sostituito solo quando l'intero modello\n"
     "e' stato letto senza errori. --help e --version valgono solo come unico\n"
     "argomento; accanto a un altro argomento sono nomi di file.\n"
     "\n"
     "  --lang en|it  la lingua dei messaggi: it (italiano, la lingua di base)\n"
     "                o en (inglese); --help e' in inglese se non si chiede it.\n"
     "                Vale ovunque si trovi: un file di nome --lang si indica\n"
     "                come ./--lang.\n"
     "\n"
     "Stato di uscita: 0 dopo ogni arresto, 1 dopo un rapporto di errore di\n"
     "esecuzione, 2 per un --lang rifiutato.\n"
     "Vedi modconv(1).\n",
     "Usage: modconv [--lang en|it] [MODEL-FILE [MPS-FILE]]\n"
     "       modconv [--lang en|it] --help | --version\n"
     "\n"
     "Converts a linear program written in the model notation (a name line,\n"
     "then the sections $PARAMETERS, $VARIABLES, $EQUATIONS and $BOUNDS) into\n"
     "a fixed-column MPS file. A file name that is missing or blank is asked\n"
     "for on the console; the name CON means the console. The MPS file is\n"
     "created or replaced only when the whole model has been read without\n"
     "error. --help and --version count only as the one argument; beside\n"
     "another argument they are file names.\n"
     "\n"
     "  --lang en|it  the language of the messages: it (Italian, the default)\n"
     "                or en (English); --help is in English unless Italian is\n"
     "                asked for. Taken wherever it stands: a file named --lang\n"
     "                is given as ./--lang.\n"
     "\n"
     "Exit status: 0 after every stop, 1 after a run-time error report, 2 for a\n"
     "--lang refused.\n"
     "See modconv(1).\n"},
}}};
// Checked while compiling, so an enumerator added without its row stops the build rather than
// leaving a gap to be found during a run.
static_assert(kTexts.complete(), "every message of modconv has its row and both twins");

// The text named `name` in the run's language.
inline std::string_view text(Text name) { return kTexts[name]; }

}  // namespace modconv
