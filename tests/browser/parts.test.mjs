// The browser edition begins with the first part of its pack; the other parts come while it plays. These hold the later
// parts back, as a slow connection would, and look at what the game shows meanwhile.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { builds, built, until } from '../support/programs.mjs';
import { addressOf, gameShows, newPage, PHONE } from './chromium.mjs';

// A strip of the battlefield, under the stage's buttons and above where the account of the time away opens.
const FIELD = { x: 0, y: Math.round(PHONE.height * 0.105), width: PHONE.width, height: Math.round(PHONE.height * 0.095) };
const HELD_MS = 4000;
const FADED_COLOURS = 2;
const DRAWN_COLOURS = 20;
const LATE_SAVE_LEFT_AT = '2026-03-03T10:16:00Z';

/** Holds each later part of the pack that the page asks for, in the order asked, until the test lets it go. */
async function holdParts(page) {
  const asked = [];
  const held = new Map();
  await page.route('**/ravelnor.*.pack?*', (route) => {
    const part = new URL(route.request().url()).pathname.split('/').pop();
    asked.push(part);
    held.set(part, route);
  });
  const release = async (part) => {
    await until(() => held.has(part), /true/);
    await held.get(part).continue();
    held.delete(part);
  };
  return { asked, release };
}

/** How many colours the battlefield shows: one while it is faded out, many once a place is drawn. */
async function coloursOfField(page) {
  const shot = (await page.screenshot({ clip: FIELD })).toString('base64');
  return page.evaluate(async (text) => {
    const image = await createImageBitmap(new Blob([Uint8Array.from(atob(text), (letter) => letter.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(image.width, image.height).getContext('2d');
    canvas.drawImage(image, 0, 0);
    const pixels = canvas.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) colours.add((pixels[i] >> 4) * 256 + (pixels[i + 1] >> 4) * 16 + (pixels[i + 2] >> 4));
    return colours.size;
  }, shot);
}

/** The later parts that the first part of the shipped pack lists. */
function partsListed() {
  const first = fs.readFileSync(path.join(builds, 'web/site/ravelnor.pack'));
  return Object.keys(JSON.parse(first.subarray(8, 8 + first.readUInt32LE(4))).parts);
}

const PLACE = /^ravelnor\.place-[a-z]+\.pack$/;
const ENEMIES = /^ravelnor\.enemies-[a-z]+\.pack$/;

/**
 * Opens the shipped game and checks that its first battle waits, faded out, for its place's pictures and for the looks
 * of the enemies met there, which are asked for at once before anything else; then that the rest come one at a time,
 * in the background, while the game plays on.
 */
async function firstBattleWaitsForItsPlace(t, prepare, argument) {
  const page = await newPage(t, prepare, argument);
  const parts = await holdParts(page);
  await page.goto(addressOf('site/'));
  await gameShows(page);
  await until(() => parts.asked.some((part) => PLACE.test(part)), /true/);

  await sleep(HELD_MS);
  const awaited = [...parts.asked];
  const place = awaited.find((part) => PLACE.test(part));
  const enemies = awaited.filter((part) => ENEMIES.test(part)).sort();
  assert.ok(enemies.length > 0, "its enemies' looks are asked for with the place");
  assert.deepEqual([...awaited].sort(), [place, ...enemies].sort(), 'nothing else is asked for before the battle');
  assert.ok((await coloursOfField(page)) <= FADED_COLOURS, 'the battlefield stays faded out, never drawn without its place');

  await parts.release(place);
  await sleep(HELD_MS / 2);
  assert.ok((await coloursOfField(page)) <= FADED_COLOURS, "and it waits for its enemies' looks as well");
  for (const part of enemies) await parts.release(part);
  await until(async () => (await coloursOfField(page)) > DRAWN_COLOURS, /true/);
  const count = partsListed().length;
  for (let index = awaited.length; index < count; ) {
    await until(() => parts.asked.length > index, /true/);
    await sleep(300);
    // The rest come one at a time; only the looks of enemies that a battle moving on meets are asked for beside them,
    // at once, since that battle waits for them.
    const beside = parts.asked.slice(index + 1);
    assert.ok(beside.every((part) => ENEMIES.test(part)), `one part at a time, each once it is asked for: ${beside}`);
    const asked = parts.asked.length;
    for (; index < asked; index++) await parts.release(parts.asked[index]);
  }
  assert.deepEqual([...parts.asked].sort(), partsListed().map((part) => `ravelnor.${part}.pack`).sort());
  await sleep(1000);
  assert.ok(await page.isHidden('#download'), 'the game still runs');
  return { place, enemies };
}

test('a new game plays its first battle once its place and its enemies have come, and the rest come one at a time while it plays', async (t) => {
  const { place, enemies } = await firstBattleWaitsForItsPlace(t);
  assert.equal(place, 'ravelnor.place-meadow.pack');
  for (const race of ['goblin', 'rat']) assert.ok(enemies.includes(`ravelnor.enemies-${race}.pack`), race);
});

test('a late game in another world waits for the pictures of that world', async (t) => {
  // The clock goes on from where the save was left, so that no account of the time away covers the battle.
  const prepare = ([settings, resumed]) => {
    if (!location.pathname.endsWith('/site/')) return;
    localStorage.setItem('ravelnor.settings', settings);
    const offset = Date.now() - Date.parse(resumed);
    const now = Date.now.bind(Date);
    Date.now = () => now() - offset;
  };
  const save = [fs.readFileSync(built('saves/late-browser/settings.json'), 'utf8'), LATE_SAVE_LEFT_AT];
  assert.notEqual((await firstBattleWaitsForItsPlace(t, prepare, save)).place, 'ravelnor.place-meadow.pack');
});

test('a place whose part fails is fetched again, past the cache, while the game plays on and the page says why it waits', async (t) => {
  // The cache mode of each fetch of the place, which the network does not show.
  const prepare = () => {
    const fetchOf = window.fetch;
    window.placeFetches = [];
    window.fetch = (input, options) => {
      if (String(input).includes('.place-meadow.')) window.placeFetches.push(options?.cache ?? 'default');
      return fetchOf(input, options);
    };
  };
  const page = await newPage(t, prepare);
  const answers = [{ status: 200, body: '<html>The server is busy</html>' }, { status: 404, body: '' }];
  await page.route('**/ravelnor.place-meadow.pack?*', async (route) => {
    const answer = answers.shift();
    await (answer ? route.fulfill({ ...answer, contentType: 'text/html' }) : route.continue());
  });
  await page.goto(addressOf('site/'));
  await gameShows(page);
  await until(async () => (await page.isVisible('#notice')) && (await page.textContent('#notice span')), /has not come yet/);
  assert.ok(await page.isHidden('#download'), 'a refused part does not end the game');

  await until(() => page.isHidden('#notice'), /true/);
  await until(async () => (await coloursOfField(page)) > DRAWN_COLOURS, /true/);
  assert.deepEqual(await page.evaluate(() => window.placeFetches), ['default', 'reload', 'reload'], 'asked again past the cache');
});
