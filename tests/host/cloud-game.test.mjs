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

test('a device that has got further refuses an older cloud save', (t) => {
  const editions = [
    // From its second start the phone signs in by itself, and the label tells of the refusal.
    { edition: 'android', save: [SIGN_IN, CLOUD_SAVE], load: [CLOUD_LOAD('Old Data!')] },
    // The browser loads at start, once its local save is in, and stays as it was.
    { edition: 'browser', save: [CLOUD_SAVE], load: [] },
  ];
  for (const { edition, save, load } of editions) {
    const cloud = scratch(t);
    const on = ['--edition', edition];
    const poorer = device(['wait 20', ...save], '--data-dir', scratch(t), '--cloud-dir', cloud, ...on).at(-1);
    const before = cloudDocument(cloud);

    // What the richer device has stored is what it shows after a restart, which saves in a browser as in a phone.
    const richer = scratch(t);
    const played = device(['give Gold 9000', 'wait 120', 'restart', 'wait 1'], '--data-dir', richer, '--cloud-dir', scratch(t), ...on);
    assert.ok(played.at(-1).stagesCleared > poorer.stagesCleared, edition);
    const [refused, restarted] = device(
      ['wait 1', ...load, 'state', 'restart', 'wait 1'],
      '--data-dir',
      richer,
      '--cloud-dir',
      cloud,
      ...on,
    );
    for (const state of [refused, restarted]) {
      assert.equal(state.stagesCleared, played.at(-1).stagesCleared, edition);
      assert.ok(state.currencies.Gold >= played.at(-1).currencies.Gold, edition);
    }
    assert.equal(cloudDocument(cloud), before, `${edition}: the cloud save is left as it was`);
  }
});

test('a cloud load in a battle or a dungeon leaves a game that plays on', (t) => {
  const cloud = scratch(t);
  const saved = device(['give Gold 5000', 'wait 120', SIGN_IN, CLOUD_SAVE], '--data-dir', scratch(t), '--cloud-dir', cloud);
  const places = [
    { where: 'a stage battle', go: [] },
    { where: 'a dungeon', go: ['portal aread_01', 'wait 4'] },
  ];
  for (const { where, go } of places) {
    const states = device(
      ['wait 3', SIGN_IN, ...go, 'state', CLOUD_LOAD('Done!'), 'state', 'wait 60', 'state', 'restart', 'wait 1'],
      '--data-dir',
      scratch(t),
      '--cloud-dir',
      cloud,
    );
    const [before, loaded, later, restarted] = states;
    assert.equal(before.battle, 'on', where);
    assert.equal(before.location, go.length ? 'aread_01' : 'areas_01', where);
    assert.deepEqual(progressOf(loaded), progressOf(saved.at(-1)), where);
    assert.deepEqual([loaded.location, loaded.rankOnly], ['areas_01', false], where);
    assert.ok(later.stagesCleared > loaded.stagesCleared, `${where}: the party fights on`);
    assert.ok(later.currencies.Gold > loaded.currencies.Gold, `${where}: and collects its loot`);
    assert.ok(restarted.stagesCleared >= loaded.stagesCleared, `${where}: a restart loads the cloud's progress`);
  }
});

test('while every request to the backend fails, the local and the cloud save stay whole', (t) => {
  const editions = [
    { edition: 'android', first: [SIGN_IN], load: [SIGN_IN, CLOUD_LOAD('Done!')] },
    // The browser's renewal also tries the cloud on its own.
    { edition: 'browser', first: [], more: ['reset', 'wait 5'], load: [] },
  ];
  for (const { edition, first, more = [], load } of editions) {
    const cloud = scratch(t);
    const data = scratch(t);
    const on = ['--edition', edition, '--cloud-dir', cloud];
    device(['wait 20', ...first, CLOUD_SAVE], '--data-dir', data, ...on);
    const before = cloudDocument(cloud);

    const failing = [SETTINGS, 'tap "Cloud Save"', 'wait 1', 'expect "Failed!"'];
    failing.push('tap "Cloud Load"', 'wait 1', 'expect "Failed!"', 'tap "Okay"');
    const [offline, restarted] = device(
      ['wait 1', 'network down', 'give Shards 700', 'wait 60', ...failing, ...more, 'wait 60', 'state', 'restart', 'wait 1'],
      '--data-dir',
      data,
      ...on,
    );
    assert.equal(cloudDocument(cloud), before, edition);
    assert.equal(restarted.currencies.Shards, offline.currencies.Shards, `${edition}: the local save holds the shards`);

    // Once the backend answers again, the cloud save that was kept still moves to a fresh device.
    const fresh = device(['wait 1', ...load], '--data-dir', scratch(t), ...on).at(-1);
    assert.equal(fresh.currencies.Shards, 0, edition);
    assert.ok(fresh.stagesCleared > 0, edition);
  }
});

test('a fresh browser whose cloud load failed does not write over the cloud save, and takes it once it comes', (t) => {
  const cloud = scratch(t);
  const on = ['--edition', 'browser', '--cloud-dir', cloud];
  const saved = device(['give Gold 5000', 'wait 20', CLOUD_SAVE], '--data-dir', scratch(t), ...on).at(-1);
  const before = cloudDocument(cloud);

  // The renewal's cloud save comes while the load is refused; the load is asked again 5 s after it failed.
  const [renewed, later] = device(
    ['network down load', 'wait 1', 'network up', 'reset', 'wait 1', 'state', 'wait 20'],
    '--data-dir',
    scratch(t),
    ...on,
  );
  assert.equal(cloudDocument(cloud), before);
  assert.ok(renewed.currencies.Gold < saved.currencies.Gold);
  assert.ok(later.currencies.Gold >= saved.currencies.Gold);
});

test('the browser saves to the cloud as it enters an area once 300 s have passed since its last cloud save', (t) => {
  const cases = [
    ['browser', 280, false],
    ['browser', 330, true],
    ['android', 330, false],
  ];
  for (const [edition, seconds, saves] of cases) {
    const cloud = scratch(t);
    const on = ['--edition', edition, '--data-dir', scratch(t), '--cloud-dir', cloud];
    const signIn = edition === 'android' ? [SIGN_IN] : [];
    const steps = [...signIn, 'give Gold 4000', `wait ${seconds}`, 'portal aread_01', 'wait 3'];
    assert.equal(device(steps, ...on).at(-1).location, 'aread_01');
    const kept = JSON.parse(cloudDocument(cloud)).data;
    assert.equal(Object.keys(kept).length > 0, saves, `${edition} after ${seconds} s`);
  }
});
