// What the tests that drive whole programs share: where those are, scratch folders, and waiting.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const PATIENCE_MS = 60_000;

export const builds = fileURLToPath(new URL('../../build', import.meta.url));
export const built = (file) => path.join(process.env.RAVELNOR_BUILD ?? path.join(builds, 'sanitize'), file);

/** A random source that a seed repeats, so that a failing run can be played again. */
export function chance(seed) {
  let state = seed >>> 0 || 1;
  return (low, high) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return low + ((state >>> 0) / 2 ** 32) * (high - low);
  };
}

/** A folder that goes when the test ends. */
export function scratch(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ravelnor-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** Plays a script in a scene of the showcase. Gives `{status, stdout, stderr}`. */
export function playtest(scene, script, ...options) {
  const env = { ...process.env, RAVELNOR_SCENE: scene };
  return spawnSync(built('tests/showcase_playtest'), [...options, '-'], { input: script, env, encoding: 'utf8' });
}

/** Plays a script in the game itself. Gives `{status, stdout, stderr, states}`, with each `state` printed, parsed. */
export function playGame(script, ...options) {
  const run = spawnSync(built('playtest'), [...options, '-'], { input: script, encoding: 'utf8' });
  const states = run.stdout.split('\n').filter((line) => line.startsWith('{')).map((line) => JSON.parse(line));
  return { ...run, states };
}

/** Asks again and again until the answer matches the pattern, and gives that answer. */
export async function until(ask, pattern) {
  const deadline = Date.now() + PATIENCE_MS;
  for (;;) {
    const answer = String(await ask());
    if (pattern.test(answer)) return answer;
    if (Date.now() > deadline) throw new Error(`waited for ${pattern}, but it is still "${answer}"`);
    await sleep(25);
  }
}

/** Where the buttons and the list of the Diary scene are, in shares of the screen's height from the top. */
export const DIARY = { upper: 0.05, lower: 0.15, chime: 0.25, stumble: 0.35, listTop: 0.52, listBottom: 0.68 };
