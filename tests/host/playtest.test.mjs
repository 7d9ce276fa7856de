// playtest and the content check, as their users see them: exit status, messages and output.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { built, playGame, playtest, scratch } from '../support/programs.mjs';

test('a command that fails gives 1, its line and what was on screen', () => {
  const cases = [
    ['expect "Nowhere"', /no visible label/],
    ['expect-no "Write"', /Caption shows that text/],
    ['tap "Covered"', /no visible label/],
    ['tap Under', /Canvas\/Under is covered/],
    ['tap pper', /no active object is called pper/],
    ['tap Stumble', /the diary stumbled/],
    ['drag Row1 Row10', /not in view together/],
    ['shot /no/such/folder/shot.png', /cannot write/],
  ];
  for (const [command, reason] of cases) {
    const { status, stdout, stderr } = playtest('Diary', `wait 0.1\n${command}\nstate\n`);
    assert.equal(status, 1, command);
    assert.ok(stderr.startsWith(`-:2: ${command}: `), stderr);
    assert.match(stderr, reason);
    assert.match(stderr, /On screen:\nbutton "Write more" Canvas\/Upper \[0 6 1080 179\]/);
    assert.equal(stdout, '');
  }
});

test('a bad script or option gives 2 before anything is played', () => {
  const lines = ['jump', 'layout everything', 'wait', 'wait -1', 'wait soon', 'wait 1 2', 'tap "Write', 'expect ""'];
  for (const line of [...lines, 'repeat', 'repeat twice', 'repeat 2', 'end', 'end now']) {
    const { status, stdout, stderr } = playtest('Diary', `state\n\n${line}\n`);
    assert.deepEqual([status, stdout], [2, ''], line);
    assert.match(stderr, /-:3: /);
  }
  const tooLong = playtest('Diary', 'repeat 1001\nrepeat 1000\nstate\nend\nend\n');
  assert.equal(tooLong.status, 2);
  assert.match(tooLong.stderr, /-:5: a script may play at most 1000000 lines in all/);
  for (const options of [['--seed', 'x'], ['--clock', '2026-02-30T00:00:00Z'], ['second.play']]) {
    assert.equal(playtest('Diary', '', ...options).status, 2, options.join(' '));
  }
});

test('the lines up to an end are played as often as their repeat says, and repeats nest', () => {
  const { status, stdout } = playtest('Diary', 'repeat 2\nrepeat 3\ntap Upper\nend\nstate\nend\nrepeat 0\nstate\nend\n'
    + 'expect "start upper upper upper upper upper upper ."\n');
  assert.equal(status, 0);
  assert.equal(stdout.trim().split('\n').length, 2);
});

test('a census counts what the game holds, and one noted earlier tells what has grown since', () => {
  const { status, stdout, stderr } = playGame('note-census start\nwait 60\ncensus\ncensus 3\n'
    + 'expect-census start 900 2\nexpect-census start 5\n');
  assert.equal(status, 1);
  assert.match(stderr, /^-:6: expect-census start 5: more than 5% more than at start: (\w+ [\d.]+, from \d+(; )?)+\n/);
  const [census, mean] = stdout.trim().split('\n').map((line) => JSON.parse(line));
  assert.deepEqual(Object.keys(mean), Object.keys(census));
  assert.ok(Object.keys(census).every((name) => Number.isInteger(census[name])));
  assert.ok(Object.keys(mean).some((name) => !Number.isInteger(mean[name])), 'the mean over three seconds');
  assert.deepEqual(Object.keys(census), ['objects', 'activeObjects', 'inactiveObjects', 'routines', 'waits', 'tweens',
    'subscriptions', 'heldSubscriptions', 'handles', 'heapBytes', 'residentBytes']);
  assert.equal(census.objects, census.activeObjects + census.inactiveObjects);
  for (const [name, figure] of Object.entries(census)) assert.ok(figure > 0, name);
});

test('the same seed, clock and script give the same output, and a data folder lasts', (t) => {
  const script = 'tap Upper\nrestart 5\nscreen\nstate\n';
  const first = playtest('Diary', script, '--seed', '7').stdout;
  assert.equal(playtest('Diary', script, '--seed', '7').stdout, first);
  assert.notEqual(playtest('Diary', script, '--seed', '70').stdout, first);
  assert.equal(JSON.parse(first.trim().split('\n').at(-1)).warnings, 0);

  const data = ['--data-dir', scratch(t)];
  playtest('Diary', 'tap Upper', ...data);
  assert.equal(playtest('Diary', 'expect "start upper pause quit start ."', ...data).status, 0);
});

test('the content check names the file, the object and the field of a mistake', (t) => {
  const root = scratch(t);
  const pack = path.join(root, 'faulty.pack');
  fs.mkdirSync(path.join(root, 'content/scenes'), { recursive: true });
  fs.writeFileSync(path.join(root, 'content/scenes/Faulty.yaml'), 'Canvas:\n  Canvas:\n  Button: {onClick: Nothing}\n');
  const packer = fileURLToPath(new URL('../../tools/packer/pack.mjs', import.meta.url));
  assert.equal(spawnSync(process.execPath, [packer, '--out', pack, '--cache', path.join(root, 'cache'), root]).status, 0);

  const { status, stderr } = spawnSync(built('checked_pack_program'), [pack], { encoding: 'utf8' });
  assert.equal(status, 1);
  assert.match(stderr, /Faulty\.yaml:1: Canvas: Button\.onClick/);
});
