// The whole game, screens and all, started on damaged forms of the late game. The long runs try three hundred.
import { test } from 'node:test';
import { proveOnTheWholeGame } from '../support/damage.mjs';
import { scratch } from '../support/programs.mjs';

test('the whole game plays on, or starts afresh, from a damaged late game', (t) => {
  proveOnTheWholeGame({ folder: scratch(t), count: 7, seed: 1 });
});
