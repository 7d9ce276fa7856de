import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { DIARY, playtest, scratch, until } from '../support/programs.mjs';
import { addressOf, differenceFrom, gameShows, newPage, PHONE, PIXEL_RATIO, takeOverFrames, touchDrag } from './chromium.mjs';

const SHOWCASE = 'tests/showcase_site/';
const DIARY_SCENE = `${SHOWCASE}#Diary`;
const MIDDLE = PHONE.width / 2;
const MOST_DIFFERENCE = 0.001;

const at = (share) => Math.round(share * PHONE.height);
const playFrames = (page, count) => page.evaluate((count) => window.playFrames(count), count);
const diaryOf = (frame) => () => frame.evaluate(() => JSON.parse(localStorage.getItem('ravelnor.settings'))?.diary);

async function open(t, site, prepare, argument) {
  const page = await newPage(t, prepare, argument);
  await page.goto(addressOf(site));
  if (prepare === takeOverFrames) await playFrames(page, 1);
  await gameShows(page);
  return page;
}

/**
 * The showcase's backdrop is a place's and its goblin an enemy's, whose parts of the pack the page asks for as soon as
 * a frame wants them; the comparisons begin once they have come, still in the first frame.
 */
async function openShowcase(t) {
  const page = await newPage(t, takeOverFrames);
  const parts = ['place-meadow', 'enemies-goblin'].map((part) =>
    page.waitForResponse((response) => response.url().includes(`.${part}.pack?`)));
  await page.goto(addressOf(SHOWCASE));
  await playFrames(page, 1);
  await gameShows(page);
  for (const part of parts) await (await part).finished();
  return page;
}

function playShowcase(script) {
  const screen = `${PHONE.width * PIXEL_RATIO}x${PHONE.height * PIXEL_RATIO}`;
  const { status, stdout, stderr } = playtest('Showcase', script, '--edition', 'browser', '--screen', screen);
  assert.equal(status, 0, stderr);
  return stdout;
}

function playtestShot(t, script) {
  const file = path.join(scratch(t), 'shot.png');
  playShowcase(`${script}\nshot ${file}`);
  return fs.readFileSync(file);
}

/** How far down the page the middle of one of the showcase's buttons is. */
function heightOf(button) {
  const [, top, height] = playShowcase('wait 0.5\nscreen').match(new RegExp(`/${button} \\[\\d+ (\\d+) \\d+ (\\d+)\\]`));
  return Math.round((Number(top) + height / 2) / PIXEL_RATIO);
}

test('the showcase looks as it does in playtest, also after WebGL was lost', async (t) => {
  const page = await openShowcase(t);
  await playFrames(page, 30);
  assert.ok((await differenceFrom(page, playtestShot(t, 'wait 0.5'))) < MOST_DIFFERENCE);

  await page.evaluate(async () => {
    const canvas = document.querySelector('canvas');
    const device = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    const event = (name) => new Promise((resolve) => canvas.addEventListener(name, () => setTimeout(resolve)));
    device.loseContext();
    await event('webglcontextlost');
    await window.playFrames(1);
    device.restoreContext();
    await event('webglcontextrestored');
  });
  await playFrames(page, 14);
  const later = playtestShot(t, 'wait 0.75');
  assert.ok((await differenceFrom(page, later)) < MOST_DIFFERENCE);
  await playFrames(page, 15);
  assert.ok((await differenceFrom(page, later)) > MOST_DIFFERENCE, 'nothing moves, or the comparison is blind');
});

test('a click in the showcase does what a tap in playtest does, and a finger scrolls its list', async (t) => {
  const page = await openShowcase(t);
  await playFrames(page, 30);
  const row = heightOf('Blow2');
  await page.mouse.move(MIDDLE, row);
  await page.mouse.down();
  await playFrames(page, 1);
  await page.mouse.up();
  await playFrames(page, 1 + 120);
  assert.ok((await differenceFrom(page, playtestShot(t, 'wait 0.5\ntap Blow2\nwait 2'))) < MOST_DIFFERENCE);

  const strip = () => page.screenshot({ clip: { x: 0, y: row - 10, width: PHONE.width, height: 20 } });
  const before = await strip();
  await touchDrag(page, MIDDLE, row, row - 60);
  assert.ok(!before.equals(await strip()));
});

test('a click, a tap, a touch drag and the wheel work, and a drag presses nothing', async (t) => {
  const page = await open(t, DIARY_SCENE, takeOverFrames);
  await page.mouse.click(MIDDLE, at(DIARY.upper));
  await page.touchscreen.tap(MIDDLE, at(DIARY.lower));
  await page.mouse.click(MIDDLE, at(DIARY.stumble)); // its exception ends that call alone
  await touchDrag(page, MIDDLE, at(DIARY.listBottom), at(DIARY.listBottom - 0.35));
  await page.touchscreen.tap(MIDDLE, at(DIARY.listTop + 0.02));
  await playFrames(page, 1);
  assert.equal(await diaryOf(page)(), 'start upper lower row4 ');

  await page.mouse.move(MIDDLE, at(DIARY.listTop));
  await page.mouse.wheel(0, -3000);
  await until(async () => {
    await playFrames(page, 30);
    await page.mouse.click(MIDDLE, at(DIARY.listTop));
    return diaryOf(page)();
  }, /row1 $/);
});

