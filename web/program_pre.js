// The page's side of a program's run, inside the program's module: its
// standard input from the page, its standard output and error handed to the
// page as written, its files in a folder of memory. The worker that runs the
// module supplies Module.lpsNextInput (a promise of the next bytes of
// standard input, an empty array at its end), Module.lpsOutput(fd, bytes),
// Module.lpsExited(status) and Module.lpsFailed(message).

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
function lpsTakeOutput() {
  [1, 2].forEach(function (fd) {
    var stream = FS.getStream(fd);
    var ops = Object.assign({}, stream.stream_ops);
    ops.write = function (s, buffer, offset, length) {
      Module["lpsOutput"](fd, buffer.slice(offset, offset + length));
      return length;
    };
    stream.stream_ops = ops;
  });
}

// main is started here rather than by the runtime: a main that has waited
// for input returns to the promise of an async call, whose value is the
// exit status (the runtime's own start would lose it).
Module["noInitialRun"] = true;
Module["onRuntimeInitialized"] = function () {
  lpsTakeOutput();
  // Emscripten's C library starts with a umask of 0777 (new files with no
  // permissions at all); a terminal's usual one instead.
  _umask(0o022);
  var args = [thisProgram].concat(Module["arguments"] || []);
  var argv = _malloc((args.length + 1) * 4);
  args.forEach(function (arg, i) {
    HEAP32[(argv >> 2) + i] = allocateUTF8(arg);
  });
  HEAP32[(argv >> 2) + args.length] = 0;
  ccall("main", "number", ["number", "number"], [args.length, argv], { async: true }).then(
    function (status) {
      try {
        exit(status);
      } catch (e) {
        // exit throws to unwind; the status is the one main returned
      }
      Module["lpsExited"](status);
    },
    function (error) {
      Module["lpsFailed"](String(error));
    }
  );
};

// The files in the run's folder and its folders after the run: path (from
// the run's folder) to bytes.
Module["lpsWrittenFiles"] = function () {
  var out = {};
  (function walk(folder, prefix) {
    FS.readdir(folder).forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = folder + "/" + name;
      var mode = FS.stat(path).mode;
      if (FS.isDir(mode)) walk(path, prefix + name + "/");
      else if (FS.isFile(mode)) out[prefix + name] = FS.readFile(path);
    });
  })(Module["lpsFolder"], "");
  return out;
};
