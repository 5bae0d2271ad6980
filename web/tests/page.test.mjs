// The page in a real browser: Debian's chromium, headless, driven by
// playwright-core, the page opened from file://. Each check runs the page
// as a user would and compares what it shows with the native programs'
// own output on the same input.
//
//   node page.test.mjs CHECK --page INDEX.html --native DIR --examples DIR --docs DIR [--update]
//
// CHECK is one of the names in `checks` below. DIR of --native is the
// native build (its tabsolve/tabsolve, flowcut/flowcut, modconv/modconv); --update rewrites the screenshots
// under --docs instead of comparing them.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const [check, ...rest] = process.argv.slice(2);
const opt = {};
for (let i = 0; i < rest.length; i++) {
  if (rest[i] === '--update') opt.update = true;
  else opt[rest[i].slice(2)] = resolve(rest[++i]);
}
const page_url = pathToFileURL(opt.page).href;
const native = (program) => join(opt.native, program, program);
const example = (name) => join(opt.examples, name);

let failures = 0;
function expect(ok, what, detail = '') {
  if (ok) return;
  failures++;
  console.log(`FAIL: ${what}${detail ? `\n${detail}` : ''}`);
}

// The native program's run in a fresh folder: its output and files.
function native_run(program, args, stdin_bytes, files = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'page-native-'));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
  const r = spawnSync(native(program), args, { cwd: dir, input: stdin_bytes, maxBuffer: 1 << 30 });
  const out = {};
  (function walk(folder, prefix) {
    for (const e of readdirSync(folder, { withFileTypes: true })) {
      if (e.isDirectory()) walk(join(folder, e.name), `${prefix}${e.name}/`);
      else out[prefix + e.name] = readFileSync(join(folder, e.name));
    }
  })(dir, '');
  rmSync(dir, { recursive: true });
  for (const name of Object.keys(files)) delete out[name];
  return { stdout: r.stdout, status: r.status, files: out };
}

// A browser page of the suite, watched for console errors and for any
// request that leaves the page's own folder.
async function open_page(browser, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...options });
  const p = await context.newPage();
  p.on('console', (m) => expect(m.type() !== 'error' && m.type() !== 'warning', 'a console message', m.text()));
  p.on('pageerror', (e) => expect(false, 'an error in the page', e.message));
  context.on('request', (r) => expect(/^(file|blob|data|about):/.test(r.url()), 'a network request', r.url()));
  context.on('weberror', (e) => expect(false, 'an error in the page or a worker', String(e.error())));
  await p.goto(page_url);
  await p.waitForSelector('body[data-ready="true"]');
  return p;
}

const exit_status = async (p) => {
  await p.waitForSelector('#status[data-state="exit"], #status[data-state="failed"]', { timeout: 30000 });
  return p.textContent('#status');
};

// The terminal's text as xterm shows it (a line it wrapped joined again),
// and the same for bytes written to a fresh terminal of the same size: the
// two are compared line by line.
const screen_lines = (p) =>
  p.evaluate(() => {
    const b = window.lpsPage.term.buffer.active;
    const lines = [];
    for (let i = 0; i < b.length; i++) {
      const line = b.getLine(i);
      if (line.isWrapped && lines.length) lines[lines.length - 1] += line.translateToString(true);
      else lines.push(line.translateToString(true));
    }
    while (lines.length && lines[lines.length - 1] === '') lines.pop();
    return lines;
  });
const lines_of_bytes = (p, bytes) =>
  p.evaluate(
    (data) =>
      new Promise((resolve) => {
        // convertEol: the pseudo-terminal's own echo of Enter is a bare LF.
        const t = new window.Terminal({ cols: 80, rows: 24, scrollback: 100000, convertEol: true });
        t.write(new Uint8Array(data), () => {
          const b = t.buffer.active;
          const lines = [];
          for (let i = 0; i < b.length; i++) {
            const line = b.getLine(i);
            if (line.isWrapped && lines.length) lines[lines.length - 1] += line.translateToString(true);
            else lines.push(line.translateToString(true));
          }
          while (lines.length && lines[lines.length - 1] === '') lines.pop();
          t.dispose();
          resolve(lines);
        });
      }),
    [...bytes],
  );

