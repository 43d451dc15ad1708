// The web build in headless Chromium, as a phone shows it: a touch viewport at a pixel ratio of 2,
// the page served on loopback. By touch it plays a new game to its first save (the script's taps,
// in the game's units, at the script's times counted in the game's frames), reloads the page,
// continues the saved game from the main menu and checks its day and hour.
//   QUARNEL_SITE: the built site (build/web/site); QUARNEL_SHOTS: where screenshots go;
//   QUARNEL_CHROMIUM: the browser (else chromium on PATH).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { decodePng, colourCount } = require('./png.js');

const site = path.resolve(process.env.QUARNEL_SITE || 'build/web/site');
const shots = path.resolve(process.env.QUARNEL_SHOTS || 'build/web/shots');
const script = path.join(__dirname, 'new_game_script.txt');
const dataFile = '/documents/vlst_quarnel_Data.txt';
// The game lays its scenes out on the whole screen; at the design space's shape (2:3) they stand
// where the script, written on a 320 x 480 headless run, taps them.
const viewport = { width: 360, height: 540 };
const design = { width: 320, height: 480 };
const frameMs = 1000 / 30;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function chromiumPath() {
  if (process.env.QUARNEL_CHROMIUM) return process.env.QUARNEL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set QUARNEL_CHROMIUM)');
}

function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A point of the game's design space in the page's CSS pixels: the page letterboxes it, centred.
function toPage(x, y) {
  const scale = Math.min(viewport.width / design.width, viewport.height / design.height);
  return { x: x * scale + (viewport.width - design.width * scale) / 2, y: y * scale + (viewport.height - design.height * scale) / 2 };
}

// The top bar (clock, days, money) as the page shows it.
function topBarClip() {
  const from = toPage(0, 0), to = toPage(design.width, 105);
  return { x: from.x, y: from.y, width: to.x - from.x, height: to.y - from.y };
}

function differingShare(a, b) {
  let differ = 0;
  for (let i = 0; i < a.rgba.length; i += 4) if (a.rgba.readUInt32BE(i) !== b.rgba.readUInt32BE(i)) differ++;
  return differ / (a.rgba.length / 4);
}

function statistics(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { frames: sorted.length, median: at(0.5), p95: at(0.95), max: sorted[sorted.length - 1] };
}

// Drives the page by the game's script steps; its clock is the game's frames.
class Player {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.frame = 0;
  }
  async start() {
    await this.page.waitForFunction(() => window.quarnelPage.frames > 0, null, { timeout: 120000 });
    this.frame = await this.page.evaluate(() => window.quarnelPage.frames);
  }
  async frames(count) {
    this.frame += count;
    await this.page.waitForFunction((n) => window.quarnelPage.frames >= n, this.frame, { timeout: 60000, polling: 10 });
  }
  // As the script's tap: the press in one frame, the release in the next.
  async tap(x, y) {
    const point = toPage(x, y);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await this.frames(1);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await this.frames(1);
  }
  async run(lines, onShot) {
    for (const line of lines) {
      const [step, ...words] = line.trim().split(/\s+/);
      const numbers = words.map(Number);
      if (!step || step.startsWith('#')) continue;
      if (step === 'ms') await this.frames(Math.ceil(numbers[0] / frameMs - 1e-6));
      else if (step === 'frames') await this.frames(numbers[0]);
      else if (step === 'tap') await this.tap(numbers[0], numbers[1]);
      else if (step === 'shot') await onShot(words[0]);
      else throw new Error(`script step not played here: ${line}`);
    }
  }
}

// Chromium on a loopback server of the site; both end with the test.
async function openBrowser(t) {
  const server = await serve(site);
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  t.after(async () => {
    await browser.close();
    server.close();
  });
  return { browser, url: `http://127.0.0.1:${server.address().port}/?seed=1` };
}

