// Puts the page's folder together:
//   node assemble.mjs SOURCE_DIR PAGE_BUILDS OUT_DIR PROGRAM...
// The folder holds index.html and every file it loads (nothing is fetched
// from elsewhere), the node runner run.mjs with bin/PROGRAM beside it, and
// the runner's programs in node/ (linked there); the page's programs, from
// PAGE_BUILDS, go into programs.js.
import { chmodSync, copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [source, pageBuilds, build, ...programs] = process.argv.slice(2);
const web = join(source, 'web');
const modules = join(web, 'node_modules');

for (const name of readdirSync(join(web, 'page'))) copyFileSync(join(web, 'page', name), join(build, name));
mkdirSync(join(build, 'vendor'), { recursive: true });
const vendor = {
  'xterm.js': '@xterm/xterm/lib/xterm.js',
  'xterm.css': '@xterm/xterm/css/xterm.css',
  'viz-global.js': '@viz-js/viz/dist/viz-global.js',
};
for (const [name, path] of Object.entries(vendor)) copyFileSync(join(modules, path), join(build, 'vendor', name));

// The programs and the worker's code as texts, for workers made from them
// (a page opened from file:// may neither fetch nor start a worker from a file).
const bundle = {
  worker: readFileSync(join(web, 'worker.js'), 'utf8'),
  programs: Object.fromEntries(programs.map((p) => [p, readFileSync(join(pageBuilds, `${p}.js`), 'utf8')])),
  examples: readdirSync(join(source, 'examples'))
    .sort()
    .map((name) => ({ name, text: readFileSync(join(source, 'examples', name), 'latin1') })),
};
writeFileSync(join(build, 'programs.js'), `window.LPS_BUNDLE = ${JSON.stringify(bundle)};\n`);

copyFileSync(join(web, 'run.mjs'), join(build, 'run.mjs'));
mkdirSync(join(build, 'bin'), { recursive: true });
for (const p of programs) {
  const path = join(build, 'bin', p);
  writeFileSync(path, `#!/bin/sh\n# ${p} in WebAssembly under node, as a command.\nexec node "$(dirname "$0")/../run.mjs" ${p} "$@"\n`);
  chmodSync(path, 0o755);
}
