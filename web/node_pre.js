// The node runner's side of a program's run, inside the program's module.
// Emscripten's C library starts with a umask of 0777, which would give
// every new file no permissions at all: the process's own umask is set
// before main starts, as a native program inherits it.
Module["onRuntimeInitialized"] = function () {
  _umask(process.umask());
};
