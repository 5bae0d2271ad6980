// tabsolve: the program's process entry.
#include "console/std_streams.hpp"
#include "tabsolve/run.hpp"

int main(int argc, char** argv) { return console::main_with_std_streams(argc, argv, &tabsolve::run); }