function compare_lines(what, expected, actual) {
  const n = Math.max(expected.length, actual.length);
  for (let i = 0; i < n; i++) {
    if (expected[i] !== actual[i]) {
      expect(false, `${what}: line ${i + 1} differs`, `  native: ${JSON.stringify(expected[i])}\n  page:   ${JSON.stringify(actual[i])}`);
      return;
    }
  }
}

const page_files = (p) =>
  p.evaluate(() => Object.fromEntries(Object.entries(window.lpsPage.files).map(([k, v]) => [k, [...v]])));

// The files a run in the page wrote are the native run's, name for name
// and byte for byte.
function same_files(program, files, native_files) {
  expect(JSON.stringify(Object.keys(files).sort()) === JSON.stringify(Object.keys(native_files).sort()),
    `the files ${program} wrote`, `${Object.keys(files)} against ${Object.keys(native_files)}`);
  for (const [name, bytes] of Object.entries(native_files)) {
    expect(files[name] && Buffer.from(files[name]).equals(bytes), `the file ${name} is the native one`);
  }
}

const checks = {
  // tabsolve's README example typed into the terminal key by key, each
  // answer once the program waits for it, the first one after a wrong key
  // taken back with Backspace: the terminal shows what a terminal shows
  // for the native program typed at the same way, in the run's language:
  // the English page's own (--lang en), and Italian chosen instead.
  async tabsolve_typed(browser) {
    const lines = readFileSync(example('production.txt'), 'latin1').replace(/\n$/, '').split('\n');
    for (const { choose, args } of [{ choose: null, args: ['--lang', 'en'] }, { choose: 'it', args: [] }]) {
      const what = `the terminal (${choose ? 'Italian chosen' : 'the page\'s English'})`;
      const p = await open_page(browser);
      if (choose) await p.selectOption('#lang', choose);
      await p.uncheck('#tabsolve-html');
      await p.click('#run');
      for (const [i, line] of lines.entries()) {
        await p.waitForSelector('#terminal[data-state="waiting"]');
        if (i === 0) {
          await p.keyboard.type('9');
          await p.keyboard.press('Backspace');
        }
        await p.keyboard.type(line, { delay: 2 });
        await p.keyboard.press('Enter');
      }
      const status = await exit_status(p);
      const keys = join(mkdtempSync(join(tmpdir(), 'page-keys-')), 'keys');
      writeFileSync(keys, ['9\x7f' + lines[0], ...lines.slice(1)].join('\n') + '\n', 'latin1');
      const tty = spawnSync(join(here, 'pty_transcript.py'), [keys, native('tabsolve'), ...args]);
      rmSync(dirname(keys), { recursive: true });
      expect(status === `exit status ${tty.status}`, `the exit status (${what})`, `${status} against ${tty.status}`);
      compare_lines(what, await lines_of_bytes(p, tty.stdout), await screen_lines(p));
    }
  },

  // The same answers pasted as one block once the program asks: echoed at
  // once, as a terminal echoes what is typed ahead, and taken line by line:
  // the run goes on to the same end as when they are typed one by one.
  async tabsolve_pasted(browser) {
    const text = readFileSync(example('production.txt'), 'latin1');
    const lines = text.replace(/\n$/, '').split('\n');
    const p = await open_page(browser);
    await p.uncheck('#tabsolve-html');
    await p.click('#run');
    await p.waitForSelector('#terminal[data-state="waiting"]');
    // xterm.js hands a paste on with its line ends as CR.
    await p.evaluate((t) => window.lpsPage.term.paste(t), text);
    const status = await exit_status(p);
    const screen = await screen_lines(p);
    const at = screen.indexOf(lines[0]);
    expect(at > 0 && lines.every((l, i) => screen[at + i] === l), 'the pasted block echoed whole after the first prompt');
    const tty = spawnSync(join(here, 'pty_transcript.py'), [example('production.txt'), native('tabsolve'), '--lang', 'en']);
    expect(status === `exit status ${tty.status}`, 'the exit status', `${status} against ${tty.status}`);
    // What the program writes after its last read, the same in both.
    const typed = await lines_of_bytes(p, tty.stdout);
    const tail = typed.slice(typed.lastIndexOf(lines[lines.length - 1]) + 1);
    compare_lines('the end of the run', tail, screen.slice(screen.length - tail.length));
  },

  // flowcut with --picture and --frames: the DOT files are the native ones;
  // the picture has every node and arc of the report, the cut's two sides
  // hold the nodes the report puts there, and the stepper has one frame per
  // iteration. The run in Italian, chosen on the English page: the report
  // read below is the Italian one.
  async flowcut_pictures(browser) {
    const input = readFileSync(example('flowcut-backward.txt'));
    const p = await open_page(browser);
    await p.click('#tab-flowcut');
    await p.selectOption('#lang', 'it');
    await p.click('[data-example="flowcut-backward.txt"]');
    await exit_status(p);
    await p.waitForSelector('#picture svg');
    await p.waitForSelector('#frame svg');
    const n = native_run('flowcut', ['--picture', 'flowcut.dot', '--frames', 'frames'], input);
    same_files('flowcut', await page_files(p), n.files);
    const report = n.stdout.toString('latin1');
    compare_lines('the terminal', await lines_of_bytes(p, n.stdout), await screen_lines(p));
    const arcs = [...report.split('Flusso ottimo sugli archi:')[1].matchAll(/^\s*(\d+)\s*,\s*(\d+)\s*,/gm)].map((m) => `${m[1]}->${m[2]}`);
    const nodes = [...new Set(arcs.flatMap((a) => a.split('->')))].sort();
    const cut = report.match(/MIN-CUT =([\d ]+)/)[1].trim().split(/\s+/);
    const iterations = Number(report.match(/archi inversi =\s*(\d+)/)[1]);
    const svg = await p.evaluate(() => {
      const root = document.querySelector('#picture svg');
      const box = (g) => {
        const b = g.getBBox();
        return [b.x, b.y, b.x + b.width, b.y + b.height];
      };
      return {
        nodes: [...root.querySelectorAll('g.node')].map((g) => ({ name: g.querySelector('title').textContent, box: box(g) })),
        edges: [...root.querySelectorAll('g.edge > title')].map((t) => t.textContent),
        clusters: [...root.querySelectorAll('g.cluster')].map((g) => box(g)),
      };
    });
    expect(JSON.stringify(svg.nodes.map((x) => x.name).sort()) === JSON.stringify(nodes), 'the picture\'s nodes',
      `${svg.nodes.map((x) => x.name)} against ${nodes}`);
    for (const a of arcs) expect(svg.edges.includes(a), `the picture has the arc ${a}`);
    expect(svg.clusters.length === 2, 'the picture shows the cut\'s two sides', `${svg.clusters.length} clusters`);
    const inside = (b, c) => b[0] >= c[0] && b[1] >= c[1] && b[2] <= c[2] && b[3] <= c[3];
    for (const node of svg.nodes) {
      const side = cut.includes(node.name) ? 0 : 1;
      const holder = svg.clusters.findIndex((c) => inside(node.box, c));
      const source_side = svg.clusters.findIndex((c) => inside(svg.nodes.find((x) => x.name === cut[0]).box, c));
      expect(holder >= 0 && (holder === source_side) === (side === 0), `node ${node.name} on its side of the cut`);
    }
    // Graphviz's own dot draws the native file with the same texts.
    const peer = execFileSync('dot', ['-Tsvg'], { input: n.files['flowcut.dot'] }).toString('utf8');
    const peer_texts = await p.evaluate((svg_text) => {
      const doc = new DOMParser().parseFromString(svg_text, 'image/svg+xml');
      return [...doc.querySelectorAll('text')].map((t) => t.textContent);
    }, peer);
    const page_texts = await p.evaluate(() => [...document.querySelectorAll('#picture svg text')].map((t) => t.textContent));
    compare_lines('the picture\'s texts (against dot -Tsvg)', peer_texts, page_texts);
    const frames = await p.evaluate(() => window.lpsPage.frames.length);
    expect(frames === iterations, 'one frame per iteration', `${frames} frames, ${iterations} iterations`);
    for (let k = 1; k <= iterations; k++) {
      const shown = await p.textContent('#frame-number');
      expect(shown === `iteration ${k} of ${iterations}`, 'the stepper\'s number', shown);
      await p.waitForFunction((k) => document.querySelector('#frame svg')?.textContent.includes(`iterazione n. ${k}`), k);
      expect(await p.isDisabled('#frame-previous') === (k === 1), 'Previous only after the first');
      expect(await p.isDisabled('#frame-next') === (k === iterations), 'Next up to the last');
      if (k < iterations) await p.click('#frame-next');
    }
  },

  // tabsolve with --html: the document panel holds the native document and
  // shows each tableau the terminal printed.
  async tabsolve_html(browser) {
    const input = readFileSync(example('tabsolve-gomory.txt'));
    const p = await open_page(browser);
    await p.click('[data-example="tabsolve-gomory.txt"]');
    await exit_status(p);
    const n = native_run('tabsolve', ['--lang', 'en', '--html', 'tabsolve.html'], input);
    const srcdoc = await p.getAttribute('#document', 'srcdoc');
    expect(srcdoc === n.files['tabsolve.html'].toString('utf8'), 'the document is the native one');
    const frame = p.frameLocator('#document');
    const tableaux = await frame.locator('table.tableau').count();
    const printed = (n.stdout.toString('latin1').match(/^-z\|/gm) || []).length;
    expect(tableaux === printed && printed > 0, 'the document shows every tableau', `${tableaux} shown, ${printed} printed`);
    expect(await frame.locator('table.tableau').first().isVisible(), 'the first tableau is visible');
  },

  // modconv on a model typed into the editor: the MPS file shown is the
  // native one.
  async modconv_typed(browser) {
    const model = '$ TYPED MODEL\n$VARIABLES\nA, B\n$EQUATIONS\nCOST.. 2 A + 3 B =N=\nCAP.. A + B =L= 4\n$END\n';
    const p = await open_page(browser);
    await p.click('#tab-modconv');
    await p.fill('#model', '');
    await p.click('#model');
    await p.keyboard.type(model);
    await p.click('#run');
    const status = await exit_status(p);
    const n = native_run('modconv', ['--lang', 'en', 'model.txt', 'model.mps'], Buffer.alloc(0), { 'model.txt': Buffer.from(model) });
    expect(status === `exit status ${n.status}`, 'the exit status', status);
    expect(n.files['model.mps'] && (await p.textContent('#mps')) === n.files['model.mps'].toString('latin1'),
      'the MPS shown is the native file');
    compare_lines('the terminal', await lines_of_bytes(p, n.stdout), await screen_lines(p));
  },

  // A run that prints megabytes (phase I at 50 rows, the longest of the
  // bench inputs): every byte reaches the terminal, the last line is the
  // native one.
  async long_output(browser) {
    const dir = mkdtempSync(join(tmpdir(), 'page-bench-'));
    execFileSync(join(opt.native, 'bench', 'bench_gen_inputs'), [dir]);
    const input = readFileSync(join(dir, 'tabsolve-feasible-50.txt'));
    rmSync(dir, { recursive: true });
    const n = native_run('tabsolve', ['--lang', 'en'], input);
    const p = await open_page(browser);
    await p.uncheck('#tabsolve-html');
    await p.evaluate((text) => {
      document.querySelector('#answers-box').open = true;
      document.querySelector('#answers').value = text;
    }, input.toString('latin1'));
    await p.click('#run-answers');
    const status = await exit_status(p);
    expect(status === `exit status ${n.status}`, 'the exit status', status);
    const shown = await p.evaluate(() => window.lpsPage.log.reduce((sum, b) => sum + b.length, 0));
    expect(shown === n.stdout.length, 'every byte reaches the terminal', `${shown} of ${n.stdout.length}`);
    await p.evaluate(() => new Promise((resolve) => window.lpsPage.term.write('', resolve)));
    const lines = await screen_lines(p);
    const last = n.stdout.toString('latin1').trimEnd().split('\r\n').pop();
    expect(lines[lines.length - 1] === last, 'the last line is the native one', `${lines[lines.length - 1]} against ${last}`);
  },

  // The run's language: preselected to the page's, in the command line
  // only as --lang en (Italian is the programs' default), changed by the
  // choice at once; each program's English run shows what the native one
  // shows with --lang en and writes the same files.
  async language(browser) {
    const commands = {
      en: {
        modconv: 'modconv --lang en model.txt model.mps',
        tabsolve: 'tabsolve --lang en --html tabsolve.html',
        flowcut: 'flowcut --lang en --picture flowcut.dot --frames frames',
      },
      it: {
        modconv: 'modconv model.txt model.mps',
        tabsolve: 'tabsolve --html tabsolve.html',
        flowcut: 'flowcut --picture flowcut.dot --frames frames',
      },
    };
    const command_lines = async (p, lang) => {
      for (const [program, command] of Object.entries(commands[lang])) {
        await p.click(`#tab-${program}`);
        const shown = await p.textContent('#command');
        expect(shown === command, `the command line of ${program} in ${lang}`, `${shown} against ${command}`);
      }
    };
    for (const [locale, lang, other] of [['en-US', 'en', 'it'], ['it-IT', 'it', 'en']]) {
      const p = await open_page(browser, { locale });
      const chosen = await p.inputValue('#lang');
      expect(chosen === lang, `the run's language preselected on a ${locale} page`, chosen);
      await command_lines(p, lang);
      await p.selectOption('#lang', other);
      await command_lines(p, other);
    }
    // modconv's converted model reads the same in both languages: its
    // warning of a variable without a coefficient does not.
    const unused = '$ UNUSED C\n$VARIABLES\nA, B, C\n$EQUATIONS\nCOST.. 2 A + 3 B =N=\nCAP.. A + B =L= 4\n$END\n';
    const runs = [
      { program: 'tabsolve', example: 'tabsolve-gomory.txt', args: ['--html', 'tabsolve.html'] },
      { program: 'flowcut', example: 'flowcut-backward.txt', args: ['--picture', 'flowcut.dot', '--frames', 'frames'] },
      { program: 'modconv', model: unused, args: ['model.txt', 'model.mps'] },
    ];
    const p = await open_page(browser, { locale: 'en-US' });
    for (const r of runs) {
      await p.click(`#tab-${r.program}`);
      let n;
      if (r.model) {
        await p.fill('#model', r.model);
        await p.click('#run');
        n = native_run(r.program, ['--lang', 'en', ...r.args], Buffer.alloc(0), { 'model.txt': Buffer.from(r.model) });
      } else {
        await p.click(`[data-example="${r.example}"]`);
        n = native_run(r.program, ['--lang', 'en', ...r.args], readFileSync(example(r.example)));
      }
      const status = await exit_status(p);
      expect(status === `exit status ${n.status}`, `the exit status of ${r.program}`, status);
      compare_lines(`the terminal of ${r.program}`, await lines_of_bytes(p, n.stdout), await screen_lines(p));
      same_files(r.program, await page_files(p), n.files);
    }
  },

  // Stop, and Ctrl-C in the terminal, end a run that waits for input; what
  // is typed after that goes nowhere.
  async stop(browser) {
    const p = await open_page(browser);
    for (const how of ['button', 'ctrl-c']) {
      await p.click('#run');
      await p.waitForSelector('#terminal[data-state="waiting"]');
      if (how === 'button') await p.click('#stop');
      else await p.keyboard.press('Control+C');
      expect((await p.getAttribute('#status', 'data-state')) === 'stopped', `the run is stopped (${how})`);
      expect(await p.isDisabled('#stop'), `Stop is off once the run is stopped (${how})`);
      const before = await screen_lines(p);
      await p.click('#terminal');
      await p.keyboard.type('5');
      await p.keyboard.press('Enter');
      expect(JSON.stringify(await screen_lines(p)) === JSON.stringify(before), `nothing more in the terminal (${how})`);
    }
  },
};

