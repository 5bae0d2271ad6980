// The page: a program's run in a worker, its dialogue in a terminal, what it
// wrote listed, shown and offered for download. Nothing is fetched: the
// programs, the worker's code and the examples come in programs.js.
/* global Terminal, Viz, LPS_BUNDLE */
'use strict';

const WORDS = {
  en: {
    tagline: 'Linear programming and network flows: the suite\u2019s programs, in the browser.',
    programs: 'Programs',
    run_title: 'Run',
    options: 'Options',
    language: 'Language of the run',
    model_file: 'Model file',
    mps_file: 'MPS file',
    command: 'Command line',
    run_terminal: 'Run in the terminal',
    stop: 'Stop',
    examples: 'Examples',
    answers: 'Answers file',
    answers_hint: 'The whole standard input at once, as with < file.',
    choose_file: 'Open a file\u2026',
    run_answers: 'Run with these answers',
    model: 'Model',
    load_model: 'Load a model\u2026',
    terminal: 'Terminal',
    terminal_hint: 'Type the answers here, Enter after each; Ctrl-C stops the run, Ctrl-D ends the input.',
    results: 'What the run wrote',
    no_files: 'No files yet.',
    mps: 'MPS file',
    document: 'Document',
    picture: 'Picture',
    frames: 'Iterations',
    previous: 'Previous',
    next: 'Next',
    download_svg: 'Download as SVG',
    about_modconv: 'Converts the model in the editor into an MPS file.',
    about_tabsolve: 'Solves a linear program by the simplex method; the dialogue asks for the problem.',
    about_flowcut: 'Finds a maximum flow and a minimum cut; the dialogue asks for the network.',
    status_idle: 'ready',
    status_running: 'running',
    status_waiting: 'waiting for input',
    status_exit: 'exit status {0}',
    status_stopped: 'stopped',
    status_failed: 'failed: {0}',
    iteration: 'iteration {0} of {1}',
    bytes: '{0} bytes',
    no_run_files: 'The run wrote no files.',
  },
  it: {
    tagline: 'Programmazione lineare e flussi su reti: i programmi della raccolta, nel browser.',
    programs: 'Programmi',
    run_title: 'Esecuzione',
    options: 'Opzioni',
    language: 'Lingua dell\u2019esecuzione',
    model_file: 'File del modello',
    mps_file: 'File MPS',
    command: 'Riga di comando',
    run_terminal: 'Esegui nel terminale',
    stop: 'Ferma',
    examples: 'Esempi',
    answers: 'File delle risposte',
    answers_hint: 'Tutto l\u2019input standard in una volta, come con < file.',
    choose_file: 'Apri un file\u2026',
    run_answers: 'Esegui con queste risposte',
    model: 'Modello',
    load_model: 'Carica un modello\u2026',
    terminal: 'Terminale',
    terminal_hint: 'Scrivi qui le risposte, Invio dopo ciascuna; Ctrl-C ferma l\u2019esecuzione, Ctrl-D chiude l\u2019input.',
    results: 'Che cosa ha scritto l\u2019esecuzione',
    no_files: 'Ancora nessun file.',
    mps: 'File MPS',
    document: 'Documento',
    picture: 'Figura',
    frames: 'Iterazioni',
    previous: 'Precedente',
    next: 'Successiva',
    download_svg: 'Scarica come SVG',
    about_modconv: 'Converte il modello dell\u2019editor in un file MPS.',
    about_tabsolve: 'Risolve un programma lineare con il metodo del simplesso; il dialogo chiede il problema.',
    about_flowcut: 'Trova un flusso massimo e un taglio minimo; il dialogo chiede la rete.',
    status_idle: 'pronto',
    status_running: 'in esecuzione',
    status_waiting: 'in attesa di input',
    status_exit: 'stato di uscita {0}',
    status_stopped: 'fermato',
    status_failed: 'non riuscito: {0}',
    iteration: 'iterazione {0} di {1}',
    bytes: '{0} byte',
    no_run_files: 'L\u2019esecuzione non ha scritto file.',
  },
};

// The examples of examples/ that each program runs: answers files for the
// dialogues, a model for modconv.
const EXAMPLES = {
  modconv: ['example.lp'],
  tabsolve: ['production.txt', 'tabsolve-gomory.txt'],
  flowcut: ['flowcut-backward.txt'],
};

const language = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
const words = WORDS[language.toLowerCase().startsWith('it') ? 'it' : 'en'];
document.documentElement.lang = words === WORDS.it ? 'it' : 'en';

