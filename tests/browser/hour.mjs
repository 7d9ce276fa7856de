// Follows the textures that the browser edition holds over a long stretch of late play, in Chromium as served:
//   node hour.mjs SITE SETTINGS_FILE [MINUTES] [SCREEN]
// SETTINGS_FILE is a saved game's settings.json, such as the late game that `play/saves/late.play` makes for the browser
// edition. SCREEN is desktop (1280x720, the default) or phone (360x740 x3 touch). Each minute it prints one line of
// JSON: the bytes and the count of live textures, the most bytes held at once in that minute, the pictures uploaded and
// uploaded again so far (count and bytes), the frames drawn so far and the world being played; at the end, a summary
// of the whole run and of the part after its first ten minutes. The play stays in the saved game's world.
import { serve } from '../../tools/serve.mjs';
import { launchChromium, resumeAt, savedGame, SCREENS, watchWebGl } from './page-watch.mjs';

const [site, settingsFile, minutesText = '60', screen = 'desktop'] = process.argv.slice(2);
const MINUTES = Number(minutesText);
if (!SCREENS[screen]) throw new Error(`no screen "${screen}": ${Object.keys(SCREENS).join(' or ')}`);
if (!(MINUTES > 0)) throw new Error(`not a number of minutes: "${minutesText}"`);
const SETTLED_MINUTES = 10;

/** The world being played and its level, from the saved game that the page keeps writing. */
function worldPlayed() {
  try {
    const parts = JSON.parse(JSON.parse(localStorage.getItem('ravelnor.settings')).__pm_gameData).d.map((part) => JSON.parse(part));
    const world = parts.find((part) => part._k === 'worldManager')[0];
    let level = '';
    JSON.stringify(parts, (key, value) => {
      if (value?.['@'] === world && typeof value[0] === 'number') level = value[0];
      return value;
    });
    return `${world} ${level}`.trim();
  } catch {
    return null;
  }
}

const browser = await launchChromium();
const served = await serve(site, 0);
const samples = [];
try {
  const context = await browser.newContext(SCREENS[screen]);
  const page = await context.newPage();
  await page.addInitScript(resumeAt, savedGame(settingsFile));
  await page.addInitScript(watchWebGl);
  await page.goto(served.address + 'index.html');
  await page.waitForSelector('#download', { state: 'hidden', timeout: 120_000 });
  // A busy machine answers slowly, so the minutes are read from the clock rather than counted.
  const began = Date.now();
  const minutes = () => (Date.now() - began) / 60_000;
  for (let next = 1; next <= MINUTES; next++) {
    await new Promise((resolve) => setTimeout(resolve, Math.max(0, (next - minutes()) * 60_000)));
    const held = await page.evaluate(() => window.webGlHeld());
    const frames = await page.evaluate(() => window.webGlSeen.frames);
    const minute = Math.round(minutes() * 10) / 10;
    const { bytes, count, mostLately, uploads, uploadedBytes, reuploads, reuploadedBytes } = held;
    const sample = { minute, bytes, count, mostLately, uploads, uploadedBytes, reuploads, reuploadedBytes, frames, world: await page.evaluate(worldPlayed) };
    samples.push(sample);
    console.log(JSON.stringify(sample));
  }
  await context.close();
} finally {
  await browser.close();
  served.server.close();
}
const most = (list, key) => Math.max(...list.map((sample) => sample[key]));
const megabytes = (bytes) => Math.round(bytes / 1e5) / 10;
const settled = samples.filter(({ minute }) => minute > SETTLED_MINUTES);
console.log(JSON.stringify({
  screen,
  minutes: samples.length,
  mostBytes: most(samples, 'mostLately'),
  mostCount: most(samples, 'count'),
  uploads: samples.at(-1).uploads,
  uploadedMB: megabytes(samples.at(-1).uploadedBytes),
  reuploads: samples.at(-1).reuploads,
  reuploadedMB: megabytes(samples.at(-1).reuploadedBytes),
  afterTenMinutes: settled.length ? { leastBytes: Math.min(...settled.map(({ bytes }) => bytes)), mostBytes: most(settled, 'mostLately'), mostCount: most(settled, 'count') } : null,
  worlds: [...new Set(samples.map(({ world }) => world))],
}));
