// Twenty closes and twenty reloads of the game's tab at random moments of play, on a phone and on a desktop.
import assert from 'node:assert/strict';
import test from 'node:test';
import { closeAtRandom } from '../closes.mjs';

for (const [device, seed] of [['phone', 2026], ['desktop', 2027]]) {
  test(`on a ${device}, twenty closes and twenty reloads lose nothing that was done`, async (t) => {
    const done = await closeAtRandom(t, { device, closes: 20, reloads: 20, seed });
    console.log(JSON.stringify({ device, ...done }));
    assert.ok(done.levels >= 40 && done.upgrades === 1 && done.chests >= 5 && done.quests >= 1, JSON.stringify(done));
  });
}