function say(key, ...values) {
  return words[key].replace(/\{(\d)\}/g, (_, i) => String(values[Number(i)]));
}

const $ = (id) => document.getElementById(id);
for (const el of document.querySelectorAll('[data-words]')) el.textContent = say(el.dataset.words);
for (const el of document.querySelectorAll('[data-words-label]')) el.setAttribute('aria-label', say(el.dataset.wordsLabel));

const bundle = LPS_BUNDLE;
const latin1 = new TextDecoder('latin1');
const utf8 = new TextDecoder('utf-8');
// DOT text is UTF-8 unless it says otherwise (Graphviz's default charset).
const dot_text = (bytes) => utf8.decode(bytes);
const encoder = new TextEncoder();
// A text read from a file as bytes (latin1) back to the same bytes; a
// character typed beyond them goes as UTF-8.
function file_bytes(text) {
  const out = [];
  for (const c of text) {
    const code = c.codePointAt(0);
    if (code < 256) out.push(code);
    else out.push(...encoder.encode(c));
  }
  return new Uint8Array(out);
}

// ---- the terminal

const dark = window.matchMedia('(prefers-color-scheme: dark)');
function terminal_theme() {
  return dark.matches
    ? { background: '#0f1113', foreground: '#e6e6e3', cursor: '#e6e6e3', selectionBackground: '#3a4a60' }
    : { background: '#ffffff', foreground: '#1d1f21', cursor: '#1d1f21', selectionBackground: '#b7d3f5' };
}
// The programs' records hold 80 characters.
const term = new Terminal({
  cols: 80,
  rows: 24,
  scrollback: 100000,
  fontFamily: 'ui-monospace, "DejaVu Sans Mono", monospace',
  fontSize: 14,
  theme: terminal_theme(),
});
term.open($('terminal'));
dark.addEventListener('change', () => (term.options.theme = terminal_theme()));

// ---- the state of a run

const page = {
  program: 'tabsolve',
  worker: null,
  mode: null, // 'terminal' or 'answers'
  line: '', // the line being typed
  log: [], // every byte written to the terminal, in order
  files: {}, // what the last run wrote: name -> bytes
  frames: [], // flowcut's frame files, in order
  frame: 0,
  urls: [],
};
page.term = term;
window.lpsPage = page;

const worker_urls = {};
function worker_url(program) {
  if (!worker_urls[program]) {
    const code = new Blob([bundle.programs[program], '\n', bundle.worker], { type: 'text/javascript' });
    worker_urls[program] = URL.createObjectURL(code);
  }
  return worker_urls[program];
}

function show(bytes) {
  page.log.push(bytes);
  term.write(bytes);
}
function show_text(text) {
  show(encoder.encode(text));
}

function set_status(state, text) {
  $('status').dataset.state = state;
  $('status').textContent = text;
  $('terminal').dataset.state = state;
  const running = state === 'running' || state === 'waiting';
  $('stop').disabled = !running;
}

// ---- options and the command line