const phone = (browser) => browser.newContext({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

test('the web build plays a new game by touch, saves it, and continues it after a reload and in a new tab', { timeout: 900000 }, async (t) => {
  fs.mkdirSync(shots, { recursive: true });
  const { browser, url } = await openBrowser(t);
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  const cdp = await context.newCDPSession(page);
  const player = new Player(page, cdp);

  await page.goto(url);
  await player.start();
  const firstFrameMs = await page.evaluate(() => window.quarnelPage.firstFrameMs);
  const renderer = await page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl');
    const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
    return gl ? gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) : 'no WebGL';
  });

  const pictures = {};
  const yardFrames = [];
  await player.run(fs.readFileSync(script, 'utf8').split('\n'), async (name) => {
    const file = path.join(shots, name);
    await page.screenshot({ path: file });
    pictures[name] = decodePng(fs.readFileSync(file));
    if (name === 'start.png') pictures.startBar = decodePng(await page.screenshot({ clip: topBarClip() }));
    if (name === 'yard.png') yardFrames.push(...(await page.evaluate(() => window.quarnelPage.frameMs.splice(0))));
  });
  const laterFrames = await page.evaluate(() => window.quarnelPage.frameMs.splice(0));
  const yard = statistics(yardFrames);
  const all = statistics([...yardFrames, ...laterFrames]);
  t.diagnostic(`renderer: ${renderer}`);
  t.diagnostic(`first drawn frame ${firstFrameMs.toFixed(0)} ms after the page's start`);
  // Update and draw on the page's thread; the rasteriser (the GPU, here SwiftShader) works beside it.
  t.diagnostic(`frame (update and draw) in the yard and the tour: median ${yard.median.toFixed(2)} ms, ` +
               `p95 ${yard.p95.toFixed(2)} ms, max ${yard.max.toFixed(2)} ms over ${yard.frames} frames`);
  t.diagnostic(`frame over the whole game: median ${all.median.toFixed(2)} ms, p95 ${all.p95.toFixed(2)} ms, ` +
               `max ${all.max.toFixed(2)} ms over ${all.frames} frames`);
  assert.ok(colourCount(pictures['menu.png']) > 50, 'the main menu is drawn');
  assert.ok(colourCount(pictures['roll.png']) > 50, 'the roll panel is drawn');

  // The save reached the browser's storage; the bar shows the saved hour.
  await page.waitForFunction(() => {
    const documents = window.quarnelPage.module.documents;
    return documents.saved > 0 && !documents.busy;
  });
  const saved = JSON.parse(await page.evaluate((file) => window.quarnelPage.module.FS.readFile(file, { encoding: 'utf8' }), dataFile));
  const savedBar = decodePng(await page.screenshot({ clip: topBarClip() }));
  assert.ok(differingShare(savedBar, pictures.startBar) > 0.001, 'the clock moved on since the start');

  await page.reload();
  await player.start();
  const restored = JSON.parse(await page.evaluate((file) => window.quarnelPage.module.FS.readFile(file, { encoding: 'utf8' }), dataFile));
  assert.deepStrictEqual([restored.myDay, restored.myTime], [saved.myDay, saved.myTime]);
  // The main menu's load-game sign, held by the guard in the middle.
  await player.run(['ms 3000', 'tap 140 340', 'ms 3000']);
  await page.screenshot({ path: path.join(shots, 'continued.png') });
  const continuedBar = decodePng(await page.screenshot({ clip: topBarClip() }));
  assert.ok(differingShare(continuedBar, savedBar) < 0.01, 'the continued game shows the saved day and hour');

  // A closed tab: the save is there in a new one.
  await page.close();
  const again = await context.newPage();
  await again.goto(url);
  await new Player(again, await context.newCDPSession(again)).start();
  const reopened = JSON.parse(await again.evaluate((file) => window.quarnelPage.module.FS.readFile(file, { encoding: 'utf8' }), dataFile));
  assert.deepStrictEqual([reopened.myDay, reopened.myTime], [saved.myDay, saved.myTime]);
  assert.deepStrictEqual(errors, []);

  assert.ok(yard.median < 16, `a yard frame takes ${yard.median.toFixed(2)} ms`);
});

test('the phone\'s back button, Escape and Backspace are the game\'s back key', { timeout: 300000 }, async (t) => {
  const { browser, url } = await openBrowser(t);
  // The first launch's language chooser, above the walking guards: the back key closes it.
  const from = toPage(70, 100), to = toPage(250, 240);
  const chooser = { x: from.x, y: from.y, width: to.x - from.x, height: to.y - from.y };
  const backs = { 'history back': (page) => page.evaluate(() => history.back()), Escape: (page) => page.keyboard.press('Escape'),
                  Backspace: (page) => page.keyboard.press('Backspace') };
  for (const [name, back] of Object.entries(backs)) {
    const page = await (await phone(browser)).newPage();
    const player = new Player(page, null);
    await page.goto(url);
    await player.start();
    await player.frames(90);
    const open = decodePng(await page.screenshot({ clip: chooser }));
    await player.frames(15);
    const still = decodePng(await page.screenshot({ clip: chooser }));
    await back(page);
    await player.frames(45);
    const closed = decodePng(await page.screenshot({ clip: chooser }));
    assert.ok(differingShare(open, still) < 0.01, `${name}: the chooser stays without a back`);
    assert.ok(differingShare(open, closed) > 0.5, `${name} closes the chooser`);
    await page.context().close();
  }
});

test('storage that the browser refuses or that is full is told to the player', { timeout: 300000 }, async (t) => {
  const { browser, url } = await openBrowser(t);
  // The first launch writes the language file at once.
  const cases = [
    { name: 'refused', breakStorage: () => Object.defineProperty(window, 'indexedDB', { value: undefined }),
      notice: /keeps no storage/, log: /storage: cannot flush the directory after writing vlst_quarnel_lan\.txt/ },
    { name: 'full', breakStorage: () => {
        IDBObjectStore.prototype.put = () => { throw new DOMException('no room', 'QuotaExceededError'); };
      }, notice: /could not be saved/, log: null },
  ];
  for (const { name, breakStorage, notice, log } of cases) {
    const context = await phone(browser);
    await context.addInitScript(breakStorage);
    const page = await context.newPage();
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(url + '&verbose');
    await new Player(page, null).start();
    await page.waitForFunction(() => document.getElementById('notice').style.display === 'block', null, { timeout: 30000 });
    assert.match(await page.textContent('#notice'), notice, name);
    if (log) assert.ok(lines.some((line) => log.test(line)), `${name}: the write is told as failed`);
    await context.close();
  }
});

test('the game pauses while its tab is hidden', { timeout: 300000 }, async (t) => {
  const { browser, url } = await openBrowser(t);
  const page = await (await phone(browser)).newPage();
  const player = new Player(page, null);
  await page.goto(url);
  await player.start();
  await player.frames(30);
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const frames = () => page.evaluate(() => window.quarnelPage.frames);
  await setHidden(true);
  const hiddenAt = await frames();
  await page.waitForTimeout(1500);
  assert.ok((await frames()) - hiddenAt <= 1, 'no frame runs while hidden');
  await setHidden(false);
  await page.waitForTimeout(1500);
  assert.ok((await frames()) - hiddenAt >= 10, 'the frames go on when shown again');
});
