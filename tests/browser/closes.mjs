// The shipped game played in a browser as a player would, its tab closed or reloaded at a moment chosen by chance:
// every action done half a second before must be in the game that opens next. The actions are levels bought for the
// first hero, its first upgrade, chests bought and opened, each to its end, and the reward of the quest that the list
// shows first, once one is done; each is found in the save by what it changes.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { chance, playGame, scratch, until } from '../support/programs.mjs';
import { addressOf, DESKTOP, gameShows, newContext, PHONE, PIXEL_RATIO } from './chromium.mjs';
import { openGame, SITE } from './tabs.mjs';

const SETTLE_MS = 500;
const SCREEN_MS = 1000; // for a screen or a dialog to come, as playtest waits for it
const WELCOME_MS = 1600; // the gains of the time away are shown a second after the game begins
const CHEST_PRICE = 250;
const CHEST_PRESSES = 10; // to open all that the chest holds, then to close it
const UPGRADE = 'base1';
const UPGRADE_LEVEL = 31; // of the first hero, from which that upgrade is for sale
const LEAST_QUEST_REWARD = 25; // gems

const OPTION = (name) => `Interface/Panel Bottom/Main Options/${name}`;
const PLACES = {
  buyLevel: 'Interface/Main Container/Heroes/Container/Scroll/Content/HU3/Buy',
  heroes: OPTION('Heroes'),
  upgrades: OPTION('Upgrades'),
  buyUpgrade: `Interface/Main Container/Upgrades/Container/Scroll/Rows/HU3 ${UPGRADE}/Buy`,
  chests: 'Interface/Stage Bar/Chests',
  chestInfo: 'Interface/Dialogs/Chests/Window/Main/Premium/Chest1/Button',
  buyChest: 'Interface/Dialogs/Chest Info/Window/Buy',
  openChest: 'Interface/Dialogs/Chests/Window/Open',
  closeChests: 'Interface/Dialogs/Chests/Window/Close',
  closeWelcome: 'Interface/Dialogs/Offline/Window/Close',
  quests: OPTION('Quests'),
  firstQuest: 'Interface/Main Container/Quests/Container/Scroll/Grid/Icon', // every icon of the grid has this path
  claimQuest: 'Interface/Main Container/Quest Info/Container/Scroll/Content/Claim/Button',
};

/** Where a place is on a screen held sideways, which puts the main views and options in a panel on the left. */
const sideways = (place) =>
  place.replace('Interface/Main Container/', 'Interface/Panel Left/Main Container/').replace('Interface/Panel Bottom/', 'Interface/Panel Left/');

/**
 * A rich game, made by playtest on a screen of the device's shape, and where the buttons of the actions are, in the
 * page's pixels: playtest lays out the same screens as the browser. Gives them and the settings file.
 */
