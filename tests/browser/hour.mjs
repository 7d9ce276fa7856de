// Follows the textures that the browser edition holds over a long stretch of late play through every world that a
// player reaches in it, in Chromium as served:
//   node hour.mjs SITE SETTINGS_FILE [MINUTES] [SCREEN]
// SETTINGS_FILE is a saved game's settings.json, such as the late game that `play/saves/late.play` makes for the browser
// edition; its folder is the save. SCREEN is desktop (1280x720, the default) or phone (360x740 x3 touch).
//
// The player goes through the portal hub as anyone would, with the mouse or a finger on the canvas: into each dungeon,
// each raid and the day's challenge dungeon, with five heroes chosen for each, and out again through the hub's exit
// (or home by itself, when the party loses).
// The six raids take turns every two hours of the day and a portal coin comes back about every hour, so between
// visits the player leaves the tab hidden for two hours: it gets no frames while the clock moves on, and the gains of
// the time away are closed when it shows again. Where each press lands, and which world each visit is in, comes from
// a rehearsal of the same play in playtest, on a screen of the same shape and from the same save, which lays out the
// same screens as the page. A visit whose world never shows in the page's saved game fails the run.
//
// Each minute it prints one line of JSON: the bytes and the count of live textures, the most bytes held at once in
// that minute, the pictures uploaded and uploaded again so far (count and bytes), the frames drawn so far, the world
// being played as the saved game has it (written now and then, so it may lag) and the visit under way; at the end, a
// summary of the whole run and of the part after its first ten minutes, the most held in each visit and each world,
// the worlds the saved game showed, and the pictures held at the most.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve } from '../../tools/serve.mjs';
import { builds } from '../support/programs.mjs';
import { launchChromium, resumeAt, SCREENS, watchWebGl } from './page-watch.mjs';

const [site, settingsFile, minutesText = '60', screen = 'desktop'] = process.argv.slice(2);
const MINUTES = Number(minutesText);
if (!SCREENS[screen]) throw new Error(`no screen "${screen}": ${Object.keys(SCREENS).join(' or ')}`);
if (!(MINUTES > 0)) throw new Error(`not a number of minutes: "${minutesText}"`);
const SETTLED_MINUTES = 10;
const PLAYTEST = path.join(process.env.RAVELNOR_BUILD ?? path.join(builds, 'release'), 'playtest');
// The save is played on from this moment, in the rehearsal and in the page alike.
const RESUME_TIME = process.env.RESUME_TIME ?? '2026-03-03T10:17:00Z';
const AWAY_SECONDS = 2 * 3600; // one raid's turn, and time for both portal coins to come back
const SCREEN_MS = 2000; // for a screen or a dialog to come after a press, on a busy machine
const AWAY_MS = 3000; // hidden, and then shown again, before the next press
const SHOTS = process.env.HOUR_SHOTS; // a folder for a screenshot as each visit begins

// What the player presses, in playtest's terms: a visible text in quotes, or an object's path.
const CARDS = 'Portal/Container/Scroll/Cards';
const BUTTONS = 'Portal Info Battle/Container/Buttons';
const CLOSE_GAINS = 'Interface/Dialogs/Offline/Window/Close';
// The hub's lower cards lie below its fold, the more so on a phone held upright: the list is dragged up by its cards,
// onto the hub's title, as far as each card needs.
const drag = (card) => ({ drag: [`${CARDS}/${card}`, 'Portal/Container/Title'] });
const SCROLLS = {
  desktop: { 'Dungeon 1': [], 'Dungeon 2': [], 'Dungeon 3': [], far: [drag('Dungeon 3')] },
  phone: { 'Dungeon 1': [], 'Dungeon 2': [drag('Dungeon 1')], 'Dungeon 3': [drag('Dungeon 1')], far: [drag('Dungeon 1'), drag('Dungeon 3')] },
};
// The list of heroes to choose from shows three rows on a phone held upright: it is dragged up after those.
const LOADOUT = 'Select Loadout/Container';
const chooseHeroes = [
  `${BUTTONS}/Heroes`,
  ...Array(3).fill('"Select"'),
  ...(screen === 'phone' ? [{ drag: [`${LOADOUT}/Scroll/Content/HO3/Name`, `${LOADOUT}/Title`] }] : []),
  ...Array(2).fill('"Select"'),
  '"Done"',
];
const enter = (card, { firstOfItsKind = false } = {}) => [
  'Portal',
  ...(SCROLLS[screen][card] ?? SCROLLS[screen].far),
  `${CARDS}/${card}`,
  ...(firstOfItsKind ? ['"Got It!"'] : []),
  ...chooseHeroes,
  '"Battle"',
];
// While the party is inside, the place's card in the hub is its exit. A party that loses is sent back by itself.
const exitPresses = (presses) => presses.slice(0, presses.findIndex((press) => typeof press === 'string' && press.startsWith(CARDS)) + 1);
const dungeon = (number) => ({ visit: `dungeon ${number}`, presses: enter(`Dungeon ${number}`, { firstOfItsKind: number === 1 }), leaves: true });
const raid = (first = false) => ({ visit: 'raid', presses: enter('Raid', { firstOfItsKind: first }), leaves: true });
const away = { away: AWAY_SECONDS, presses: [CLOSE_GAINS] };

