// The game's cloud saves between two devices of one player: two data folders that share one cloud folder.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { playGame, scratch } from '../support/programs.mjs';

const SETTINGS = 'tap Interface/Stage\\ Bar/Settings\nwait 0.5';
const SIGN_IN = `${SETTINGS}\ntap "Sign In"\nwait 1`;
const CLOUD_SAVE = `${SETTINGS}\ntap "Cloud Save"\nwait 1\nexpect "Done!"\ntap "Okay"`;
const CLOUD_LOAD = (outcome) => `${SETTINGS}\ntap "Cloud Load"\nwait 1\nexpect "${outcome}"\ntap "Okay"`;

/** Plays the lines on a device and insists that nothing failed or was warned about. Gives the states printed. */
function device(lines, ...options) {
  const { status, stderr, states } = playGame([...lines, 'state'].join('\n'), ...options);
  assert.equal(status, 0, stderr);
  for (const state of states) assert.equal(state.warnings, 0, stderr);
  return states;
}

const progressOf = (state) => ({
  stage: state.stage,
  stagesCleared: state.stagesCleared,
  gold: state.currencies.Gold,
  shards: state.currencies.Shards,
});

const NOTHING = { stage: 1, stagesCleared: 0, gold: 0, shards: 0 };

const cloudDocument = (cloud) => {
  const [player] = fs.readdirSync(cloud).filter((name) => name.startsWith('player-'));
  return fs.readFileSync(path.join(cloud, player), 'utf8');
};

test('progress moves to a fresh device through the cloud', (t) => {
  const editions = [
    // Phones sign in and use the settings buttons on both devices.
    { edition: 'android', save: [SIGN_IN, CLOUD_SAVE], load: [SIGN_IN, CLOUD_LOAD('Done!')] },
    { edition: 'ios', save: [SIGN_IN, CLOUD_SAVE], load: [SIGN_IN, CLOUD_LOAD('Done!')] },
    // The browser saves to the cloud right after a renewal, and the page's login loads the cloud save at start.
    { edition: 'browser', save: ['reset', 'wait 2'], load: [] },
  ];
  for (const { edition, save, load } of editions) {
    const cloud = scratch(t);
    const on = ['--edition', edition, '--cloud-dir', cloud];
    const played = device(
      ['wait 2', 'give Gold 5000', 'give Shards 300', 'stage 20', 'wait 20', ...save],
      '--data-dir',
      scratch(t),
      ...on,
    ).at(-1);
    assert.notDeepEqual(progressOf(played), NOTHING, edition);

    const [fresh, loaded] = device(['wait 1', 'state', ...load, 'wait 1'], '--data-dir', scratch(t), ...on);
    if (edition !== 'browser') assert.deepEqual(progressOf(fresh), NOTHING);
    assert.deepEqual(progressOf(loaded), progressOf(played), edition);
  }
});
