import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { packerPath } from '../lib/cache.mjs';
import { partsOf, separateQuestIcons } from '../lib/parts.mjs';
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

test('the backdrop of each place and the music go in parts of their own, which the first part lists', () => {
  const layer = (name, fill, page = '') =>
    `<symbol id="${name}" viewBox="0 0 40 40" ${page && `data-page="${page}"`}><rect width="40" height="40" fill="${fill}"/></symbol>`;
  // Two places share a page, which then stays in the first part.
  const game = project({
    'assets/sprites/places/atlas.yaml': 'units: 100',
    'assets/sprites/places/meadow.svg': svg('', layer('top', '#3a6', 'meadow') + layer('bottom', '#6a3', 'meadow')),
    'assets/sprites/places/snow.svg': svg('', layer('top', '#eef', 'snow')),
    'assets/sprites/places/moor.svg': svg('', layer('top', '#553')),
    'assets/sprites/places/fen.svg': svg('', layer('top', '#355')),
    'assets/sprites/ui/dot.svg': svg('viewBox="0 0 40 40"', '<circle r="20"/>'),
    'assets/sounds/s.yaml': 'sounds: {ui/button-click: [{noise: 1, decay: 0.1}], portal/open: [{noise: 1, decay: 0.2}]}',
  });
  const out = `${game}/game.pack`;
  fs.writeFileSync(`${game}/game.place-gone.pack`, 'a part that is no longer made');
  assert.equal(pack('--out', out, game).stderr, '');

  const files = fs.readdirSync(game).filter((file) => file.endsWith('.pack')).sort();
  assert.deepEqual(files, ['game.pack', 'game.place-meadow.pack', 'game.place-snow.pack', 'game.sounds.pack']);
  const later = new Map(files.slice(1).map((file) => [file.split('.')[1], fs.readFileSync(`${game}/${file}`)]));
  const index = readPack(fs.readFileSync(out), later);
  assert.deepEqual(Object.keys(index.parts), ['place-meadow', 'place-snow', 'sounds']);
  for (const [part, { file, size }] of Object.entries(index.parts)) {
    const bytes = later.get(part);
    assert.equal(file, `game.${part}.pack`);
    assert.equal(JSON.parse(bytes.subarray(8, 8 + bytes.readUInt32LE(4))).part, part);
    assert.equal(size, bytes.length - 8 - bytes.readUInt32LE(4));
  }
  const pageOf = (sprite) => index.page[index.sprite[sprite].page];
  assert.ok(['places/meadow/top', 'places/moor/top', 'ui/dot'].every((sprite) => pageOf(sprite).data.length > 0));
  assert.ok(index.clip['portal/open'].data.length > 0 && index.clip['ui/button-click'].data.length > 0);
  const raw = JSON.parse(fs.readFileSync(out).subarray(8, 8 + fs.readFileSync(out).readUInt32LE(4)));
  const partsOfData = (kind) => Object.fromEntries(Object.entries(raw[kind]).map(([name, { data }]) => [name, data[2] ?? '']));
  assert.deepEqual(partsOfData('clip'), { 'ui/button-click': '', 'portal/open': 'sounds' });
  assert.deepEqual(Object.values(partsOfData('page')).sort(), ['', '', 'place-meadow', 'place-snow']);
});

test('the looks of each enemy race, its bosses with them, come in a part of its own', () => {
  const picture = (name, fill) => `<symbol id="${name}" viewBox="0 0 40 40"><rect width="40" height="40" fill="${fill}"/></symbol>`;
  const game = project({
    'assets/sprites/units/atlas.yaml': 'units: 100',
    'assets/sprites/units/enemies/goblin.svg': svg('data-page="goblin"', picture('face-1', '#6a3') + picture('fizzgut', '#3a6')),
    'assets/sprites/units/enemies/rat.svg': svg('data-page="rat"', picture('face-1', '#886')),
    'assets/sprites/units/weapons.svg': svg('', picture('spear', '#999')),
  });
  const out = `${game}/game.pack`;
  assert.equal(pack('--out', out, game).stderr, '');
  const bytes = fs.readFileSync(out);
  const index = JSON.parse(bytes.subarray(8, 8 + bytes.readUInt32LE(4)));
  assert.deepEqual(Object.keys(index.parts), ['enemies-goblin', 'enemies-rat']);
  const partOf = (sprite) => index.page[index.sprite[sprite].page].data[2] ?? '';
  assert.deepEqual(
    ['units/enemies/goblin/face-1', 'units/enemies/goblin/fizzgut', 'units/enemies/rat/face-1', 'units/weapons/spear'].map(partOf),
    ['enemies-goblin', 'enemies-goblin', 'enemies-rat', '']);
});

test("the quests' icons come in a part of their own, on pages apart from the other icons of their hue", () => {
  const icon = (name) => [name, { name, atlas: { name: 'icons' }, page: 'orange' }];
  const sprites = new Map([icon('icons/quests/first-steps'), icon('icons/boosts/haste')]);
  separateQuestIcons(sprites);
  assert.deepEqual([...sprites.values()].map(({ page }) => page), ['orange-quests', 'orange']);
  const entries = { sprite: new Map([['icons/quests/first-steps', { page: 'icons/orange-quests#0' }], ['icons/boosts/haste', { page: 'icons/orange#0' }]]) };
  assert.deepEqual([...partsOf(entries).page], [['icons/orange-quests#0', 'quests']]);
});

test("the game's own pack is at most 3.5 MB to download", () => {
  const folder = project({});
  const { status, stdout, stderr } = pack('--report', '--out', `${folder}/game.pack`, packerPath('../..'));
  assert.equal(status, 0, stderr);
  const files = fs.readdirSync(folder).filter((file) => file.endsWith('.pack'));
  const gzipped = files.reduce((sum, file) => sum + zlib.gzipSync(fs.readFileSync(`${folder}/${file}`)).length, 0);
  assert.ok(files.length > 20 && gzipped <= 3_500_000, stdout);
});
