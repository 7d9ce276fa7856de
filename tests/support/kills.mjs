// The game in its window, killed again and again at moments chosen by chance, each start on what the last one left.
//
// The last completed save is what the data folder's settings file holds once the killed program is gone: the game
// writes a draft beside it and renames the draft over it, so at any moment the file is a whole save. Each kill is
// checked against that save:
// - the file is always a whole save document with a right checksum, never a cut one;
// - it never goes back: its time stamp and its progress are at least those of every save seen before;
// - the next start has it: the first save of the next run counts one session more than it, has got at least as far,
//   and keeps its first session.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { built, chance, playGame } from './programs.mjs';

const SAVE_KEY = '__pm_gameData';
const POLL_MS = 5;
const WINDOW_PATIENCE_MS = 60_000;
const END_PATIENCE_MS = 15_000;

/** A display of its own, for as long as the test runs. Gives its environment and a way to end it. */
export async function display() {
  const server = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x800x24', '-noreset'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const [number] = await once(server.stdout, 'data');
  const env = {
    ...process.env,
    DISPLAY: `:${String(number).trim()}`,
    SDL_VIDEODRIVER: 'x11',
    ALSOFT_DRIVERS: 'null',
    ASAN_OPTIONS: 'detect_leaks=0', // a killed program leaves no report anyway
  };
  return { env, end: () => server.kill() };
}

const SETTINGS = 'Interface/Stage Bar/Settings';
const CLOUD_SAVE = 'Interface/Dialogs/Settings/Window/Cloud Save';
const DIALOG_MS = 1500; // for the settings dialog to come

/**
 * Where the settings button and the dialog's "Cloud Save" are, as parts of the window's width and height: playtest
 * lays out the same screen as the window shows.
 */
