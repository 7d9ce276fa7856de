// A few hard kills of the real program at random moments: the next start always has the last completed save, also
// while two games use each other's data folder as their cloud folder, or share one cloud folder as two devices of one
// player do. The long runs kill it two hundred times.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { display, endWithCloudInDataFolder, killAgainAndAgain, watchCloud } from '../support/kills.mjs';
import { scratch } from '../support/programs.mjs';

let screen;
before(async () => (screen = await display()));
after(() => screen.end());

// Lives long enough for a program under the sanitizers to load its game behind the window and save.
const LIFE_MS = [4000, 10000];

test('a game killed at any moment starts again from its last completed save', async (t) => {
  const seen = await killAgainAndAgain({ env: screen.env, folder: scratch(t), kills: 6, seed: 17, lifeMs: LIFE_MS });
  assert.ok(seen.saves >= 2, `only ${seen.saves} saves were written`);
});

test('two games that keep their cloud in each other\'s data folder are killed at any moment, and lose nothing', async (t) => {
  const [one, other] = [scratch(t), scratch(t)];
  const runs = [
    { folder: one, cloud: other, seed: 23 },
    { folder: other, cloud: one, seed: 29 },
  ].map((run) => killAgainAndAgain({ env: screen.env, kills: 4, lifeMs: [5000, 12000], ...run }));
  const saves = (await Promise.all(runs)).reduce((sum, seen) => sum + seen.saves, 0);
  assert.ok(saves >= 2, `only ${saves} saves were written`);
});

test('two games that share one cloud folder are killed at any moment, and neither loses nor damages anything', async (t) => {
  const cloud = scratch(t);
  const watch = watchCloud(cloud);
  // Each on a display of its own, where its player presses "Cloud Save" now and then.
  const screens = [await display(), await display()];
  t.after(() => screens.forEach((each) => each.end()));
  const runs = [31, 37].map((seed, index) =>
    killAgainAndAgain({ env: screens[index].env, folder: scratch(t), cloud, cloudSaves: true, kills: 8, seed, lifeMs: [5000, 12000] }),
  );
  const saves = (await Promise.all(runs)).reduce((sum, seen) => sum + seen.saves, 0);
  const seen = await watch.end();
  console.log(JSON.stringify(seen));
  assert.ok(saves >= 2, `only ${saves} saves were written`);
  assert.ok(seen.files.includes('games-service.json'), `the games never signed in: ${seen.files}`);
  const player = seen.files.find((name) => name.startsWith('player-'));
  assert.ok(player, `the games never logged in: ${seen.files}`);
  // A busy machine lets fewer presses land before a kill: two rewrites of the shared file are the least that shows contention.
  assert.ok((seen.changes[player] ?? 0) >= 2, `the games hardly wrote the player's cloud data: ${JSON.stringify(seen.changes)}`);
});

test('a game whose cloud folder is its data folder plays, and ends at once when asked', async (t) => {
  await endWithCloudInDataFolder({ env: screen.env, folder: scratch(t) });
});
