// Screenshots of every screen of the late game, portrait and landscape, to tell whether a change moved a pixel:
//   node tools/screenshots.mjs shoot FOLDER [PLAYTEST] [SAVE_FOLDER]   plays each screen's taps and shoots it
//   node tools/screenshots.mjs compare FOLDER OTHER                  says, for each picture, how many pixels differ
// The late game is the one that `./check bench` makes (build/release/saves/late-android).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const root = path.dirname(path.dirname(new URL(import.meta.url).pathname));
const SIZES = ['540x960', '960x540'];
const RESUME_TIME = '2026-03-03T10:16:00Z';
// The main container is in the bottom panel of a portrait screen and in the left panel of a landscape one.
const main = (option) => (size) => `Interface/${size === SIZES[0] ? '' : 'Panel\\ Left/'}Main\\ Container/${option}`;
const SCREENS = {
  hub: [],
  reserve: ['Reserve'],
  recruit: ['Recruit'],
  stats: ['Totals'],
  'buy-count': ['Buy\\ Count'],
  'hero-details': [main('Heroes/Container/Scroll/Content/HU3/Holder')],
  upgrades: ['Upgrades'],
  'upgrades-misc': ['Upgrades', main('Upgrades/Container/Tabs/Misc')],
  gear: ['Gear'],
  'gear-raid': ['Gear', main('Gear/Container/Tabs/Raid')],
  portal: ['Portal'],
  'essence-upgrades': ['Portal', main('Portal/Container/Scroll/Cards/Essence/Button')],
  quests: ['Quests'],
  'quests-worlds': ['Quests', main('Quests/Container/Tabs/World')],
  store: ['Store'],
  'store-gems': ['Store', main('Store/Container/Tabs/Gems')],
  'store-packages': ['Store', main('Store/Container/Tabs/Packages')],
  settings: ['Settings'],
  chests: ['Chests'],
};

function shoot(folder, playtest = path.join(root, 'build/release/playtest'), save = path.join(root, 'build/release/saves/late-android')) {
  fs.mkdirSync(folder, { recursive: true });
  for (const size of SIZES)
    for (const [name, taps] of Object.entries(SCREENS)) {
      const data = fs.mkdtempSync(path.join(os.tmpdir(), 'ravelnor-shots-'));
      fs.copyFileSync(path.join(save, 'settings.json'), path.join(data, 'settings.json'));
      const file = path.join(path.resolve(folder), `${name}-${size}.png`);
      const script = ['wait 3', ...taps.flatMap((tap) => [`tap ${typeof tap === 'function' ? tap(size) : tap}`, 'wait 1']), `shot ${file}`, ''].join('\n');
      const run = spawnSync(playtest, ['--data-dir', data, '--clock', RESUME_TIME, '--screen', size, '-'], { input: script, encoding: 'utf8' });
      fs.rmSync(data, { recursive: true, force: true });
      if (run.status !== 0) throw new Error(`${name} at ${size}: ${run.stderr}${run.stdout}`);
    }
}

/** The RGBA pixels of an 8-bit RGBA or RGB PNG, as playtest writes them. */
function pixels(file) {
  const bytes = fs.readFileSync(file);
  let width = 0, height = 0, channels = 4;
  const data = [];
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') [width, height, channels] = [body.readUInt32BE(0), body.readUInt32BE(4), body[9] === 2 ? 3 : 4];
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const row = width * channels;
  const out = Buffer.alloc(height * row);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (row + 1)];
    for (let x = 0; x < row; x++) {
      const value = raw[y * (row + 1) + 1 + x];
      const a = x >= channels ? out[y * row + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * row + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * row + x - channels] : 0;
      const paeth = () => {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      };
      const predicted = [0, a, b, (a + b) >> 1, filter === 4 ? paeth() : 0][filter];
      out[y * row + x] = (value + predicted) & 0xff;
    }
  }
  return { width, height, channels, out };
}

function compare(folder, other) {
  let differing = 0;
  for (const name of fs.readdirSync(folder).filter((file) => file.endsWith('.png')).sort()) {
    const one = pixels(path.join(folder, name)), two = pixels(path.join(other, name));
    if (one.width !== two.width || one.height !== two.height) {
      console.log(`${name}: ${one.width}x${one.height} against ${two.width}x${two.height}`);
      differing++;
      continue;
    }
    let count = 0, left = one.width, top = one.height, right = -1, bottom = -1;
    for (let i = 0; i < one.width * one.height; i++) {
      let same = true;
      for (let k = 0; k < one.channels; k++) same &&= one.out[i * one.channels + k] === two.out[i * two.channels + k];
      if (same) continue;
      count++;
      const x = i % one.width, y = Math.floor(i / one.width);
      [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
    }
    console.log(count ? `${name}: ${count} pixels differ, within [${left} ${top} ${right - left + 1} ${bottom - top + 1}]` : `${name}: the same`);
    differing += count > 0;
  }
  console.log(`${differing} differ`);
  return differing;
}

const [command, ...rest] = process.argv.slice(2);
if (command === 'shoot') shoot(...rest);
else if (command === 'compare') process.exitCode = compare(...rest) ? 1 : 0;
else {
  console.error('node tools/screenshots.mjs shoot FOLDER [PLAYTEST] [SAVE_FOLDER] | compare FOLDER OTHER');
  process.exitCode = 2;
}
