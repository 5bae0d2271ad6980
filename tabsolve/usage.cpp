// tabsolve: the usage text.
#include "tabsolve/usage.hpp"

namespace tabsolve {

// Hands out one string literal, joined from adjacent pieces at compile time, so the returned view
// stays valid for the whole run and nothing has to be freed.
std::string_view usage() {
  // The limits of 100 variables and 50 equations are written out by hand: a change of NMAX or MMAX
  // in tableau.hpp must be repeated here. The last line carries its own newline too.
  return "Usage: tabsolve [--html FILE] [--latex FILE]\n"
         "       tabsolve --help | --version\n"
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
         "The documents show the problem, every tableau with its pivot, the cuts\n"
         "and the outcome; the console shows the same bytes as without them.\n"
         "\n"
         "Exit status: 0 after every stop, 1 after a run-time error report (or\n"
         "when a document cannot be written), 2 for a command line refused.\n"
         "See tabsolve(1).\n";
}

}  // namespace tabsolve