/** The visits of the run, in order, with the tab left hidden between some of them. */
const TOUR = [
  { presses: [CLOSE_GAINS] }, // the gains of the time since the save
  { visit: 'main world', presses: [] },
  dungeon(1),
  raid(true),
  away,
  dungeon(2),
  raid(),
  away,
  dungeon(3),
  raid(),
  away,
  { visit: 'challenge', presses: enter('Challenge', { firstOfItsKind: true }), leaves: true },
  raid(),
  away,
  raid(),
  away,
  raid(),
  { visit: 'main world', presses: [] },
];
const VISITS = TOUR.filter((step) => step.visit).length;
// The page saves the game every couple of minutes, at the end of a battle: a visit lasts long enough for the saved
// game to show its world at least once. A short run ends its tour part way, when its minutes are up.
const SAVE_SHOWS_SECONDS = 150;
const VISIT_SECONDS = Math.max(SAVE_SHOWS_SECONDS, (MINUTES * 60) / VISITS);
const ENTERED_SECONDS = 5; // inside a world, before the rehearsal asks which it is

const playtestTarget = (press) => (press.startsWith('"') ? press : press.replaceAll(' ', '\\ '));

/**
 * The lines of a playtest script that makes the tour, each press after a look at the screen that it lands on, and
 * each visit's world asked for once inside; with what each of the script's state lines is for.
 */
function rehearsal() {
  const lines = ['wait 3'];
  const reads = [];
  const press = (press) => {
    lines.push('state', 'screen');
    reads.push('press');
    if (press.drag) lines.push(`drag ${press.drag.map(playtestTarget).join(' ')}`, 'wait 1');
    else lines.push(`tap ${playtestTarget(press)}`, 'wait 1.5');
  };
  for (const step of TOUR) {
    if (step.away) lines.push(`away ${step.away}`, 'wait 3');
    step.presses.forEach(press);
    if (step.visit) {
      lines.push(`wait ${ENTERED_SECONDS}`, 'state', `wait ${Math.round(VISIT_SECONDS) - ENTERED_SECONDS}`);
      reads.push('visit');
    }
    if (step.leaves) exitPresses(step.presses).forEach(press);
  }
  lines.push('state');
  reads.push('end');
  return { script: lines.join('\n'), reads };
}

/** Where a press lands in one of playtest's listings of the screen, in the page's pixels. */
function placeOf(listing, target, ratio) {
  const shown = [...listing.matchAll(/^(?:label|button|picture) +"((?:[^"\\]|\\.)*)" (Interface\/[^[\n]+?) \[(\d+) (\d+) (\d+) (\d+)\]( [a-z -]+)?$/gm)]
    .filter((line) => !line[7]?.includes('scrolled-away'))
    .map(([, text, name, left, top, across, down]) => ({ text, name, x: (Number(left) + Number(across) / 2) / ratio, y: (Number(top) + Number(down) / 2) / ratio }));
  const found = target.startsWith('"')
    ? shown.find(({ text }) => text === target.slice(1, -1))
    : shown.find(({ name }) => name === target || name.endsWith(`/${target}`));
  if (!found) throw new Error(`the rehearsal shows no ${target} on:\n${listing}`);
  return found;
}

