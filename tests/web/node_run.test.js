// The web build run in node on a script, against the native binary on the same script: the same
// output, the same saved files, and frames that differ only where glyphs are rasterised.
//   QUARNEL_NATIVE: the native binary (build/release/quarnel); QUARNEL_SITE: the built site.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { decodePng, colourCount } = require('./png.js');

const native = path.resolve(process.env.QUARNEL_NATIVE || 'build/release/quarnel');
const site = path.resolve(process.env.QUARNEL_SITE || 'build/web/site');
const script = path.join(__dirname, 'new_game_script.txt');
const options = ['--seed', '1', '--verbose', '--documents', 'documents'];
// The web build's SDL_ttf shapes without HarfBuzz: glyph edges differ, nothing else.
const kMaxDifferingShare = 0.1;

function run(command, args, cwd) {
  const result = spawnSync(command, args, { cwd, encoding: 'utf8', timeout: 300000 });
  assert.strictEqual(result.status, 0, `${command} failed: ${result.stderr}`);
  return result.stdout + result.stderr;
}

test('the web build in node plays a script as the native binary does', () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quarnel-web-'));
  const nativeOut = path.join(work, 'native');
  const webOut = path.join(work, 'web');
  fs.mkdirSync(nativeOut);
  const nativeLog = run(native, ['--headless', '--script', script, ...options], nativeOut);
  const webLog = run(process.execPath, [path.join(__dirname, 'run_node.js'), site, script, webOut, ...options], work);

  // The game's files are at / in the web build, beside the binary in the native one.
  assert.strictEqual(webLog, nativeLog.split(path.dirname(native) + '/').join('/'));

  const documents = fs.readdirSync(path.join(nativeOut, 'documents')).sort();
  assert.ok(documents.includes('vlst_quarnel_Data.txt'), 'the game was saved');
  assert.deepStrictEqual(fs.readdirSync(path.join(webOut, 'documents')).sort(), documents);
  for (const name of documents) {
    assert.strictEqual(fs.readFileSync(path.join(webOut, 'documents', name), 'utf8'),
                       fs.readFileSync(path.join(nativeOut, 'documents', name), 'utf8'), name);
  }

  const shots = fs.readdirSync(nativeOut).filter((name) => name.endsWith('.png'));
  assert.ok(shots.length >= 3);
  for (const name of shots) {
    const a = decodePng(fs.readFileSync(path.join(nativeOut, name)));
    const b = decodePng(fs.readFileSync(path.join(webOut, name)));
    assert.deepStrictEqual([b.width, b.height], [a.width, a.height], name);
    assert.ok(colourCount(b) > 50, `${name} is drawn`);
    let differ = 0;
    for (let i = 0; i < a.rgba.length; i += 4) if (a.rgba.readUInt32BE(i) !== b.rgba.readUInt32BE(i)) differ++;
    assert.ok(differ / (a.width * a.height) < kMaxDifferingShare, `${name}: ${differ} pixels differ`);
  }
  fs.rmSync(work, { recursive: true, force: true });
});