const screenshots = [
  { name: 'web-tabsolve', run: async (p) => { await p.click('[data-example="production.txt"]'); await exit_status(p); } },
  { name: 'web-flowcut', run: async (p) => { await p.click('#tab-flowcut'); await p.click('[data-example="flowcut-backward.txt"]'); await exit_status(p); await p.waitForSelector('#frame svg'); } },
  { name: 'web-modconv', run: async (p) => { await p.click('#tab-modconv'); await p.click('[data-example="example.lp"]'); await exit_status(p); } },
  { name: 'web-phone-dark-it', options: { viewport: { width: 390, height: 844 }, colorScheme: 'dark', locale: 'it-IT' },
    run: async (p) => { await p.click('[data-example="production.txt"]'); await exit_status(p); } },
];

// The screenshots of docs/ are what the page shows now: each is taken
// again and compared pixel by pixel (a few pixels may differ where fonts
// are smoothed); --update writes them.
checks.screenshots = async (browser) => {
  for (const s of screenshots) {
    const p = await open_page(browser, s.options);
    await s.run(p);
    // The whole page in one viewport (a full-page screenshot leaves the
    // document's frame blank below the first screen).
    const width = p.viewportSize().width;
    await p.setViewportSize({ width, height: await p.evaluate(() => document.documentElement.scrollHeight) });
    await p.waitForTimeout(300);
    const shot = await p.screenshot();
    const file = join(opt.docs, `${s.name}.png`);
    if (opt.update) {
      mkdirSync(opt.docs, { recursive: true });
      writeFileSync(file, shot);
      console.log(`wrote ${file}`);
      continue;
    }
    if (!existsSync(file)) {
      expect(false, `${file} is missing (run with --update)`);
      continue;
    }
    const diff = await p.evaluate(async ([a, b]) => {
      const load = (data) =>
        new Promise((resolve) => {
          const img = new Image();
          img.onload = () => resolve(img);
          img.src = `data:image/png;base64,${data}`;
        });
      const [x, y] = await Promise.all([load(a), load(b)]);
      if (x.width !== y.width || x.height !== y.height) return { size: `${x.width}x${x.height} against ${y.width}x${y.height}` };
      const pixels = (img) => {
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return g.getImageData(0, 0, img.width, img.height).data;
      };
      const [px, py] = [pixels(x), pixels(y)];
      let differing = 0;
      for (let i = 0; i < px.length; i += 4) {
        if (Math.abs(px[i] - py[i]) + Math.abs(px[i + 1] - py[i + 1]) + Math.abs(px[i + 2] - py[i + 2]) > 48) differing++;
      }
      return { share: differing / (px.length / 4) };
    }, [readFileSync(file).toString('base64'), shot.toString('base64')]);
    expect(diff.share !== undefined && diff.share < 0.002, `${file} is what the page shows now (run with --update)`,
      diff.size || `${(diff.share * 100).toFixed(2)} % of the pixels differ`);
  }
};

if (!checks[check]) {
  console.log(`usage: node page.test.mjs {${Object.keys(checks).join('|')}} --page INDEX --native DIR --examples DIR --docs DIR`);
  process.exit(2);
}
// Chromium's own sandbox needs a user namespace, which root does not get.
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
try {
  await checks[check](browser);
} catch (e) {
  expect(false, 'the check ran to its end', e.stack);
} finally {
  await browser.close();
}
console.log(failures ? `${check}: ${failures} failed` : `${check}: ok`);
process.exit(failures ? 1 : 0);
