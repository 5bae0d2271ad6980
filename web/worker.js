// A worker's run of one program (its code comes first in the worker's
// script). The page starts it with a "start" message and then sends
// "input" messages (bytes of standard input) and an "end" message (the end
// of standard input); the worker sends "output" (fd, bytes) as the program
// writes and "exit" (status, files) when it ends.
/* global create_program */
const queue = [];
let ended = false;
let waiting = null;

function next_input() {
  if (queue.length) return Promise.resolve(queue.shift());
  if (ended) return Promise.resolve(new Uint8Array(0));
  self.postMessage({ kind: 'waiting' });
  return new Promise((resolve) => (waiting = resolve));
}

function wake() {
  if (!waiting) return;
  const resolve = waiting;
  waiting = null;
  resolve(queue.length ? queue.shift() : new Uint8Array(0));
}

self.onmessage = (event) => {
  const m = event.data;
  if (m.kind === 'input') {
    queue.push(m.bytes);
    wake();
  } else if (m.kind === 'end') {
    ended = true;
    wake();
  } else if (m.kind === 'start') {
    start(m);
  }
};

function start(m) {
  // The module is this object, grown by the program's code.
  const options = {
    arguments: m.args,
    thisProgram: m.program,
    lpsFiles: m.files,
    lpsNextInput: next_input,
    lpsOutput: (fd, bytes) => self.postMessage({ kind: 'output', fd, bytes }, [bytes.buffer]),
    lpsExited: (status) => self.postMessage({ kind: 'exit', status, files: options.lpsWrittenFiles() }),
    lpsFailed: (message) => self.postMessage({ kind: 'failed', message }),
    onAbort: (what) => self.postMessage({ kind: 'failed', message: String(what) }),
    print: () => {},
    printErr: () => {},
  };
  // Standard input that is no terminal (what `< file` gives): a device of
  // its own instead of the terminal that standard output is.
  if (!m.terminal) options.stdin = () => null;
  create_program(options).catch((error) => self.postMessage({ kind: 'failed', message: String(error) }));
}
