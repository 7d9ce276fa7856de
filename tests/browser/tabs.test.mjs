// Two tabs of one browser on one save: one plays, the other waits and says why, and neither loses what the other did.
import assert from 'node:assert/strict';
import test from 'node:test';
import { until } from '../support/programs.mjs';
import { addressOf, gameShows, newContext } from './chromium.mjs';
import { openGame, saveIn, saysOpenElsewhere, SITE } from './tabs.mjs';

test('a second tab waits while the first plays, and then plays on from all that the first did', async (t) => {
  const context = await newContext(t);
  const first = await openGame(context);
  const second = await context.newPage();
  await second.goto(addressOf(SITE));
  await saysOpenElsewhere(second);
  await first.waitForTimeout(15_000);
  assert.ok(await second.isVisible('#download'), 'the second tab plays too');

  await first.close();
  await gameShows(second);
  const left = await saveIn(context);
  assert.ok(left.played >= 8, `the first tab saved ${left.played} s of play as it closed`);
  await second.waitForTimeout(5000);
  await second.close();
  const last = await saveIn(context);
  assert.equal(last.sessions, left.sessions + 1);
  assert.ok(last.played >= left.played + 3 && last.progress >= left.progress, JSON.stringify({ left, last }));
});

test('where the browser has no locks, a tab never saves over what another has saved since it began', async (t) => {
  const context = await newContext(t, { prepare: () => Object.defineProperty(Navigator.prototype, 'locks', { value: undefined }) });
  const diary = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('ravelnor.settings')).diary);
  const open = async () => {
    const page = await context.newPage();
    await page.goto(addressOf('tests/showcase_site/#Diary'));
    await gameShows(page);
    return page;
  };
  const first = await open();
  await until(() => diary(first), /^start $/);
  const second = await open();
  await until(() => diary(second), /^start start $/);

  await first.mouse.click(135, 0.15 * 480); // a diary entry, which the first tab would save
  await until(() => first.innerText('#notice'), /saved in another tab/);
  assert.equal(await diary(second), 'start start ');
});

test('a page that is left saves all that was played in it, also where it is not hidden first', async (t) => {
  const context = await newContext(t);
  const page = await openGame(context);
  await page.waitForTimeout(10_000);
  const before = await saveIn(context);
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  const left = await saveIn(context);
  assert.ok(left.played >= 8 && left.played > (before?.played ?? 0), JSON.stringify({ before, left }));
});
