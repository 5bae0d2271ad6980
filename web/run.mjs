// Runs one of the suite's programs, compiled to WebAssembly, as a process:
//   node run.mjs PROGRAM ARGS < in
// with the process's standard streams, files, arguments and exit status.
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const programs = ['modconv', 'tabsolve', 'flowcut'];
const program = process.argv[2];
if (!programs.includes(program)) {
  process.stderr.write(`usage: node run.mjs {${programs.join('|')}} ARGS\n`);
  process.exit(2);
}
// The program takes its arguments from process.argv after the script's name.
const path = join(here, 'node', `${program}.js`);
process.argv = [process.argv[0], path, ...process.argv.slice(3)];
createRequire(import.meta.url)(path);
