// Measures the game's own clips after decoding, as the player will hear them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Cache, packerPath } from '../lib/cache.mjs';
import { runProgram } from '../lib/program.mjs';
import { buildScenes } from '../lib/scenes/scenes.mjs';
import { buildClips } from '../lib/sound/clips.mjs';
import { filter, loudness, peakOf, RATE, samplesIn, toDecibels } from '../lib/sound/signal.mjs';
import { Sources } from '../lib/sources.mjs';

const game = new Sources([packerPath('../..')], new Cache());
const clips = [...(await buildClips(game))].map(([name, clip]) => {
  const decoded = Uint8Array.from(runProgram('oggdec', ['--quiet', '--raw', '--output', '-', '-'], clip.data));
  return { name, ...clip, signal: Float32Array.from(new Int16Array(decoded.buffer), (sample) => sample / 32768) };
});
const music = clips.filter(({ name }) => name.startsWith('music/'));
const effects = clips.filter((clip) => !music.includes(clip));

test('all audio fits in 750 KB, states its length truly and stays a decibel short of clipping', () => {
  assert.ok(clips.reduce((sum, { data }) => sum + data.length, 0) <= 750_000);
  for (const { name, signal, seconds } of clips) {
    assert.ok(Math.abs(signal.length / RATE - seconds) < 0.001, name);
    assert.ok(toDecibels(peakOf(signal)) < -1, name);
  }
});

test('effects are within a few decibels of each other, and begin and end quietly', () => {
  for (const { name, signal } of effects) {
    assert.ok(Math.abs(loudness(signal, 0.1) + 18.5) < 3, `${name}: ${loudness(signal, 0.1)} dB`);
    assert.ok(Math.abs(signal[0]) < 0.05 && Math.abs(signal.at(-1)) < 0.002, `${name}: ${signal[0]} to ${signal.at(-1)}`);
  }
});

test('each piece of music lasts a minute, lies under the effects, and loops without a click or a gap', () => {
  assert.ok(music.length >= 2);
  const half = samplesIn(1);
  for (const { name, signal, seconds } of music) {
    assert.ok(seconds >= 60, name);
    assert.ok(Math.abs(loudness(signal, seconds) + 24) < 1, name);
    const join = Float32Array.from([...signal.subarray(-half), ...signal.subarray(0, half)]);
    // The instruments are mellow, so a click would stand alone in the highest octave: a bad cut reads -30 to -47 dB.
    const treble = filter(filter(join, 'high', () => 7000), 'high', () => 7000);
    const click = toDecibels(peakOf(treble.subarray(half - 50, half + 50)));
    assert.ok(click < -50, `${name}: ${click} dB`);
    assert.ok(loudness(join.subarray(half - samplesIn(0.05), half), 0.05) > -45, name);
  }
});

test('the game plays every clip that it carries', () => {
  const named = new Set();
  const gather = (value) => {
    if (typeof value === 'string') named.add(value);
    else if (value && typeof value === 'object') Object.values(value).forEach(gather);
  };
  gather([...buildScenes(game).values()]);
  assert.deepEqual(clips.map(({ name }) => name).filter((name) => !named.has(name)), []);
});
