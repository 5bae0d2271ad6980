// modconv: the usage text.
#include "modconv/usage.hpp"

namespace modconv {

// The view is of a string literal, so it stays valid for the whole run. What the text says about
// missing or blank names and about CON follows FileBinder::bind and the two unit classes; a change
// there has to be made here too.
std::string_view usage() {
  return "Usage: modconv [MODEL-FILE [MPS-FILE]]\n"
         "       modconv --help | --version\n"
         "\n"
         "Converts a linear program written in the model notation (a name line,\n"
         "then the sections $PARAMETERS, $VARIABLES, $EQUATIONS and $BOUNDS) into\n"
         "a fixed-column MPS file. A file name that is missing or blank is asked\n"
         "for on the console; the name CON means the console. The MPS file is\n"
         "created or replaced only when the whole model has been read without\n"
         "error. --help and --version count only as the one argument; beside\n"
         "another argument they are file names.\n"
         "\n"
         "Exit status: 0 after every stop, 1 after a run-time error report.\n"
         "See modconv(1).\n";
}

}  // namespace modconv
