// Two hundred hard kills of the real program at random moments, in one data folder.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { display, killAgainAndAgain } from '../../support/kills.mjs';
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
