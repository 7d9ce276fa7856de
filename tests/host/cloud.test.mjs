// Two data folders and one cloud folder are two devices of one player.
import assert from 'node:assert/strict';
import test from 'node:test';
import { playtest, scratch } from '../support/programs.mjs';

test('progress reaches another device through a shared cloud folder, and only through that', (t) => {
  const cloud = scratch(t);
  const play = (steps, ...options) => {
    const script = ['', 'tap SignIn', ...steps].join('\nwait 0.2\n');
    const { status, stderr } = playtest('Services', script, '--data-dir', scratch(t), ...options);
    assert.equal(status, 0, stderr);
  };
  play(['tap Buy', 'tap "Confirm"', 'tap Upload'], '--cloud-dir', cloud);
  play(['tap Download', 'expect "downloaded: 10 points"'], '--cloud-dir', cloud, '--seed', '2');
  play(['tap Download', 'expect "logged in: 0 points"']);
});
