import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { packerPath } from '../lib/cache.mjs';
import { project, readPack, svg } from './project.mjs';

const pack = (...args) => spawnSync(process.execPath, [packerPath('pack.mjs'), ...args], { encoding: 'utf8' });

test('the command joins its roots, gives the same bytes from any cache, and leaves the pack alone unless it changes', () => {
  const game = project({ 'content/settings.yaml': 'title: Ravelnor', 'assets/sounds/s.yaml': 'sounds: {puff: [{noise: 1, decay: 0.1}]}' });
  const extra = project({ 'assets/sprites/a/dot.svg': svg('viewBox="0 0 40 40"', '<circle r="20"/>') });
  const out = `${game}/game.pack`;
  const run = (cache) => pack('--out', out, '--depfile', `${out}.d`, '--cache', `${game}/${cache}`, game, extra);
  const stamp = () => fs.statSync(out).mtimeMs;

  assert.equal(run('one').stderr, '');
  const first = stamp();
  const index = readPack(fs.readFileSync(out));
  assert.deepEqual([JSON.parse(index.data.settings.data), Object.keys(index.sprite)], [{ title: 'Ravelnor' }, ['a/dot']]);
  const listed = fs.readFileSync(`${out}.d`, 'utf8').split(/(?<!\\)\s+/).map((file) => file.replaceAll('\\ ', ' '));
  assert.ok(listed.includes(`${extra}/assets/sprites/a/dot.svg`) && listed.includes(`${extra}/assets/sprites/a`));

  for (const cache of ['one', 'two']) assert.deepEqual([run(cache).status, stamp()], [0, first]);

  fs.writeFileSync(`${game}/content/settings.yaml`, 'title: [');
  const failed = run('one');
  assert.deepEqual([failed.status, stamp()], [1, first]);
  assert.match(failed.stderr, /^error: content\/settings.yaml:1: [^\n]*\n$/);
});

test("the game's own pack is at most 3.5 MB to download", () => {
  const out = `${project({})}/game.pack`;
  const { status, stdout, stderr } = pack('--report', '--out', out, packerPath('../..'));
  assert.equal(status, 0, stderr);
  assert.ok(zlib.gzipSync(fs.readFileSync(out)).length <= 3_500_000, stdout);
});
