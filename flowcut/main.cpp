// flowcut: the program's process entry.
#include "console/std_streams.hpp"
#include "flowcut/run.hpp"

int main(int argc, char** argv) { return console::main_with_std_streams(argc, argv, &flowcut::run); }