function richGame(t, { width, height, ratio }) {
  const data = scratch(t);
  const places = Object.fromEntries(Object.entries(PLACES).map(([action, place]) => [action, width > height ? sideways(place) : place]));
  const tap = (action) => `tap ${places[action].replaceAll(' ', '\\ ')}\nwait 1`;
  const lines = ['wait 3', 'give Gold 1e20', 'give Gems 1e6', 'wait 1', 'screen'];
  for (let level = 1; level < UPGRADE_LEVEL; level++) lines.push(tap('buyLevel'));
  lines.push(tap('upgrades'), 'screen', tap('heroes'), 'restart 30', 'wait 2', 'screen', tap('closeWelcome'));
  lines.push(tap('quests'), 'screen', tap('firstQuest'), 'screen', tap('heroes')); // seen, and left unclaimed
  lines.push(tap('chests'), 'screen', tap('chestInfo'), 'screen', tap('buyChest'), 'screen');
  lines.push(...Array(CHEST_PRESSES).fill(tap('openChest')), tap('closeChests')); // no chest is left to open
  const clock = new Date(Date.now() - 3_600_000).toISOString().replace(/\.\d+Z$/, 'Z');
  const screen = `${width * ratio}x${height * ratio}`;
  const run = playGame(`${lines.join('\n')}\nrestart`, '--edition', 'browser', '--screen', screen, '--clock', clock, '--data-dir', data);
  assert.equal(run.status, 0, run.stderr);
  const where = {};
  const firstOf = {}; // of elements that share a path, such as the icons of a grid, the first listed
  for (const [, name, left, top, across, down] of run.stdout.matchAll(/ (Interface\/[^[\n]+) \[(\d+) (\d+) (\d+) (\d+)\]/g)) {
    where[name] = { x: (Number(left) + Number(across) / 2) / ratio, y: (Number(top) + Number(down) / 2) / ratio };
    firstOf[name] ??= where[name];
  }
  where[places.firstQuest] = firstOf[places.firstQuest];
  // What the quest that the list shows first pays, as its screen shows it.
  const amount = `${width > height ? 'Interface/Panel Left' : 'Interface'}/Main Container/Quest Info/Container/Scroll/Content/Reward/Amount`;
  const shown = run.stdout.match(new RegExp(`label +"([\\d,]+)" ${amount} \\[`));
  assert.ok(shown, `playtest shows no reward at ${amount}`);
  const reward = Number(shown[1].replaceAll(',', ''));
  for (const [action, place] of Object.entries(places)) {
    assert.ok(where[place], `playtest shows no ${place}`);
    where[action] = where[place];
  }
  // A player who has answered the rating prompt is not asked again, which would take the presses meant for the game.
  const settings = JSON.parse(fs.readFileSync(path.join(data, 'settings.json'), 'utf8'));
  return { where, reward, settings: JSON.stringify({ ...settings, rateman_hasrated: 'True' }) };
}

/**
 * What the save holds of the actions: the first hero's level, whether its upgrade is bought, the gems left, and of the
 * quests of the heroes, the places and the game, how many rewards are claimed and how many are due. The list of quests
 * shows one that is due first.
 */
async function progressIn(context, settings) {
  const page = await context.newPage();
  await page.goto(addressOf(`${SITE}CREDITS.txt`));
  const progress = await page.evaluate(
    ([upgrade, replacing]) => {
      if (replacing) localStorage.setItem('ravelnor.settings', replacing);
      const director = JSON.parse(JSON.parse(JSON.parse(localStorage.getItem('ravelnor.settings')).__pm_gameData).d[0]);
      const hero = director['3'].find((entry) => entry['@'] === 'HU3');
      const bought = (hero.l7 ?? []).some((entry) => entry['@'] === upgrade && entry['3'] === 1);
      // Each level of a quest is marked "1" once it is done and "0" once its reward is claimed.
      const levels = [...director['3'].flatMap((leveler) => leveler['10'] ?? []), ...(director['13'] ?? [])].flatMap((quest) => quest['3'] ?? []);
      const claimed = levels.filter((level) => level['0'] === 1).length;
      const due = levels.filter((level) => level['1'] === 1 && level['0'] !== 1).length;
      const gems = director['0'].find((entry) => entry['@'] === 'Gems')['0'];
      return { level: hero['0'] ?? 0, upgrade: bought, claimed, due, gems };
    },
    [UPGRADE, settings],
  );
  await page.close();
  return progress;
}

/** Once the game itself has begun, and the gains of the time away are out of the way. */
async function readyToPlay(page, press) {
  await until(() => page.evaluate(() => window.brastovane.stats.submitted.has('loaded')), /true/);
  await page.waitForTimeout(WELCOME_MS);
  await press(page, 'closeWelcome'); // or, without gains, on the battle, where it does nothing
  await page.waitForTimeout(SETTLE_MS);
}

/**
 * Plays the game on a phone with a finger, or on a desktop with the mouse, and closes or reloads its tab `closes` and
 * `reloads` times, in an order and at moments chosen by `seed`. Gives the count of each action done.
 */
export async function closeAtRandom(t, { device, closes, reloads, seed }) {
  const { where, reward, settings } = richGame(t, device === 'phone' ? { ...PHONE, ratio: PIXEL_RATIO } : { ...DESKTOP, ratio: 1 });
  const between = chance(seed);
  const context = await newContext(t, { device });
  // A finger or a button goes down and, a frame later, up; the press is done once a frame has taken that.
  const frame = (page) => page.evaluate(() => new Promise((next) => requestAnimationFrame(() => requestAnimationFrame(next))));
  const fingers = new Map();
  const press = async (page, action) => {
    const { x, y } = where[action];
    if (device === 'phone') {
      if (!fingers.has(page)) fingers.set(page, await page.context().newCDPSession(page));
      const touch = (type, points) => fingers.get(page).send('Input.dispatchTouchEvent', { type, touchPoints: points });
      await touch('touchStart', [{ x, y }]);
      await frame(page);
      await touch('touchEnd', []);
    } else {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await frame(page);
      await page.mouse.up();
    }
    await frame(page);
  };
  const pause = (page, low = 250, high = 450) => page.waitForTimeout(between(low, high));

  const endings = [...Array(closes).fill('close'), ...Array(reloads).fill('reload')].sort(() => between(-1, 1));
  const done = { levels: 0, upgrades: 0, chests: 0, quests: 0, closes, reloads };
  let expected = await progressIn(context, settings);
  assert.ok(expected.due > 0, 'the rich game has no quest to claim');
  let page = await openGame(context);
  for (const [round, ending] of endings.entries()) {
    await readyToPlay(page, press);
    const actions = []; // when each was done, and what it changes
    let endAt = Date.now() + between(1000, 8000);
    // The first round claims a quest at a moment of its own, so that every run has a claim to check; the close still
    // comes at a moment chosen by chance after it. Later rounds claim by chance.
    const claimAt = round === 0 ? between(Date.now(), endAt) : Infinity;
    const claim = async () => {
      // A quest just claimed stays first in the list until the game starts again, so one claim a game. The claim takes
      // the player back to the quests, from which the heroes are one press away.
      for (const step of ['quests', 'firstQuest', 'claimQuest', 'heroes']) {
        await press(page, step);
        if (step === 'claimQuest') actions.push({ at: Date.now(), claimed: true });
        await page.waitForTimeout(SCREEN_MS);
      }
    };
    while (Date.now() < endAt) {
      const roll = between(0, 1);
      if (Date.now() >= claimAt && !actions.some((a) => a.claimed)) {
        await claim();
        if (Date.now() >= endAt) endAt = Date.now() + between(0, 3000);
      } else if (roll < 0.2 && !expected.upgrade && expected.level >= UPGRADE_LEVEL && !actions.some((a) => a.upgrade)) {
        await press(page, 'upgrades');
        await page.waitForTimeout(SCREEN_MS);
        await press(page, 'buyUpgrade');
        actions.push({ at: Date.now(), upgrade: true });
        await press(page, 'heroes');
        await page.waitForTimeout(SCREEN_MS);
      } else if (roll < 0.25) {
        for (const step of ['chests', 'chestInfo', 'buyChest', ...Array(CHEST_PRESSES).fill('openChest'), 'closeChests']) {
          await press(page, step);
          if (step === 'buyChest') actions.push({ at: Date.now(), gems: -CHEST_PRICE });
          await page.waitForTimeout(SCREEN_MS);
        }
      } else if (roll < 0.3 && expected.due > 0 && !actions.some((a) => a.claimed)) {
        await claim();
      } else {
        await press(page, 'buyLevel');
        actions.push({ at: Date.now(), level: 1 });
      }
      await pause(page, 50, 400);
    }
    const closedAt = Date.now();
    if (ending === 'close') await page.close();
    else await page.reload();

    const counted = actions.filter(({ at }) => at < closedAt - SETTLE_MS);
    for (const action of counted) {
      expected.level += action.level ?? 0;
      expected.gems += action.gems ?? 0;
      expected.upgrade ||= action.upgrade ?? false;
      expected.claimed += action.claimed ? 1 : 0;
      done.levels += action.level ?? 0;
      done.upgrades += action.upgrade ? 1 : 0;
      done.chests += action.gems ? 1 : 0;
      done.quests += action.claimed ? 1 : 0;
    }
    const saved = await progressIn(context);
    const where = `${device}, ${ending} ${round + 1} of ${endings.length} (seed ${seed})`;
    assert.ok(saved.level >= expected.level, `${where}: the hero is at level ${saved.level}, not ${expected.level}`);
    assert.ok(saved.upgrade || !expected.upgrade, `${where}: the upgrade was lost`);
    assert.ok(saved.claimed >= expected.claimed, `${where}: ${saved.claimed} quest rewards are claimed, not ${expected.claimed}`);
    // Play may earn a few gems too, but never a chest's price. A quest pays gems, at least its first level's, which
    // come as pickups on the field: they must be in the save too, unless a chest bought at the close makes that unclear.
    // The first game's claim is of the quest whose reward the rich game showed; a later game may show another first,
    // which pays no more than a chest costs.
    const claimedNow = actions.some((action) => action.claimed);
    const paid = !claimedNow ? 0 : round === 0 ? reward : CHEST_PRICE;
    const gemsLeft = `${saved.gems} gems are left, not ${expected.gems} and at most ${paid} from a quest: a chest was lost`;
    assert.ok(saved.gems < expected.gems + paid + CHEST_PRICE / 2, `${where}: ${gemsLeft}`);
    const rewardDue = counted.some((action) => action.claimed) && !actions.some((action) => action.gems);
    const rewardLost = `${saved.gems} gems are left, not ${expected.gems} and a quest's reward: the reward was lost`;
    assert.ok(!rewardDue || saved.gems >= expected.gems + LEAST_QUEST_REWARD, `${where}: ${rewardLost}`);
    expected = saved;
    if (ending === 'close') page = await openGame(context);
    else await gameShows(page);
  }
  await page.close();
  return done;
}
