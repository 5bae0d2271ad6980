// flowcut: the usage text.
#include "flowcut/usage.hpp"

namespace flowcut {

std::string_view usage() {
  return "Usage: flowcut\n"
         "       flowcut --help | --version\n"
         "\n"
         "Computes a maximum flow and a minimum cut of a directed network by\n"
         "labelling. The dialogue on standard input asks for the source and the\n"
         "sink, then for the arcs as triples i,j,cap(i,j), closed by 0,0,0.\n"
         "Nodes are numbered 1 to 50; capacities are integers. The report on\n"
         "standard output traces every iteration and ends with the flow value,\n"
         "the nodes of a minimum cut and the flow on every arc.\n"
         "\n"
         "Exit status: 0 after every stop, 1 after a run-time error report.\n"
         "See flowcut(1).\n";
}

}  // namespace flowcut
