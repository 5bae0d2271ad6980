// modconv: the program's process entry.
#include "console/std_streams.hpp"
#include "modconv/run.hpp"

int main(int argc, char** argv) { return console::main_with_std_streams(argc, argv, &modconv::run); }
