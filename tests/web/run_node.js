// Runs the web build's game in node, headless, on a script of the game's own format:
//   node run_node.js SITE_DIR SCRIPT OUT_DIR [game options...]
// The game runs in the folder /out of its file system, where relative paths (its shots, a
// documents folder) land; when it ends, /out is copied to OUT_DIR. Its output is printed.
'use strict';
const fs = require('fs');
const path = require('path');

const [site, script, outDir, ...options] = process.argv.slice(2);
if (!site || !script || !outDir) {
  console.error('usage: node run_node.js SITE_DIR SCRIPT OUT_DIR [game options...]');
  process.exit(2);
}

function copyOut(FS, from, to) {
  fs.mkdirSync(to, { recursive: true });
  for (const name of FS.readdir(from)) {
    if (name === '.' || name === '..') continue;
    const source = from + '/' + name;
    if (FS.isDir(FS.stat(source).mode)) copyOut(FS, source, path.join(to, name));
    else fs.writeFileSync(path.join(to, name), FS.readFile(source));
  }
}

// Without fetch the module reads its .wasm from the disk (node's fetch takes no file paths).
delete globalThis.fetch;
const createQuarnel = require(path.resolve(site, 'quarnel.js'));
let game = null;
const finish = (code) => {
  if (game) copyOut(game.FS, '/out', outDir);
  process.exitCode = code;
};
createQuarnel({
  locateFile: (file) => path.resolve(site, file),
  arguments: ['--headless', '--script', '/script.txt', ...options],
  preRun: [
    (module) => {
      game = module;
      module.FS.writeFile('/script.txt', fs.readFileSync(script));
      module.FS.mkdir('/out');
      module.FS.chdir('/out');
    },
  ],
  print: (text) => process.stdout.write(text + '\n'),
  printErr: (text) => process.stderr.write(text + '\n'),
  onExit: finish,
}).catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