function field(id) {
  return $(id).value.trim();
}
// The program's own options, without the run's language.
function program_args() {
  const p = page.program;
  const args = [];
  if (p === 'tabsolve') {
    if ($('tabsolve-html').checked) args.push('--html', field('tabsolve-html-name'));
    if ($('tabsolve-latex').checked) args.push('--latex', field('tabsolve-latex-name'));
  } else if (p === 'flowcut') {
    if ($('flowcut-picture').checked) args.push('--picture', field('flowcut-picture-name'));
    if ($('flowcut-frames').checked) args.push('--frames', field('flowcut-frames-name'));
  } else {
    const model = field('modconv-model-name');
    const mps = field('modconv-mps-name');
    if (model) args.push(model);
    if (model && mps) args.push(mps);
  }
  return args;
}
// Italian is the programs' default: the command line names only English, so
// an Italian run's command is the one the manual pages show.
function command_args() {
  return $('lang').value === 'en' ? ['--lang', 'en', ...program_args()] : program_args();
}
function shell_word(w) {
  return /^[\w@%+=:,./-]+$/.test(w) ? w : `'${w.replace(/'/g, `'\\''`)}'`;
}
// Each word a box of its own: the line breaks between words, not at an
// option's dashes.
function update_command() {
  const code = $('command');
  code.textContent = '';
  for (const [i, word] of [page.program, ...command_args()].map(shell_word).entries()) {
    if (i) code.append(' ');
    const box = document.createElement('span');
    box.textContent = word;
    code.append(box);
  }
}

// Each program keeps its own answers.
const answers_of = {};
function choose_program(program) {
  answers_of[page.program] = $('answers').value;
  $('answers').value = answers_of[program] || '';
  page.program = program;
  for (const tab of document.querySelectorAll('[role="tab"]')) {
    const chosen = tab.dataset.program === program;
    tab.setAttribute('aria-selected', String(chosen));
    tab.tabIndex = chosen ? 0 : -1;
  }
  for (const el of document.querySelectorAll('[data-for]')) el.hidden = el.dataset.for !== program;
  $('about').textContent = say(`about_${program}`);
  const list = $('example-list');
  list.textContent = '';
  for (const name of EXAMPLES[program]) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = name;
    button.dataset.example = name;
    button.addEventListener('click', () => run_example(name));
    list.appendChild(button);
  }
  update_command();
}

// ---- a run

function example_text(name) {
  const e = bundle.examples.find((x) => x.name === name);
  return e ? e.text : '';
}

function run_example(name) {
  if (page.program === 'modconv') {
    $('model').value = example_text(name);
    start('terminal');
  } else {
    $('answers').value = example_text(name);
    $('answers-box').open = true;
    start('answers');
  }
}

function stop(state) {
  if (page.worker) page.worker.terminate();
  page.worker = null;
  if (state) set_status(state, say(`status_${state}`));
}

function start(mode) {
  stop();
  for (const u of page.urls) URL.revokeObjectURL(u);
  page.urls = [];
  term.reset();
  page.log = [];
  page.line = '';
  page.mode = mode;
  clear_results();
  const files = {};
  if (page.program === 'modconv' && field('modconv-model-name')) {
    files[field('modconv-model-name')] = file_bytes($('model').value);
  }
  page.inputs = files;
  const worker = new Worker(worker_url(page.program));
  page.worker = worker;
  worker.onmessage = (event) => {
    if (page.worker !== worker) return;
    const m = event.data;
    if (m.kind === 'output') {
      show(m.bytes);
    } else if (m.kind === 'waiting') {
      set_status('waiting', say('status_waiting'));
    } else if (m.kind === 'exit') {
      page.timing.exit = performance.now();
      // Once the terminal has taken every byte before this point.
      term.write(new Uint8Array(0), () => (page.timing.shown = performance.now()));
      page.worker = null;
      worker.terminate();
      set_status('exit', say('status_exit', m.status));
      page.status = m.status;
      show_results(m.files);
    } else if (m.kind === 'failed') {
      stop();
      set_status('failed', say('status_failed', m.message));
    }
  };
  worker.onerror = (event) => {
    stop();
    set_status('failed', say('status_failed', event.message));
  };
  page.status = null;
  // When the run started, ended and had all its output in the terminal.
  page.timing = { start: performance.now() };
  set_status('running', say('status_running'));
  worker.postMessage({ kind: 'start', program: page.program, args: command_args(), files, terminal: mode === 'terminal' });
  if (mode === 'answers') {
    worker.postMessage({ kind: 'input', bytes: file_bytes($('answers').value) });
    worker.postMessage({ kind: 'end' });
  } else {
    term.focus();
  }
}

function send(text) {
  if (!page.worker) return;
  page.worker.postMessage({ kind: 'input', bytes: encoder.encode(text) });
  set_status('running', say('status_running'));
}

// What a terminal's line discipline does with the keys: echo, Backspace,
// Enter sends the line; a pasted block goes line by line. Ctrl-C stops the
// run, Ctrl-D ends the input (on an empty line) or sends what is typed.
term.onData((data) => {
  if (!page.worker || page.mode !== 'terminal') return;
  if (data.startsWith('\x1b')) return; // arrows and other keys a line does not edit
  for (let i = 0; i < data.length; i++) {
    const c = data[i];
    if (c === '\r' || c === '\n') {
      if (c === '\n' && i > 0 && data[i - 1] === '\r') continue;
      show_text('\r\n');
      send(page.line + '\n');
      page.line = '';
    } else if (c === '\x7f' || c === '\b') {
      if (page.line.length) {
        page.line = page.line.slice(0, -1);
        show_text('\b \b');
      }
    } else if (c === '\x03') {
      show_text('^C');
      stop('stopped');
      return;
    } else if (c === '\x04') {
      if (page.line === '') {
        page.worker.postMessage({ kind: 'end' });
      } else {
        send(page.line);
        page.line = '';
      }
    } else if (c >= ' ') {
      page.line += c;
      show_text(c);
    }
  }
});

// ---- what a run wrote

function clear_results() {
  page.files = {};
  page.frames = [];
  $('files').textContent = '';
  $('no-files').textContent = say('no_files');
  $('no-files').hidden = false;
  for (const id of ['mps-panel', 'document-panel', 'picture-panel', 'frames-panel']) $(id).hidden = true;
  $('document').removeAttribute('srcdoc');
  $('picture').textContent = '';
  $('frame').textContent = '';
}

function download_url(bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  page.urls.push(url);
  return url;
}

function base_name(path) {
  return path.slice(path.lastIndexOf('/') + 1);
}

function show_results(all) {
  const same = (a, b) => a && b && a.length === b.length && a.every((x, i) => x === b[i]);
  const files = {};
  for (const [name, bytes] of Object.entries(all)) {
    if (!same(page.inputs[name], bytes)) files[name] = bytes;
  }
  page.files = files;
  const names = Object.keys(files).sort();
  $('no-files').hidden = names.length > 0;
  $('no-files').textContent = say('no_run_files');
  for (const name of names) {
    const li = document.createElement('li');
    const a = document.createElement('a');
    a.href = download_url(files[name], 'application/octet-stream');
    a.download = base_name(name);
    a.textContent = name;
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = ` (${say('bytes', files[name].length)})`;
    li.append(a, size);
    $('files').appendChild(li);
  }
  const args = program_args();
  const option = (name) => {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : null;
  };
  if (page.program === 'modconv') {
    const mps = args[1];
    if (mps && files[mps]) {
      $('mps').textContent = latin1.decode(files[mps]);
      $('mps-panel').hidden = false;
    }
  } else if (page.program === 'tabsolve') {
    const html = option('--html');
    if (html && files[html]) {
      $('document').srcdoc = utf8.decode(files[html]);
      $('document-panel').hidden = false;
    }
  } else {
    const picture = option('--picture');
    if (picture && files[picture]) draw($('picture'), $('picture-svg'), files[picture], base_name(picture));
    const folder = option('--frames');
    if (folder) {
      const prefix = folder.replace(/\/+$/, '') + '/';
      page.frames = names.filter((n) => n.startsWith(prefix) && /iter-\d+\.dot$/.test(n));
      page.frame = 0;
      if (page.frames.length) show_frame();
    }
  }
}

let viz = null;
async function draw(box, link, dot_bytes, name) {
  if (!viz) viz = await Viz.instance();
  const svg = viz.renderSVGElement(dot_text(dot_bytes));
  box.textContent = '';
  box.appendChild(svg);
  box.closest('[id$="-panel"]').hidden = false;
  const text = new XMLSerializer().serializeToString(svg);
  link.href = download_url(text, 'image/svg+xml');
  link.download = name.replace(/\.dot$/, '') + '.svg';
}

function show_frame() {
  const n = page.frames.length;
  $('frame-number').textContent = say('iteration', page.frame + 1, n);
  $('frame-previous').disabled = page.frame === 0;
  $('frame-next').disabled = page.frame === n - 1;
  const name = page.frames[page.frame];
  draw($('frame'), $('frame-svg'), page.files[name], base_name(name));
}

// ---- the controls

for (const tab of document.querySelectorAll('[role="tab"]')) {
  tab.addEventListener('click', () => choose_program(tab.dataset.program));
  tab.addEventListener('keydown', (event) => {
    const tabs = [...document.querySelectorAll('[role="tab"]')];
    const i = tabs.indexOf(tab);
    const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
    if (!step) return;
    const next = tabs[(i + step + tabs.length) % tabs.length];
    next.focus();
    choose_program(next.dataset.program);
  });
}
for (const el of document.querySelectorAll('.options input, .options select')) el.addEventListener('input', update_command);
$('run').addEventListener('click', () => start('terminal'));
$('run-answers').addEventListener('click', () => start('answers'));
$('stop').addEventListener('click', () => stop('stopped'));
$('frame-previous').addEventListener('click', () => {
  if (page.frame > 0) page.frame--;
  show_frame();
});
$('frame-next').addEventListener('click', () => {
  if (page.frame < page.frames.length - 1) page.frame++;
  show_frame();
});

function read_file_into(input, textarea) {
  input.addEventListener('change', async () => {
    const file = input.files[0];
    if (!file) return;
    textarea.value = latin1.decode(new Uint8Array(await file.arrayBuffer()));
  });
}
read_file_into($('answers-file'), $('answers'));
read_file_into($('model-file'), $('model'));

// The run speaks the page's language until the user chooses the other.
$('lang').value = document.documentElement.lang;
$('model').value = example_text('example.lp');
choose_program('tabsolve');
set_status('idle', say('status_idle'));
page.ready_at = performance.now();
document.body.dataset.ready = 'true';