test('a hidden tab is told nothing, and progress outlasts a reload', async (t) => {
  const page = await open(t, DIARY_SCENE);
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.reload();
  await until(diaryOf(page), /^start start $/);
});

test('sound begins with the first gesture', async (t) => {
  const page = await open(t, DIARY_SCENE, () => {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...when) {
      window.sounding = this.context;
      return start.apply(this, when);
    };
  });
  await page.touchscreen.tap(MIDDLE, at(DIARY.chime));
  await until(() => page.evaluate(() => window.sounding?.state), /running/);
});

test('blocked or full storage is said once, and the game runs on', async (t) => {
  const blocked = () => Object.defineProperty(window, 'localStorage', { get() { throw new Error('blocked'); } });
  const full = () => Object.assign(Storage.prototype, { setItem() { throw new Error('full'); } });
  for (const prepare of [blocked, full]) {
    const page = await open(t, DIARY_SCENE, prepare);
    assert.match(await page.innerText('#notice'), /progress is not being saved/);
    await page.click('#notice button');
    const entries = async () => (await page.screenshot({ clip: { x: 0, y: at(0.75), width: PHONE.width, height: at(0.2) } })).toString('base64');
    const before = await entries();
    await page.mouse.click(MIDDLE, at(DIARY.lower));
    await until(async () => (await entries()) !== before, /true/);
    assert.ok(await page.isHidden('#notice'));
  }
});

test('an unreadable save is set aside, also one nested far too deep', async (t) => {
  const deep = `{"diary": ${'['.repeat(100000)}${']'.repeat(100000)}}`;
  for (const unreadable of ['{"diary": "cut sh', deep]) {
    const page = await open(t, DIARY_SCENE, (text) => localStorage.setItem('ravelnor.settings', text), unreadable);
    assert.match(await page.innerText('#notice'), /could not be read/);
    assert.equal(await page.evaluate(() => localStorage.getItem('ravelnor.settings.unreadable')), unreadable);
    assert.equal(await diaryOf(page)(), 'start ');
  }
});

test('the shipped game starts again and again on a save and a cloud account nested far too deep', async (t) => {
  const deep = `${'['.repeat(100000)}${']'.repeat(100000)}`;
  // The local cloud names a player's document by a fingerprint of the title and the portal's user.
  const fingerprint = createHash('md5').update('ravelnor portal deep-one').digest('hex').slice(0, 16).toUpperCase();
  const account = `ravelnor.cloud.player-${fingerprint}`;
  const save = `{"d":["{\\"_k\\":\\"gameManager\\"}",${deep}],"cv":0,"av":1,"ts":0,"_h":null}`;
  const prepare = ([items]) => {
    if (!sessionStorage.getItem('prepared')) {
      for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
      sessionStorage.setItem('prepared', 'yes');
    }
  };
  const items = {
    'ravelnor.settings': JSON.stringify({ __pm_gameData: save }),
    'ravelnor.portal-user': 'deep-one',
    [account]: `{"data":${deep}}`,
  };
  const page = await newPage(t, prepare, [items]);
  await page.goto(addressOf('site/'));
  await gameShows(page);
  await page.reload();
  await gameShows(page);
  await page.evaluate(() => window.cloudLogin()); // as the portal may at any time; the first session has not asked
  await page.waitForTimeout(3000);
  assert.ok(await page.isHidden('#download'), 'the game still runs');
  const kept = await page.evaluate((key) => localStorage.getItem(key), account);
  assert.equal(kept, `{"data":${deep}}`, 'a damaged account is never written over');
});

test('it plays in an iframe that is hidden at first and resized later', async (t) => {
  const page = await newPage(t);
  const body = `<iframe src="${DIARY_SCENE}" hidden style="position: absolute; left: 20px; top: 100px; width: 180px; height: 320px; border: 0">`;
  await page.route(addressOf('portal'), (route) => route.fulfill({ contentType: 'text/html', body }));
  await page.goto(addressOf('portal'));
  const frame = page.frames()[1];
  await until(() => frame.evaluate(() => document.querySelector('progress').value), /^1$/);
  await page.$eval('iframe', (iframe) => (iframe.hidden = false));
  await until(diaryOf(frame), /^start $/);

  await page.$eval('iframe', (iframe) => Object.assign(iframe.style, { width: '240px', height: '200px' }));
  await until(() => frame.$eval('canvas', (canvas) => `${canvas.width}x${canvas.height}`), /^480x400$/);
  await page.mouse.click(20 + 30, 100 + 200 * DIARY.upper); // on the left bar
  await page.mouse.click(20 + 120, 100 + 200 * DIARY.lower);
  await until(diaryOf(frame), /^start lower $/);
});

test('the shipped game shows its download, starts, and says when a file is missing', async (t) => {
  const page = await newPage(t);
  const held = new Promise((resolve) => page.route('**/ravelnor.pack?*', resolve, { times: 1 }));
  await page.goto(addressOf('site/'));
  await until(() => page.innerText('#download'), /Loading… [1-9]\d?%/);
  await (await held).continue();
  await gameShows(page);
  assert.ok(await page.isHidden('#notice'));

  await page.route('**/ravelnor.pack?*', (route) => route.fulfill({ status: 404 }));
  await page.reload();
  await until(() => page.innerText('#download'), /cannot run: ravelnor.pack could not be downloaded/);
});