function cloudSaveButtons() {
  const [width, height] = [540, 960];
  const script = `wait 3\nscreen\ntap ${SETTINGS.replaceAll(' ', '\\ ')}\nwait 1\nscreen\n`;
  const run = playGame(script, '--screen', `${width}x${height}`);
  assert.equal(run.status, 0, run.stderr);
  const where = {};
  for (const [, name, left, top, across, down] of run.stdout.matchAll(/ (Interface\/[^[\n]+) \[(\d+) (\d+) (\d+) (\d+)\]/g))
    where[name] ??= { x: (Number(left) + Number(across) / 2) / width, y: (Number(top) + Number(down) / 2) / height };
  for (const place of [SETTINGS, CLOUD_SAVE]) assert.ok(where[place], `playtest shows no ${place}`);
  return { settings: where[SETTINGS], cloudSave: where[CLOUD_SAVE] };
}

/** The save in a settings file, as its members: sessions, progress, first session and time stamp. */
function saveIn(file) {
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch {
    return null;
  }
  const settings = JSON.parse(text); // a settings file cut short would fail here
  if (!settings[SAVE_KEY]) return null;
  const document = JSON.parse(settings[SAVE_KEY]);
  const director = JSON.parse(document.d[0]);
  return {
    text: settings[SAVE_KEY],
    stamp: BigInt(document.ts),
    progress: document.av,
    sessions: director['30'] ?? 0,
    firstSession: director['15'],
  };
}

/** Every document of a cloud folder is whole JSON. */
function checkCloud(cloud, where) {
  for (const name of fs.existsSync(cloud) ? fs.readdirSync(cloud) : []) {
    if (!name.endsWith('.json') || name === 'settings.json') continue;
    assert.doesNotThrow(() => JSON.parse(fs.readFileSync(path.join(cloud, name), 'utf8')), `${where}: ${name} is damaged`);
  }
}

/**
 * Watches a cloud folder that several games share, from now until `end()`, which gives what was seen: how often each
 * document changed. At every look each of its documents is there still and whole JSON, and none loses what it held:
 * the games service's player stays the one it was, its scores and achievements only ever rise, and a player's cloud
 * data and currencies are never dropped.
 */
export function watchCloud(cloud) {
  const seen = { looks: 0, changes: {} };
  const last = new Map(); // the text and the document of each file, as last seen
  const look = () => {
    ++seen.looks;
    const names = (fs.existsSync(cloud) ? fs.readdirSync(cloud) : []).filter((name) => name.endsWith('.json'));
    // A document is replaced whole, in one step, so it is never away, not even for a moment.
    for (const name of last.keys()) assert.ok(names.includes(name), `the cloud's ${name} has gone`);
    for (const name of names) {
      let text;
      try {
        text = fs.readFileSync(path.join(cloud, name), 'utf8');
      } catch (error) {
        assert.ok(!last.has(name), `the cloud's ${name} cannot be read: ${error.message}`);
        continue; // not there yet
      }
      const before = last.get(name);
      if (before?.text === text) continue;
      let now;
      assert.doesNotThrow(() => (now = JSON.parse(text)), `the cloud's ${name} is damaged: ${text.slice(0, 200)}`);
      if (before) {
        seen.changes[name] = (seen.changes[name] ?? 0) + 1;
        checkKept(name, before.document, now);
      }
      last.set(name, { text, document: now });
    }
  };
  let watching = true;
  const watcher = (async () => {
    while (watching) {
      look();
      await sleep(POLL_MS);
    }
  })();
  return {
    end: async () => {
      watching = false;
      await watcher;
      look();
      return { ...seen, files: [...last.keys()].sort() };
    },
  };
}

/** What a change of a cloud document must keep of what it held. */
function checkKept(name, before, now) {
  const where = `the cloud's ${name}`;
  if (before.playerId) assert.equal(now.playerId, before.playerId, `${where}: the player changed`);
  for (const section of ['scores', 'achievements'])
    for (const [id, mark] of Object.entries(before[section] ?? {}))
      assert.ok((now[section]?.[id] ?? -Infinity) >= mark, `${where}: the ${section} mark ${id} went back from ${mark}`);
  for (const key of Object.keys(before.data ?? {})) assert.ok(key in (now.data ?? {}), `${where}: the data ${key} was lost`);
  for (const code of Object.keys(before.currencies ?? {}))
    assert.ok(code in (now.currencies ?? {}), `${where}: the currency ${code} was lost`);
}

/**
 * Starts the game `kills` times in one data folder and kills each run at a moment chosen by chance: while it starts,
 * while it plays, or while the pause that comes with hiding the window saves, `lifeMs` after its window is shown.
 * With `cloud`, that is its cloud folder, which another game may be using, or have as its data folder. With
 * `cloudSaves`, the player also presses "Cloud Save" in the settings now and then, as a player of two devices does; the
 * game must then have its window on a display of its own. Gives what was seen.
 */
export async function killAgainAndAgain({ env, folder, cloud, cloudSaves, kills, seed, lifeMs: [shortest, longest] = [300, 6000] }) {
  const between = chance(seed);
  const file = path.join(folder, 'settings.json');
  const xdotool = (...words) => execFileSync('xdotool', words.map(String), { env, encoding: 'utf8' }).trim();
  const buttons = cloudSaves ? cloudSaveButtons() : null;
  // A press as a mouse gives it: the pointer comes, the button goes down and, a moment later, up.
  const press = async (window, { x, y }) => {
    const shape = Object.fromEntries(xdotool('getwindowgeometry', '--shell', window).split('\n').map((line) => line.split('=')));
    const [left, top] = [Number(shape.X) + Math.round(x * Number(shape.WIDTH)), Number(shape.Y) + Math.round(y * Number(shape.HEIGHT))];
    xdotool('mousemove', left - 1, top - 1);
    await sleep(50);
    xdotool('mousemove', left, top, 'mousedown', 1);
    await sleep(100);
    xdotool('mouseup', 1);
  };
  const saveToCloud = async (window) => {
    await press(window, buttons.settings); // or, with the dialog open already, a press beside it that may close it
    await sleep(DIALOG_MS);
    await press(window, buttons.cloudSave);
  };
  let completed = null; // the last completed save
  const seen = { saves: 0, killedWhileSaving: 0, runsWithoutSave: 0 };

  for (let kill = 0; kill < kills; ++kill) {
    const where = `kill ${kill + 1} of ${kills} in ${path.basename(folder)} (seed ${seed})`;
    const options = ['--data-dir', folder, ...(cloud ? ['--cloud-dir', cloud] : [])];
    const child = spawn(built('ravelnor'), options, { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let said = '';
    child.stderr.on('data', (text) => (said += text));
    const gone = once(child, 'close');

    // Every save that this run writes is checked against the one before it while the run goes on.
    let firstOfRun = true;
    let lastText = completed?.text;
    const check = () => {
      const save = saveIn(file);
      if (!save || save.text === lastText) return;
      lastText = save.text;
      ++seen.saves;
      if (completed) {
        assert.ok(save.stamp > completed.stamp, `${where}: a save goes back in time`);
        assert.ok(save.progress >= completed.progress, `${where}: a save has lost progress`);
        assert.equal(save.firstSession, completed.firstSession, `${where}: the first session changed`);
        const sessions = firstOfRun ? completed.sessions + 1 : completed.sessions;
        assert.equal(save.sessions, sessions, `${where}: the start did not take the last save`);
      }
      firstOfRun = false;
      completed = save;
    };
    let watching = true;
    const watcher = (async () => {
      while (watching) {
        check();
        await sleep(POLL_MS);
      }
    })();

    // One life in five ends while the program starts; the others once its window is up, however long a loaded
    // machine takes to show it.
    const whileStarting = between(0, 1) < 0.2;
    const lifeMs = whileStarting ? between(0, 1000) : between(shortest, longest);
    let started = Date.now();
    let window = '';
    let seenWindow = false;
    while (Date.now() - started < lifeMs) {
      if (!window) {
        try {
          const wasSeen = seenWindow;
          window = xdotool('search', '--pid', child.pid, '--name', 'Ravelnor').split('\n')[0];
          seenWindow = true;
          if (!whileStarting && !wasSeen) started = Date.now();
        } catch {
          assert.ok(Date.now() - started < WINDOW_PATIENCE_MS, `${where}: no window`);
        }
      } else if (buttons && !firstOfRun && between(0, 1) < 0.5) {
        // Once this run has saved, its game is up and, from its second start on, logged in to the cloud.
        try {
          await saveToCloud(window);
        } catch {
          window = ''; // gone while it was pressed
        }
      } else if (between(0, 1) < 0.3) {
        // Hidden and shown again: the pause saves, and the kill may come in the middle of it. A window that a busy
        // machine's window system has not quite made yet is looked for again.
        try {
          xdotool('windowunmap', window);
          await sleep(between(0, 150));
          if (Date.now() - started >= lifeMs) {
            ++seen.killedWhileSaving;
            break;
          }
          xdotool('windowmap', window);
        } catch {
          window = '';
        }
      }
      await sleep(between(20, 400));
    }
    const before = seen.saves;
    child.kill('SIGKILL');
    await gone;
    watching = false;
    await watcher;
    check();
    if (seen.saves === before && firstOfRun) ++seen.runsWithoutSave;

    assert.doesNotMatch(said, /damaged|already running/, `${where}: ${said}`);
    if (cloud) checkCloud(cloud, where);
    const left = saveIn(file);
    assert.equal(left?.text, completed?.text, `${where}: the file holds another save than the last one seen`);
  }
  return seen;
}

/**
 * Plays the game in a folder that is also its cloud folder, twice, and ends it with SIGTERM: it must end at once, and
 * save as it ends. The second start signs in to the games service, which keeps its documents in that folder.
 */
export async function endWithCloudInDataFolder({ env, folder }) {
  for (const sessions of [1, 2]) {
    const child = spawn(built('ravelnor'), ['--data-dir', folder, '--cloud-dir', folder], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    const gone = once(child, 'close');
    try {
      await playThenEnd({ env, folder, child, gone, sessions });
    } finally {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
      await gone;
    }
  }
}

async function playThenEnd({ env, folder, child, gone, sessions }) {
  const file = path.join(folder, 'settings.json');
  let said = '';
  child.stderr.on('data', (text) => (said += text));
  const xdotool = (...words) => execFileSync('xdotool', words.map(String), { env, encoding: 'utf8' }).trim();

  // Hidden and shown again until the pause has saved this start, and, on the second, the games service is in.
  const started = Date.now();
  const signedIn = () => sessions === 1 || fs.existsSync(path.join(folder, 'games-service.json'));
  while ((saveIn(file)?.sessions ?? 0) < sessions || !signedIn()) {
    assert.ok(Date.now() - started < WINDOW_PATIENCE_MS, `start ${sessions} did not save, or did not sign in: ${said}`);
    try {
      const windows = xdotool('search', '--pid', child.pid, '--name', 'Ravelnor').split('\n');
      for (const window of windows) xdotool('windowunmap', window);
      await sleep(300);
      for (const window of windows) xdotool('windowmap', window);
    } catch {
      // no window yet, or one that has just gone
    }
    await sleep(300);
  }
  const asked = Date.now();
  child.kill('SIGTERM');
  const [status] = await gone;
  assert.equal(status, 0, said);
  assert.ok(Date.now() - asked < END_PATIENCE_MS, `start ${sessions} took ${Date.now() - asked} ms to end`);
  assert.equal(saveIn(file).sessions, sessions);
  checkCloud(folder, `start ${sessions}`);
}
