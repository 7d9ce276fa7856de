// Damaged forms of a real save, for the whole program to start from: the same kinds of damage as the rules tests use,
// on the save as the desktop keeps it, with the screens drawn on top.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { built, playGame } from './programs.mjs';

const SAVE_KEY = '__pm_gameData';
const settingsFile = fileURLToPath(new URL('../../content/settings.yaml', import.meta.url));
const SALT = fs.readFileSync(settingsFile, 'utf8').match(/^salt: (\S+)$/m)[1];

/** The late game that the scripted games make, as its settings. */
export function lateGame() {
  return JSON.parse(fs.readFileSync(path.join(built('saves'), 'late-android', 'settings.json'), 'utf8'));
}

/** A random source that a seed repeats. */
function chance(seed) {
  let state = seed >>> 0 || 1;
  return (count) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return Math.floor(((state >>> 0) / 2 ** 32) * count);
  };
}

function paths(json, at, found) {
  if (json && typeof json === 'object') {
    for (const key of Object.keys(json)) {
      found.push([...at, key]);
      paths(json[key], [...at, key], found);
    }
  }
  return found;
}

const WRONG = ['x', [], {}, null, true, -1, 0.5, 1e308, -1e308, 2147483648, -2147483649, 9007199254740991, 3.5e38, 0];
const IDS = ['zz_unknown', '', 'HU3', 'B11', 'ge_0'];

const nested = (depth) => '['.repeat(depth) + ']'.repeat(depth);

/** Damage that only text can carry: an entry nested far deeper than any record, one far larger, or a member twice. */
function outsized(text, pick) {
  const end = text.indexOf('],"cv":');
  switch (pick(4)) {
    case 0:
      return { text: `${text.slice(0, end)},${nested(100000)}${text.slice(end)}`, done: 'an entry nested 100000 deep' };
    case 1:
      return { text: `${text.slice(0, end)},"${'x'.repeat(4000000)}"${text.slice(end)}`, done: 'a huge last entry' };
    case 2:
      return { text: `{"av":1e300,${text.slice(1)}`, done: '"av" given twice' };
    default:
      return { text: `{"d":["{}"],${text.slice(1)}`, done: '"d" given twice' };
  }
}

/** The document damaged by a seed, and what was done. Half of the time its checksum is made right again. */
export function damage(text, seed) {
  const pick = chance(seed);
  const document = JSON.parse(text);
  const kind = pick(10);
  if (kind === 0) {
    const at = pick(text.length);
    return { text: text.slice(0, at), done: `cut at ${at}` };
  }
  if (kind === 1) return outsized(text, pick);
  const done = [];
  for (let changes = 1 + pick(3); changes > 0; --changes) {
    const entry = pick(document.d.length);
    const record = JSON.parse(document.d[entry]);
    const all = paths(record, [], []);
    const where = all[pick(all.length)];
    const parent = where.slice(0, -1).reduce((json, key) => json[key], record);
    const key = where.at(-1);
    const how = pick(3);
    if (how === 0) {
      if (Array.isArray(parent)) parent.splice(Number(key), 1);
      else delete parent[key];
    } else {
      parent[key] = typeof parent[key] === 'string' && how === 2 ? IDS[pick(IDS.length)] : WRONG[pick(WRONG.length)];
    }
    done.push(`entry ${entry} /${where.join('/')} ${how === 0 ? 'dropped' : `= ${JSON.stringify(parent[key])}`}`);
    document.d[entry] = JSON.stringify(record);
  }
  if (pick(2) === 0 && typeof document.av === 'number') {
    // The number as the game writes it into the checksum: a whole number has no decimal point.
    const checked = `${document.d[0]}_${Number(document.av.toPrecision(15))}_${document.cv}`;
    document._h = createHash('md5').update(SALT + checked, 'utf8').digest('base64url');
    done.push('checksum made right');
  }
  return { text: JSON.stringify(document), done: done.join('; ') };
}

/** The local cloud names a player's document by a fingerprint of the title and the account. */
const fingerprint = (text) => createHash('md5').update(text).digest('hex').slice(0, 16).toUpperCase();

/**
 * What else a case may find in its data folder: the settings file as a pipe or a link, a stale draft beside it, or a
 * file of the cloud folder nested far too deep. Each is checked once the game has played on it.
 */
