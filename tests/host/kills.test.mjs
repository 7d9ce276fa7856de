// A few hard kills of the real program at random moments: the next start always has the last completed save. The long
// runs kill it two hundred times.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { display, killAgainAndAgain } from '../support/kills.mjs';
import { scratch } from '../support/programs.mjs';

let screen;
before(async () => (screen = await display()));
after(() => screen.end());

test('a game killed at any moment starts again from its last completed save', async (t) => {
  // Lives long enough for a program under the sanitizers to load its game behind the window and save.
  const seen = await killAgainAndAgain({ env: screen.env, folder: scratch(t), kills: 6, seed: 17, lifeMs: [4000, 10000] });
  assert.ok(seen.saves >= 2, `only ${seen.saves} saves were written`);
});