/**
 * The tour played once in playtest on the same save: where each of its presses lands, and the world that each visit
 * is in. Each visit is named by where it goes, a raid by the raid of its turn.
 */
function rehearse(saveFolder) {
  const { deviceScaleFactor: ratio } = SCREENS[screen];
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'ravelnor-hour-'));
  try {
    fs.cpSync(saveFolder, data, { recursive: true });
    const { script, reads } = rehearsal();
    const output = playOn(data, RESUME_TIME, script);
    // Each state line is followed by what comes before the next: for a press, the listing of the screen it lands on.
    const states = [...output.matchAll(/^\{.*\}$/gm)];
    if (states.length !== reads.length) throw new Error(`the rehearsal printed ${states.length} states, not ${reads.length}`);
    const after = (index) => output.slice(states[index].index + states[index][0].length, states[index + 1]?.index);
    const listings = reads.flatMap((read, index) => (read === 'press' ? [after(index)] : []));
    const worlds = reads.flatMap((read, index) => (read === 'visit' ? [JSON.parse(states[index][0]).location] : []));
    const places = [];
    for (const step of TOUR)
      for (const press of [...step.presses, ...(step.leaves ? exitPresses(step.presses) : [])]) {
        const listing = listings[places.length];
        places.push(press.drag ? { drag: press.drag.map((end) => placeOf(listing, end, ratio)) } : placeOf(listing, press, ratio));
      }
    const visits = TOUR.filter((step) => step.visit).map((step, index) => ({ ...step, world: worlds[index], label: step.visit === 'raid' ? `raid ${worlds[index]}` : step.visit }));
    const home = visits[0].world;
    const missed = visits.find(({ visit, world }) => (visit === 'main world') !== (world === home));
    if (missed) throw new Error(`the rehearsal's ${missed.visit} is in ${missed.world}, where the main world is ${home}`);
    // Two hours away move the clock past the raid's turn only while the visits between are short enough.
    const raids = visits.filter(({ visit }) => visit === 'raid').map(({ world }) => world);
    const again = raids.find((world, index) => raids.indexOf(world) !== index);
    if (again) throw new Error(`the raid ${again} comes twice in the tour (${raids.join(', ')}): the visits are too long for its turns`);
    return { places, visits };
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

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

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Presses, drags and hidden stretches on the page, as a player makes them. */
function playerOn(page) {
  const phone = SCREENS[screen].hasTouch;
  const frame = () => page.evaluate(() => new Promise((next) => requestAnimationFrame(() => requestAnimationFrame(next))));
  let finger;
  const touch = async (type, point) => {
    finger ??= await page.context().newCDPSession(page);
    await finger.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [point] : [] });
  };
  const down = (point) => (phone ? touch('touchStart', point) : page.mouse.move(point.x, point.y).then(() => page.mouse.down()));
  const move = (point) => (phone ? touch('touchMove', point) : page.mouse.move(point.x, point.y));
  const up = () => (phone ? touch('touchEnd') : page.mouse.up());
  return {
    async press(point) {
      await down(point);
      await frame();
      await up();
      await sleep(SCREEN_MS);
    },
    // Slowly, and at rest before it lifts, so that the list stops where the finger does.
    async drag([from, to]) {
      await down(from);
      await frame();
      for (let step = 1; step <= 12; step++) {
        await move({ x: from.x + ((to.x - from.x) * step) / 12, y: from.y + ((to.y - from.y) * step) / 12 });
        await frame();
      }
      await sleep(400);
      await up();
      await sleep(SCREEN_MS / 2);
    },
    async away(seconds) {
      await page.evaluate((ms) => {
        window.setTabHidden(true);
        window.clockForward(ms);
      }, seconds * 1000);
      await sleep(AWAY_MS);
      await page.evaluate(() => window.setTabHidden(false));
      await sleep(AWAY_MS);
    },
  };
}

const POLL_MS = 5000;

