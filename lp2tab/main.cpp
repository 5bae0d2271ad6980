// lp2tab: the program's process entry.
#include "console/std_streams.hpp"
#include "lp2tab/run.hpp"

int main(int argc, char** argv) { return console::main_with_std_streams(argc, argv, &lp2tab::run); }
