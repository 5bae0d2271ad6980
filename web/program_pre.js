// The page's side of a program's run, inside the program's module: its
// standard input from the page, its standard output and error handed to the
// page as written, its files in a folder of memory. The worker that runs the
// module supplies Module.lpsNextInput (a promise of the next bytes of
// standard input, an empty array at its end) and Module.lpsOutput(fd, bytes).

// Where the run's files live: its current folder.
Module["lpsFolder"] = "/run";

Module["preRun"] = [function () {
  FS.mkdir(Module["lpsFolder"]);
  FS.chdir(Module["lpsFolder"]);
  var files = Module["lpsFiles"] || {};
  for (var name in files) FS.writeFile(name, files[name]);
}];

// The console's read of standard input (console/standard_input.cpp): waits
// for the page's next bytes and gives as many as fit.
var lpsPending = new Uint8Array(0);
Module["lpsReadInput"] = function (buffer, size) {
  return Asyncify.handleAsync(async function () {
    if (lpsPending.length === 0) lpsPending = await Module["lpsNextInput"]();
    var n = Math.min(size, lpsPending.length);
    HEAPU8.set(lpsPending.subarray(0, n), buffer);
    lpsPending = lpsPending.subarray(n);
    return n;
  });
};

// Standard output and error go to the page one write at a time, bytes as
// they are (the console's buffer decides when a write happens).
Module["onRuntimeInitialized"] = function () {
  [1, 2].forEach(function (fd) {
    var stream = FS.getStream(fd);
    var ops = Object.assign({}, stream.stream_ops);
    ops.write = function (s, buffer, offset, length) {
      Module["lpsOutput"](fd, buffer.slice(offset, offset + length));
      return length;
    };
    stream.stream_ops = ops;
  });
};

// The files in the run's folder after the run: name to bytes.
Module["lpsWrittenFiles"] = function () {
  var out = {};
  FS.readdir(Module["lpsFolder"]).forEach(function (name) {
    var path = Module["lpsFolder"] + "/" + name;
    if (FS.isFile(FS.stat(path).mode)) out[name] = FS.readFile(path);
  });
  return out;
};