/**
 * Plays the tour on the page and keeps `state.visit` on the visit under way, which the page's count of textures
 * follows too. Each visit's world must show in the saved game before the visit ends, or the tour fails: a press that
 * missed would measure one world under the name of another. `state.worlds` lists the worlds the saved game showed.
 */
async function tour(page, { places, visits }, state, began) {
  const player = playerOn(page);
  const act = (place) => (place.drag ? player.drag(place.drag) : player.press(place));
  const label = (name) => {
    state.visit = name;
    return page.evaluate((visit) => window.webGlVisit(visit), name);
  };
  const look = async () => {
    const world = (await page.evaluate(worldPlayed))?.split(' ')[0] ?? null;
    if (state.worlds.at(-1) !== world) state.worlds.push(world);
    return world;
  };
  let visit = 0;
  let next = 0;
  await sleep(AWAY_MS); // the gains of the time away are shown a second after the game begins
  for (const step of TOUR) {
    if (state.over) return;
    if (step.away) {
      await label('away');
      await player.away(step.away);
    }
    const { world, label: name } = visits[visit] ?? {};
    if (step.visit) await label(name);
    const mine = places.slice(next, (next += step.presses.length));
    for (const place of mine) await act(place);
    if (!step.visit) continue;
    if (SHOTS) await page.screenshot({ path: path.join(SHOTS, `${screen}-${String(visit).padStart(2, '0')}-${name.replaceAll(' ', '-')}.png`) });
    visit++;
    const leaving = step.leaves ? places.slice(next, (next += exitPresses(step.presses).length)) : [];
    // Each visit ends at its share of the run, however long the presses before it took. A party that has lost and
    // come home by itself finds the place's card an entry again: that press opens the screen before its battle, which
    // the hub's button of the next visit closes.
    const ends = began + visit * VISIT_SECONDS * 1000 - leaving.length * SCREEN_MS;
    const shown = [];
    while (Date.now() < ends && !state.over) {
      shown.push(await look());
      await sleep(Math.max(0, Math.min(POLL_MS, ends - Date.now())));
    }
    shown.push(await look());
    if (!state.over && !shown.includes(world))
      throw new Error(`the ${name} should be in ${world}, but the saved game showed only ${[...new Set(shown)].join(', ')} in it`);
    if (!state.over) state.expected.push(world);
    for (const place of leaving) await act(place);
  }
}

/** Plays a script in playtest on a save's folder, from a moment of the day. */
function playOn(folder, clock, script) {
  const { viewport, deviceScaleFactor: ratio } = SCREENS[screen];
  const size = `${viewport.width * ratio}x${viewport.height * ratio}`;
  const run = spawnSync(PLAYTEST, ['--edition', 'browser', '--screen', size, '--clock', clock, '--data-dir', folder, '-'], { input: script, encoding: 'utf8', maxBuffer: 1 << 28 });
  if (run.status !== 0) throw new Error(`playtest failed: ${run.stderr.slice(0, 6000)}`);
  return run.stdout;
}

// The late game holds no portal coin, and the first visits need the two that a player has after a while away.
const PREPARATION = ['wait 3', 'give Portal\\ Coins 2', 'wait 5', 'restart', 'wait 5'].join('\n');
const PREPARED_AT = '2026-03-03T10:16:00Z';

const saveFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'ravelnor-hour-save-'));
let rehearsed, save;
try {
  fs.cpSync(path.dirname(settingsFile), saveFolder, { recursive: true });
  fs.copyFileSync(settingsFile, path.join(saveFolder, 'settings.json'));
  playOn(saveFolder, PREPARED_AT, PREPARATION);
  const settings = JSON.parse(fs.readFileSync(path.join(saveFolder, 'settings.json'), 'utf8'));
  // A player who has answered the rating prompt is not asked again, which would take the presses meant for the game.
  save = { settings: JSON.stringify({ ...settings, rateman_hasrated: 'True' }), resumeTime: RESUME_TIME };
  fs.writeFileSync(path.join(saveFolder, 'settings.json'), save.settings);
  rehearsed = rehearse(saveFolder);
} finally {
  fs.rmSync(saveFolder, { recursive: true, force: true });
}
if (SHOTS) fs.mkdirSync(SHOTS, { recursive: true });