const PLACES = [
  {
    name: 'the settings file is a pipe',
    make: (data) => {
      fs.rmSync(path.join(data, 'settings.json'));
      execFileSync('mkfifo', [path.join(data, 'settings.json')]);
    },
    check: (data) => assert.equal(fs.statSync(path.join(data, 'settings.json.unreadable')).isFIFO(), true),
  },
  {
    name: 'a stale draft is a folder',
    make: (data) => fs.mkdirSync(path.join(data, 'settings.json.new')),
    check: (data) => assert.equal(fs.existsSync(path.join(data, 'settings.json.new')), false),
  },
  {
    name: 'the settings file is a link',
    make: (data) => {
      fs.renameSync(path.join(data, 'settings.json'), path.join(data, 'kept.json'));
      fs.symlinkSync('kept.json', path.join(data, 'settings.json'));
    },
    check: (data) => assert.equal(fs.readlinkSync(path.join(data, 'settings.json')), 'kept.json', 'the link is kept'),
  },
  {
    name: 'the games service is nested far too deep',
    make: (data) => writeCloud(data, 'games-service.json', `{"playerId":${nested(100000)}}`),
    check: (data) => assert.equal(readCloud(data, 'games-service.json'), `{"playerId":${nested(100000)}}`),
  },
  {
    name: "the player's account is nested far too deep",
    make: (data) => {
      writeCloud(data, 'games-service.json', '{"playerId":"deep-one"}');
      writeCloud(data, `player-${fingerprint('ravelnor games deep-one')}.json`, `{"data":${nested(100000)}}`);
    },
    check: (data) =>
      assert.equal(readCloud(data, `player-${fingerprint('ravelnor games deep-one')}.json`), `{"data":${nested(100000)}}`),
  },
  {
    name: 'a file of the cloud folder is a pipe',
    make: (data) => {
      fs.mkdirSync(path.join(data, 'cloud'));
      execFileSync('mkfifo', [path.join(data, 'cloud', 'games-service.json')]);
    },
    check: (data) => assert.equal(fs.statSync(path.join(data, 'cloud', 'games-service.json')).isFIFO(), true),
  },
  { name: 'nothing else', make: () => {}, check: () => {} },
];

function writeCloud(data, name, text) {
  fs.mkdirSync(path.join(data, 'cloud'), { recursive: true });
  fs.writeFileSync(path.join(data, 'cloud', name), text);
}

const readCloud = (data, name) => fs.readFileSync(path.join(data, 'cloud', name), 'utf8');

/**
 * Starts the whole game on each damaged form of the late game, plays, closes and starts again: no failure escapes, no
 * balance is below nothing, and the document left behind is a whole one; one that could not be read is kept beside it.
 */
export function proveOnTheWholeGame({ folder, count, seed }) {
  const settings = lateGame();
  // The welcome back dialog that every start over a saved game with gold opens covers the tabs, so the script only
  // plays, with the hub, its bars and the dialog drawn over the damaged state.
  const script = 'wait 10\nrestart 30\nwait 10\nstate\n';
  for (let i = 0; i < count; ++i) {
    const { text, done } = damage(settings[SAVE_KEY], seed + i);
    const place = PLACES[(seed + i) % PLACES.length];
    const where = `case ${seed + i}: ${done}; ${place.name}`;
    const data = path.join(folder, String(i));
    fs.mkdirSync(data);
    fs.writeFileSync(path.join(data, 'settings.json'), JSON.stringify({ ...settings, [SAVE_KEY]: text }));
    place.make(data);

    const run = playGame(script, '--data-dir', data);
    assert.equal(run.status, 0, `${where}: ${run.stderr.slice(0, 2000)}`);
    for (const state of run.states)
      for (const [currency, amount] of Object.entries(state.currencies))
        assert.ok(Number.isFinite(amount) && amount >= 0, `${where}: ${currency} is ${amount}`);
    const left = JSON.parse(fs.readFileSync(path.join(data, 'settings.json'), 'utf8'));
    assert.equal(JSON.parse(left[SAVE_KEY]).d.length, 3, `${where}: the save left behind is not whole`);
    const aside = left[`${SAVE_KEY}.unreadable`];
    assert.ok(aside === undefined || aside === text, `${where}: the unreadable save was not kept as it was`);
    place.check(data);
    fs.rmSync(data, { recursive: true });
  }
}
