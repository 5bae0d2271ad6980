// lp2tab: the usage text.
#include "lp2tab/usage.hpp"

namespace lp2tab {

std::string_view usage() {
  return "Usage: lp2tab [--mps | --freemps | --cplex | --math [--data DATA]]\n"
         "              [--dual] [--gomory] [--legend FILE] MODEL-FILE\n"
         "       lp2tab --help | --version\n"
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
         "\n"
         "Without --dual the start is the slack basis when it is feasible, else a\n"
         "phase I. tabsolve holds 50 rows and 100 columns (a phase I needs\n"
         "N + M <= 100); a larger model is refused.\n"
         "\n"
         "Exit status: 0 when the dialogue is written, 1 after a message on\n"
         "standard error (nothing is written on standard output then), 2 for a\n"
         "command line refused.\n"
         "See lp2tab(1).\n";
}

}  // namespace lp2tab