const browser = await launchChromium();
const served = await serve(site, 0);
const samples = [];
let heldAtMost = [];
let byVisit = {};
const state = { visit: 'start', worlds: [], expected: [] };
try {
  const context = await browser.newContext(SCREENS[screen]);
  const page = await context.newPage();
  await page.addInitScript(resumeAt, save);
  await page.addInitScript(watchWebGl);
  await page.goto(served.address + 'index.html');
  await page.waitForSelector('#download', { state: 'hidden', timeout: 120_000 });
  // A busy machine answers slowly, so the minutes are read from the clock rather than counted.
  const began = Date.now();
  const minutes = () => (Date.now() - began) / 60_000;
  let failed = null;
  const playing = tour(page, rehearsed, state, began).catch((error) => (failed = error));
  for (let next = 1; next <= MINUTES && !failed; next++) {
    await sleep(Math.max(0, (next - minutes()) * 60_000));
    const held = await page.evaluate(() => window.webGlHeld());
    const frames = await page.evaluate(() => window.webGlSeen.frames);
    const minute = Math.round(minutes() * 10) / 10;
    const { bytes, count, mostLately, uploads, uploadedBytes, reuploads, reuploadedBytes } = held;
    const sample = { minute, bytes, count, mostLately, uploads, uploadedBytes, reuploads, reuploadedBytes, frames, world: await page.evaluate(worldPlayed), visit: state.visit };
    samples.push(sample);
    console.log(JSON.stringify(sample));
  }
  state.over = true; // a short run ends before its tour
  await playing;
  if (failed) throw failed;
  heldAtMost = await page.evaluate(() => window.webGlSeen.heldAtMost);
  byVisit = await page.evaluate(() => window.webGlSeen.mostByVisit);
  await context.close();
} finally {
  await browser.close();
  served.server.close();
}
/**
 * The pictures held at the run's most, largest first, named by the pack's pages of that size, whole or halved.
 */
function picturesHeld() {
  const pack = fs.readFileSync(path.join(site, 'ravelnor.pack'));
  const pages = Object.entries(JSON.parse(pack.subarray(8, 8 + pack.readUInt32LE(4))).page);
  const named = ({ width, height }) => {
    for (const [share, after] of [[1, ''], [2, ' halved'], [4, ' halved twice']]) {
      const same = pages.filter(([, page]) => [Math.floor, Math.ceil].some((round) => round(page.width / share) === width && round(page.height / share) === height));
      if (same.length > 3) return `one of ${same.length} such as ${same.slice(0, 2).map(([name]) => name).join(', ')}${after}`;
      if (same.length) return same.map(([name]) => name + after).join(' or ');
    }
    return 'not a page of the pack';
  };
  return [...heldAtMost].sort((a, b) => b.bytes - a.bytes).map((texture) => ({ MB: Math.round(texture.bytes / 1e4) / 100, size: `${texture.width}x${texture.height}`, picture: named(texture) }));
}

const most = (list, key) => Math.max(...list.map((sample) => sample[key]));
const megabytes = (bytes) => Math.round(bytes / 1e5) / 10;
const settled = samples.filter(({ minute }) => minute > SETTLED_MINUTES);
const missing = state.expected.filter((world) => !state.worlds.includes(world));
if (missing.length) throw new Error(`the saved game never showed ${missing.join(', ')}; it showed ${state.worlds.join(', ')}`);
// The most held in each visit and in each world over the whole run, as the page counted them.
const worldOfVisit = Object.fromEntries(rehearsed.visits.map(({ label, world }) => [label, world]));
const byWorld = {};
for (const [visit, bytes] of Object.entries(byVisit)) if (worldOfVisit[visit]) byWorld[worldOfVisit[visit]] = Math.max(byWorld[worldOfVisit[visit]] ?? 0, bytes);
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
  mostBytesByVisit: byVisit,
  mostBytesByWorld: byWorld,
  worlds: [...new Set(state.worlds)],
  heldAtMost: picturesHeld(),
}));
