// The shipped game in tabs of one browser: opened, played, closed and reloaded, with its save read between.
import { until } from '../support/programs.mjs';
import { addressOf, gameShows } from './chromium.mjs';

export const SITE = 'site/';

/** The save in the browser's storage, as its members: seconds played, sessions, progress and time stamp. */
export async function saveIn(context) {
  const page = await context.newPage();
  await page.goto(addressOf(`${SITE}CREDITS.txt`));
  const save = await page.evaluate(() => {
    const settings = JSON.parse(localStorage.getItem('ravelnor.settings') ?? '{}');
    if (!settings.__pm_gameData) return null;
    const document = JSON.parse(settings.__pm_gameData);
    const director = JSON.parse(document.d[0]);
    return { played: director['16'] ?? 0, sessions: director['30'] ?? 0, progress: document.av, stamp: document.ts };
  });
  await page.close();
  return save;
}

/** A tab of the game, once the game shows. */
export async function openGame(context) {
  const page = await context.newPage();
  await page.goto(addressOf(SITE));
  await gameShows(page);
  return page;
}

export const saysOpenElsewhere = (page) => until(() => page.innerText('#download'), /already open in another tab/);
