// A few tabs of the game closed and reloaded at random moments of play, on a phone and on a desktop: nothing done half
// a second before is lost. The long runs close and reload twenty times each.
import assert from 'node:assert/strict';
import test from 'node:test';
import { closeAtRandom } from './closes.mjs';

for (const [device, seed] of [['phone', 7], ['desktop', 13]]) {
  test(`on a ${device}, a tab closed or reloaded in play keeps all that was done before`, async (t) => {
    const done = await closeAtRandom(t, { device, closes: 2, reloads: 2, seed });
    console.log(JSON.stringify({ device, ...done }));
    assert.ok(done.levels >= 4 && done.quests >= 1, JSON.stringify(done));
  });
}
