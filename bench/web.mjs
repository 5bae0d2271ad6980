// The programs in WebAssembly against the native ones, on the bench inputs:
// under node (node build/web/run.mjs PROGRAM < in) and in the page in
// Debian's chromium (time from the run's start to its last byte in the
// terminal), each side by side with the native run, the start-up apart.
//
//   node bench/web.mjs        (after the ci and web builds; BENCH_RUNS, default 7)
//
// "page" is the time to the last byte in the terminal, "page end" the time
// to the run's end in its worker (the terminal still taking the output).
// Start-up is a run on empty standard input (the program stops at once at
// the end of its input): the process's start and, for WebAssembly, the
// module's instantiation. A run's time after start-up is its time less the
// start-up of the same program in the same place; the ratios are of those.
// Also: the page's time from opening to ready, and the size of the folder.
import { spawnSync, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const native_dir = process.env.BENCH_BUILD || join(root, 'build/ci');
const web = join(root, 'build/web');
const runs = Number(process.env.BENCH_RUNS || 7);
const { chromium } = createRequire(join(root, 'web/package.json'))('playwright-core');

const inputs = mkdtempSync(join(tmpdir(), 'web-bench-'));
execFileSync(join(native_dir, 'bench/bench_gen_inputs'), [inputs]);
const cases = [
  ['tabsolve', 'feasible phase I 50x100', 'tabsolve-feasible-50.txt'],
  ['tabsolve', 'basis 50x100', 'tabsolve-basis.txt'],
  ['tabsolve', 'Gomory to 50 rows', 'tabsolve-gomory.txt'],
  ['flowcut', 'dense 50 nodes', 'flowcut-dense.txt'],
  ['modconv', 'full model', 'modconv-full.lp'],
];
const input_of = (file) => readFileSync(join(inputs, file));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
function timed(command, args, input, cwd) {
  const t0 = process.hrtime.bigint();
  const r = spawnSync(command, args, { input, cwd, maxBuffer: 1 << 30 });
  const ms = Number(process.hrtime.bigint() - t0) / 1e6;
  if (r.error) throw r.error;
  return { ms, bytes: r.stdout.length };
}

// A program's argument list and files: modconv converts a model file.
function process_args(program, file) {
  return program === 'modconv' ? [join(inputs, file), join(inputs, 'out.mps')] : [];
}

// Native and node, alternating, one pair after a warm-up.
function process_times(program, file) {
  const args = process_args(program, file);
  const input = program === 'modconv' ? Buffer.alloc(0) : input_of(file);
  const sides = {
    native: () => timed(join(native_dir, program, program), args, input),
    node: () => timed('node', [join(web, 'run.mjs'), program, ...args], input),
  };
  const out = { native: [], node: [] };
  sides.native();
  sides.node();
  for (let i = 0; i < runs; i++) {
    for (const side of i % 2 ? ['node', 'native'] : ['native', 'node']) out[side].push(sides[side]().ms);
  }
  return { native: median(out.native), node: median(out.node) };
}

function start_up_times(program) {
  const out = { native: [], node: [], node_alone: [] };
  for (let i = 0; i < runs + 1; i++) {
    out.native.push(timed(join(native_dir, program, program), [], Buffer.alloc(0)).ms);
    out.node.push(timed('node', [join(web, 'run.mjs'), program], Buffer.alloc(0)).ms);
    out.node_alone.push(timed('node', ['-e', ''], Buffer.alloc(0)).ms);
  }
  return { native: median(out.native), node: median(out.node), node_alone: median(out.node_alone) };
}

// In the page: a run through its controls, from the start to the last byte
// in the terminal.
async function page_time(p, program, input, model) {
  await p.click(`#tab-${program}`);
  // The native and node runs are the programs' default, Italian: the page's
  // the same.
  await p.selectOption('#lang', 'it');
  for (const box of ['#tabsolve-html', '#tabsolve-latex', '#flowcut-picture', '#flowcut-frames']) {
    if (await p.isVisible(box)) await p.uncheck(box);
  }
  const times = [];
  for (let i = 0; i < runs + 1; i++) {
    if (program === 'modconv') {
      await p.evaluate((text) => (document.querySelector('#model').value = text), model);
      await p.click('#run');
    } else {
      await p.evaluate((text) => {
        document.querySelector('#answers-box').open = true;
        document.querySelector('#answers').value = text;
      }, input);
      await p.click('#run-answers');
    }
    await p.waitForFunction(() => window.lpsPage.timing && window.lpsPage.timing.shown, null, { timeout: 120000 });
    times.push(await p.evaluate(() => window.lpsPage.timing));
  }
  const kept = times.slice(1);
  return { exit: median(kept.map((t) => t.exit - t.start)), shown: median(kept.map((t) => t.shown - t.start)) };
}

function folder_bytes(dir, skip = []) {
  let sum = 0;
  for (const e of readdirSync(dir, { withFileTypes: true })) {
    if (skip.includes(e.name)) continue;
    const path = join(dir, e.name);
    sum += e.isDirectory() ? folder_bytes(path) : statSync(path).size;
  }
  return sum;
}

const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
const p = await (await browser.newContext({ viewport: { width: 1280, height: 900 } })).newPage();
const ready = [];
for (let i = 0; i < runs; i++) {
  await p.goto(pathToFileURL(join(web, 'index.html')).href);
  await p.waitForSelector('body[data-ready="true"]');
  ready.push(await p.evaluate(() => window.lpsPage.ready_at));
}

const start = {};
for (const program of ['tabsolve', 'flowcut', 'modconv']) {
  start[program] = start_up_times(program);
  start[program].page = await page_time(p, program, '', '');
}

const f = (x, d = 1) => x.toFixed(d).padStart(8);
const lines = [];
lines.push('start-up (empty input)   native ms  node ms  (node alone, module)  page ms');
for (const [program, s] of Object.entries(start)) {
  lines.push(`${program.padEnd(24)}${f(s.native)}${f(s.node)}    (${f(s.node_alone)},${f(s.node - s.node_alone)})  ${f(s.page.shown)}`);
}
lines.push('');
lines.push('                                         ------ ms, start-up included -----   -- x native, after start-up --');
lines.push('case                            bytes    native    node    page  page end    node    page  page end');
for (const [program, name, file] of cases) {
  const t = process_times(program, file);
  const input = program === 'modconv' ? '' : input_of(file).toString('latin1');
  const model = program === 'modconv' ? input_of(file).toString('latin1') : '';
  const page = await page_time(p, program, input, model);
  const bytes = timed(join(native_dir, program, program), process_args(program, file), program === 'modconv' ? Buffer.alloc(0) : input_of(file)).bytes;
  const s = start[program];
  const native_run = t.native - s.native;
  lines.push(
    `${`${program} ${name}`.padEnd(30)}${String(bytes).padStart(9)}${f(t.native)}${f(t.node)}${f(page.shown)}${f(page.exit)}` +
      `${f((t.node - s.node) / native_run, 2)}${f((page.shown - s.page.shown) / native_run, 2)}${f((page.exit - s.page.exit) / native_run, 2)}`,
  );
}
lines.push('');
lines.push(`page ready after opening: median ${median(ready).toFixed(0)} ms of ${runs}`);
lines.push(`folder build/web: ${(folder_bytes(web) / 1e6).toFixed(2)} MB in all, ` +
  `${(folder_bytes(web, ['node', 'bin', 'run.mjs']) / 1e6).toFixed(2)} MB for the page alone`);
await browser.close();
rmSync(inputs, { recursive: true });
console.log(lines.join('\n'));
