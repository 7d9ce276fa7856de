// Measures the browser edition as it is served, in Chromium, on a saved game mid-battle, for the benchmarks:
//   node figures.mjs SITE SETTINGS_FILE [LOADS]
// It prints one JSON object: for each screen, the medians of several loads of the page, and what was downloaded.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/serve.mjs';

const [site, settingsFile, loadsText = '5'] = process.argv.slice(2);
const LOADS = Number(loadsText);
const firstPart = fs.readFileSync(path.join(site, 'ravelnor.pack'));
const LATER_PARTS = Object.values(JSON.parse(firstPart.subarray(8, 8 + firstPart.readUInt32LE(4))).parts ?? {}).map(({ file }) => file);
const SCREENS = {
  desktop: { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false },
  phone: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};
// From the page's first frame: the title, the game scene's load and the battle's first waves.
const SETTLING_MS = 12_000;
const MEASURED_MS = 6_000;
// The later parts of the pack come while the game plays; the total waits this long at most for the last of them.
const PARTS_PATIENCE_MS = 120_000;
const FLAGS = ['--enable-unsafe-swiftshader', '--disable-quic', '--disable-background-networking', '--autoplay-policy=document-user-activation-required'];

/** The game's own clock starts where the saved game was left, as the native benchmarks' does. */
function resumeAt({ settings, resumeTime }) {
  localStorage.setItem('ravelnor.settings', settings);
  const offset = Date.now() - Date.parse(resumeTime);
  const now = Date.now.bind(Date);
  Date.now = () => now() - offset;
  // A hidden tab has no animation frames: those asked for wait until it shows again.
  const askFrame = window.requestAnimationFrame.bind(window);
  const waiting = [];
  window.requestAnimationFrame = (callback) => (window.tabHidden ? waiting.push(callback) : askFrame(callback));
  window.setTabHidden = (hidden) => {
    window.tabHidden = hidden;
    for (const property of ['hidden', 'visibilityState'])
      Object.defineProperty(document, property, { configurable: true, value: property === 'hidden' ? hidden : hidden ? 'hidden' : 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
    if (!hidden) waiting.splice(0).forEach(askFrame);
  };
  window.framesShown = 0;
  const count = () => {
    window.framesShown++;
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
}

/** Counts what the game asks of WebGL: clears, quads and their area, and the textures it holds. */
function watchWebGl() {
  const gl = WebGLRenderingContext.prototype;
  const seen = (window.webGlSeen = { clears: 0, frames: 0, quads: 0, area: 0, textures: new Map(), mostBytes: 0 });
  const bound = new WeakMap(); // a context's bound texture, per unit
  let unit = 0;
  let screenArea = 1;
  let vertices = null;
  let stride = 44;
  const wrap = (name, before) => {
    const original = gl[name];
    gl[name] = function (...args) {
      before.call(this, ...args);
      return original.apply(this, args);
    };
  };
  wrap('clear', () => seen.clears++);
  wrap('activeTexture', (which) => (unit = which));
  wrap('bindTexture', function (target, texture) {
    if (!bound.has(this)) bound.set(this, {});
    bound.get(this)[unit] = texture;
  });
  wrap('uniform2f', (location, x, y) => {
    if (x > 0 && y > 0 && x < 1 && y < 1) screenArea = 4 / (x * y);
  });
  wrap('vertexAttribPointer', (index, size, type, normalised, step) => step && (stride = step));
  wrap('bufferData', (target, data) => {
    if (target !== 0x8892 || !ArrayBuffer.isView(data)) return; // ARRAY_BUFFER
    seen.frames++;
    vertices = new DataView(data.buffer, data.byteOffset, data.byteLength);
    const corners = data.byteLength / stride;
    for (let quad = 0; quad + 4 <= corners; quad += 4) {
      const corner = (i) => [vertices.getFloat32((quad + i) * stride, true), vertices.getFloat32((quad + i) * stride + 4, true)];
      const [a, b, c, d] = [0, 1, 2, 3].map(corner);
      const twice = (a[0] * b[1] - b[0] * a[1]) + (b[0] * c[1] - c[0] * b[1]) + (c[0] * d[1] - d[0] * c[1]) + (d[0] * a[1] - a[0] * d[1]);
      seen.area += Math.abs(twice) / 2 / screenArea;
      seen.quads++;
    }
  });
  const held = () => [...seen.textures.values()].reduce((sum, bytes) => sum + bytes, 0);
  wrap('texImage2D', function (target, level, format, width, height) {
    const texture = bound.get(this)?.[unit];
    if (texture && typeof width === 'number') {
      seen.textures.set(texture, width * height * 4);
      seen.mostBytes = Math.max(seen.mostBytes, held());
    }
  });
  wrap('deleteTexture', (texture) => seen.textures.delete(texture));
  window.webGlHeld = () => ({ bytes: held(), count: seen.textures.size, mostBytes: seen.mostBytes });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function metrics(device) {
  const { metrics } = await device.send('Performance.getMetrics');
  return Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
}

/** Script and main thread time in milliseconds a second, and frames a second, over a while. */
async function costOver(page, device, ms) {
  const before = await metrics(device);
  const framesBefore = await page.evaluate(() => window.framesShown);
  const began = Date.now();
  await sleep(ms);
  const after = await metrics(device);
  const frames = (await page.evaluate(() => window.framesShown)) - framesBefore;
  const seconds = (Date.now() - began) / 1000;
  return {
    script: (1000 * (after.ScriptDuration - before.ScriptDuration)) / seconds,
    busy: (1000 * (after.TaskDuration - before.TaskDuration)) / seconds,
    fps: frames / seconds,
  };
}

async function load(browser, screen, save, { watch = false, hide = false } = {}) {
  const context = await browser.newContext(SCREENS[screen]);
  const page = await context.newPage();
  const started = Date.now();
  const downloads = [];
  page.on('requestfinished', async (request) => {
    const begun = Date.now();
    const body = await (await request.response())?.body().catch(() => null);
    if (body) downloads.push({ file: new URL(request.url()).pathname, begun, gzipped: zlib.gzipSync(body, { level: 9 }).length });
  });
  await page.addInitScript(resumeAt, save);
  if (watch) await page.addInitScript(watchWebGl);
  const device = await context.newCDPSession(page);
  await device.send('Performance.enable');
  await page.goto(served.address + 'index.html');
  await page.waitForSelector('#download', { state: 'hidden', timeout: 120_000 });
  const shown = Date.now();
  await sleep(SETTLING_MS);
  const figures = { ...(await costOver(page, device, MEASURED_MS)) };
  if (watch) {
    const before = await page.evaluate(() => ({ ...window.webGlSeen, textures: undefined }));
    await sleep(MEASURED_MS);
    const after = await page.evaluate(() => ({ ...window.webGlSeen, textures: undefined, ...window.webGlHeld() }));
    const frames = after.frames - before.frames;
    Object.assign(figures, {
      quads: (after.quads - before.quads) / frames,
      screensOfQuads: (after.area - before.area) / frames,
      clears: (after.clears - before.clears) / frames,
      textureBytes: after.bytes,
      mostTextureBytes: after.mostBytes,
      textures: after.count,
    });
  }
  if (hide) {
    // Headless Chromium shows every tab, so the page is told that it is hidden and gets no frames, as in a browser
    // whose player went to another tab.
    await page.evaluate(() => window.setTabHidden(true));
    await sleep(1000);
    const hidden = await costOver(page, device, MEASURED_MS);
    Object.assign(figures, { hiddenScript: hidden.script, hiddenBusy: hidden.busy, hiddenFps: hidden.fps });
  }
  figures.startMs = shown - started;
  // The page marks when the game has set its first battle and asks for the parts of the pack that nothing waits for.
  const battleSet = await page.evaluate(() => {
    const [mark] = performance.getEntriesByName('ravelnor: the first battle is set');
    return mark && performance.timeOrigin + mark.startTime;
  });
  figures.beforeFirstFrame = downloads.filter((file) => file.begun <= (battleSet ?? shown)).reduce((sum, file) => sum + file.gzipped, 0);
  const deadline = Date.now() + PARTS_PATIENCE_MS;
  const hasAll = () => LATER_PARTS.every((part) => downloads.some(({ file }) => path.basename(file) === part));
  while (!hasAll() && Date.now() < deadline) await sleep(500);
  figures.downloaded = downloads.reduce((sum, file) => sum + file.gzipped, 0);
  figures.partsMissing = LATER_PARTS.filter((part) => !downloads.some(({ file }) => path.basename(file) === part)).length;
  await context.close();
  return figures;
}

const save = { settings: fs.readFileSync(settingsFile, 'utf8'), resumeTime: process.env.RESUME_TIME ?? '2026-03-03T10:16:00Z' };
const onPath = process.env.PATH.split(':').map((folder) => path.join(folder, 'chromium'));
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? onPath.find(fs.existsSync), args: FLAGS });
const served = await serve(site, 0);
const report = {};
try {
  for (const screen of Object.keys(SCREENS)) {
    // Plain loads alone give the times; others count what WebGL is asked, and what a hidden tab costs. Each battle is
    // a new roll of the dice, so each figure is a median.
    const timed = [], watched = [];
    for (let i = 0; i < LOADS; i++) timed.push(await load(browser, screen, save));
    for (let i = 0; i < Math.ceil(LOADS / 2); i++) watched.push(await load(browser, screen, save, { watch: true, hide: true }));
    const medians = (loads) => Object.fromEntries(Object.keys(loads[0]).map((key) => [key, median(loads.map((figures) => figures[key]))]));
    report[screen] = { ...medians(watched), ...medians(timed) };
  }
} finally {
  await browser.close();
  served.server.close();
}
console.log(JSON.stringify(report));
