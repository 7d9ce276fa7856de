// Measures the browser edition as it is served, in Chromium, on a saved game mid-battle, for the benchmarks:
//   node figures.mjs SITE SETTINGS_FILE [LOADS]
// It prints one JSON object: for each screen, the medians of several loads of the page, and what was downloaded.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from '../../tools/serve.mjs';
import { launchChromium, resumeAt, savedGame, SCREENS, watchWebGl } from './page-watch.mjs';

const [site, settingsFile, loadsText = '5'] = process.argv.slice(2);
const LOADS = Number(loadsText);
// From the page's first frame: the title, the game scene's load and the battle's first waves.
const SETTLING_MS = 12_000;
const MEASURED_MS = 6_000;
const firstPart = fs.readFileSync(path.join(site, 'ravelnor.pack'));
const LATER_PARTS = Object.values(JSON.parse(firstPart.subarray(8, 8 + firstPart.readUInt32LE(4))).parts ?? {}).map(({ file }) => file);
// The later parts of the pack come while the game plays; the total waits this long at most for the last of them.
const PARTS_PATIENCE_MS = 120_000;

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

const save = savedGame(settingsFile);
const browser = await launchChromium();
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
