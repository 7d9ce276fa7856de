// Prints what the player will hear of every clip, decoded from its Vorbis: its peak and loudness, how it begins and ends,
// and for music how loud a click the loop point makes.
import { Cache, packerPath } from './lib/cache.mjs';
import { runCommand } from './lib/errors.mjs';
import { runProgram } from './lib/program.mjs';
import { buildClips } from './lib/sound/clips.mjs';
import { filter, loudness, peakOf, samplesIn, toDecibels } from './lib/sound/signal.mjs';
import { Sources } from './lib/sources.mjs';

// An effect is judged over its loudest tenth of a second, music over the whole loop.
const EFFECT_WINDOW = 0.1;
// A click at a cut stands alone in the highest octave, where the mellow instruments are silent.
const CLICK_ABOVE = 7000;
const CLICK_SAMPLES = 50;

/** Lines up the columns: the first to the left, the others to the right. */
function table(rows) {
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => String(row[column]).length)));
  return rows.map((row) => row.map((cell, column) => (column === 0 ? String(cell).padEnd(widths[column]) : String(cell).padStart(widths[column]))).join('  ')).join('\n');
}

function decode(data) {
  const bytes = Uint8Array.from(runProgram('oggdec', ['--quiet', '--raw', '--output', '-', '-'], data));
  return Float32Array.from(new Int16Array(bytes.buffer), (sample) => sample / 32768);
}

function loopClick(signal) {
  const half = samplesIn(1);
  const join = Float32Array.from([...signal.subarray(-half), ...signal.subarray(0, half)]);
  const treble = filter(filter(join, 'high', () => CLICK_ABOVE), 'high', () => CLICK_ABOVE);
  return toDecibels(peakOf(treble.subarray(half - CLICK_SAMPLES, half + CLICK_SAMPLES)));
}

await runCommand(async () => {
  const clips = await buildClips(new Sources([packerPath('../..')], new Cache()));
  const rows = [...clips].sort(([a], [b]) => a.localeCompare(b)).map(([name, { data, seconds }]) => {
    const signal = decode(data);
    const isMusic = name.startsWith('music/');
    const decibels = (value) => value.toFixed(1);
    return [name, seconds.toFixed(2), `${(data.length / 1000).toFixed(1)} KB`, decibels(toDecibels(peakOf(signal))),
      decibels(loudness(signal, isMusic ? seconds : EFFECT_WINDOW)), Math.abs(signal[0]).toFixed(3), Math.abs(signal.at(-1)).toFixed(4),
      isMusic ? decibels(loopClick(signal)) : ''];
  });
  const louds = rows.filter(([name]) => !name.startsWith('music/')).map((row) => Number(row[4]));
  console.log(table([['clip', 'seconds', 'size', 'peak dB', 'loudness dB', 'first', 'last', 'loop click dB'], ...rows]));
  console.log(`effects from ${Math.min(...louds)} to ${Math.max(...louds)} dB; all audio ${(([...clips.values()].reduce((sum, { data }) => sum + data.length, 0)) / 1000).toFixed(0)} KB`);
});
