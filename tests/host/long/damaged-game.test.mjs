// Three hundred damaged forms of the late game, each started as the whole game.
import { test } from 'node:test';
import { proveOnTheWholeGame } from '../../support/damage.mjs';
import { scratch } from '../../support/programs.mjs';

test('the whole game plays on, or starts afresh, from three hundred damaged late games', (t) => {
  proveOnTheWholeGame({ folder: scratch(t), count: 300, seed: 1000 });
});
