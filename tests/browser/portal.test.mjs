// The game and the portal's script, in both directions. The Services scene reports each outcome as the statistic "Desk".
import assert from 'node:assert/strict';
import test from 'node:test';
import { until } from '../support/programs.mjs';
import { addressOf, gameShows, newPage, PHONE } from './chromium.mjs';

const SERVICES = 'tests/showcase_site/#Services';
const ROWS = ['Outcome', 'Watch', 'Buy', 'SignIn', 'Scores', 'Upload', 'Download'];

const press = (page, row) => page.mouse.click(PHONE.width / 2, (PHONE.height * (ROWS.indexOf(row) + 0.5)) / ROWS.length);
const stored = (page) => page.evaluate(() => JSON.stringify(Object.entries(localStorage)));
const hears = (page, outcome) => until(() => page.evaluate(() => brastovane.stats.submitted.get('Desk')), outcome);

test('the portal logs the player in and shows ads, and the cloud brings a lost save back', async (t) => {
  const page = await newPage(t);
  await page.goto(addressOf(SERVICES));
  await hears(page, /^"logged in": 0 points$/);

  await press(page, 'Watch');
  await page.click('text=Skip');
  await hears(page, /"no reward": 0/);
  await press(page, 'Watch');
  await page.click('text=Claim Reward');
  await hears(page, /"watched": 1/);
  await press(page, 'Upload');
  await hears(page, /"uploaded"/);

  await page.addInitScript(() => localStorage.removeItem('ravelnor.settings'));
  await page.reload();
  await hears(page, /"logged in": 0/);
  await press(page, 'Download');
  await hears(page, /"downloaded": 1/);

  await page.evaluate(() => ravelnor.send('CloudLogin', `${localStorage.getItem('ravelnor.portal-user')}||forged`));
  await hears(page, /"turned away"/);
});

test('the game runs in a page without a portal', async (t) => {
  const page = await newPage(t);
  await page.route('**/portal.js?*', (route) => route.fulfill({ contentType: 'text/javascript', body: '' }));
  await page.goto(addressOf(SERVICES));
  await gameShows(page);
  assert.equal(await page.evaluate(() => typeof brastovane), 'undefined');

  await press(page, 'Watch');
  await page.evaluate(() => ravelnor.send('SetAdWatchedString', true));
  await until(() => page.evaluate(() => localStorage.getItem('ravelnor.settings')), /__pm_gameData/);
});

test('in the shipped game the page logs the player in and hears the statistics', async (t) => {
  const page = await newPage(t);
  await page.goto(addressOf('site/'));
  await gameShows(page);
  await until(() => page.evaluate(() => brastovane.stats.submitted.get('loaded')), /^1$/);
  // The backend takes the game's figures only while the portal's login holds.
  await until(() => stored(page), /Total Stages/);
  await until(() => page.evaluate(() => brastovane.stats.submitted.get('Highest Stage')), /^\d+$/);
});

test('the shipped game plays in a page without a portal', async (t) => {
  const page = await newPage(t);
  await page.route('**/portal.js?*', (route) => route.fulfill({ contentType: 'text/javascript', body: '' }));
  await page.goto(addressOf('site/'));
  await gameShows(page);
  assert.equal(await page.evaluate(() => typeof brastovane), 'undefined');
  // Its calls to the missing portal, at start and with every stage won, stay in the page.
  await page.waitForTimeout(5000);
  assert.ok(await page.isHidden('#notice'));
});
