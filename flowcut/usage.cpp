// flowcut: the usage text.
#include "flowcut/usage.hpp"

namespace flowcut {

std::string_view usage() {
  return "Usage: flowcut [--picture FILE] [--frames FOLDER]\n"
         "       flowcut --help | --version\n"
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
         "Each option once, in any order, also as --picture=FILE; a picture named\n"
         "as one of the frame files is refused. The files are written after the\n"
         "whole transcript, only by a run that reaches its final report.\n"
         "\n"
         "Exit status: 0 after every stop, 1 after a run-time error report (a\n"
         "picture that cannot be written included), 2 for a wrong command line.\n"
         "See flowcut(1).\n";
}

}  // namespace flowcut
