// Two hundred hard kills of the real program at random moments, in one data folder; a hundred more of two games that
// keep their cloud in each other's data folder; and a hundred of two games that share one cloud folder.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { display, killAgainAndAgain, watchCloud } from '../../support/kills.mjs';
import { scratch } from '../../support/programs.mjs';

let screen;
before(async () => (screen = await display()));
after(() => screen.end());

test('a game killed two hundred times always starts again from its last completed save', async (t) => {
  const seen = await killAgainAndAgain({ env: screen.env, folder: scratch(t), kills: 200, seed: 2026 });
  console.log(JSON.stringify(seen));
  assert.ok(seen.saves >= 100, `only ${seen.saves} saves were written`);
  assert.ok(seen.killedWhileSaving >= 10, `only ${seen.killedWhileSaving} kills came while a pause saved`);
});

test('two games that share their folders as each other\'s cloud, killed fifty times each, lose nothing', async (t) => {
  const [one, other] = [scratch(t), scratch(t)];
  const runs = [
    { folder: one, cloud: other, seed: 2027 },
    { folder: other, cloud: one, seed: 2028 },
  ].map((run) => killAgainAndAgain({ env: screen.env, kills: 50, ...run }));
  for (const seen of await Promise.all(runs)) {
    console.log(JSON.stringify(seen));
    assert.ok(seen.saves >= 20, `only ${seen.saves} saves were written`);
  }
});

test('two games that share one cloud folder, killed fifty times each, neither lose nor damage anything', async (t) => {
  const cloud = scratch(t);
  const watch = watchCloud(cloud);
  const screens = [await display(), await display()];
  t.after(() => screens.forEach((each) => each.end()));
  const runs = [2029, 2030].map((seed, index) =>
    killAgainAndAgain({ env: screens[index].env, folder: scratch(t), cloud, cloudSaves: true, kills: 50, seed }),
  );
  for (const seen of await Promise.all(runs)) {
    console.log(JSON.stringify(seen));
    assert.ok(seen.saves >= 20, `only ${seen.saves} saves were written`);
  }
  const seen = await watch.end();
  console.log(JSON.stringify(seen));
  const player = seen.files.find((name) => name.startsWith('player-'));
  assert.ok(seen.files.includes('games-service.json') && player, `${seen.files}`);
  assert.ok((seen.changes[player] ?? 0) >= 10, `the games hardly wrote the player's cloud data: ${JSON.stringify(seen.changes)}`);
});
