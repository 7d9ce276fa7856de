// Plays one note of a voice: sine partials, filtered noise or both, under an envelope.
import { SourceError, unknown } from '../errors.mjs';
import { asList, asTable } from '../table.mjs';
import { filter, fromDecibels, peakOf, randomSource, RATE, samplesIn, TAU } from './signal.mjs';

const VOICE = {
  partials: [], harmonics: [], damping: 0, detune: 0, vibrato: [0, 0], formants: [],
  noise: 0, q: 1, pitch: 440, tremolo: [0, 0], drive: 0,
  attack: 0.004, decay: 0, length: 0, release: 0.05, gain: 0,
};
const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const HIGHEST_PARTIAL = 0.44 * RATE;
const SILENT = Math.log(fromDecibels(-60));
const VIBRATO_ONSET = 0.35;
const FORMANT_Q = 5;

/** "C#" gives 1; undefined when the text is no note's letter. */
export function pitchClass(name) {
  const [, letter, accidental] = /^([A-G])([#b]?)$/.exec(name) ?? [];
  return letter && SEMITONES[letter] + { '': 0, '#': 1, b: -1 }[accidental];
}

/** "C4" gives 60. */
export function keyOf(name, fail) {
  const [, letter, octave] = /^([A-G][#b]?)(\d)$/.exec(name) ?? fail(`"${name}" is not a note such as F#4`);
  return pitchClass(letter) + 12 * (Number(octave) + 1);
}

export const hertzOfKey = (key) => 440 * 2 ** ((key - 69) / 12);

/** Reads a voice over the instrument that it names with `use`. `extras` are the caller's own fields, with their defaults. */
export function readVoice(value, place, owner, instruments, extras) {
  const fail = (message) => {
    throw new SourceError(place, owner, message);
  };
  const defaults = { ...VOICE, ...extras };
  const fieldsOf = (table, name) => table.allow(['use', ...Object.keys(defaults)], name).toJSON();
  const own = fieldsOf(asTable(value, place, owner), owner);
  const instrument = own.use && (instruments.get(own.use) ?? fail(unknown('instrument', own.use, instruments.keys())));
  const voice = { ...defaults, ...(instrument && fieldsOf(asTable(instrument.value, instrument.place), own.use)), ...own };
  for (const [key, usual] of Object.entries(defaults)) {
    if (key !== 'pitch' && typeof voice[key] !== typeof usual) fail(`${key}: expected something like ${JSON.stringify(usual)}`);
  }
  const pitch = asList(voice.pitch).map((point) => (typeof point === 'number' ? point : hertzOfKey(keyOf(point, fail))));
  return { ...voice, pitch, fail };
}

/** `pitch` lists the frequencies that the note glides through, evenly over its time. */
export function play(voice, pitch, length = voice.length, seed = 1) {
  const held = length > 0 ? length + voice.release : Infinity;
  const seconds = Math.min(held, voice.decay > 0 ? voice.attack + voice.decay : Infinity);
  if (seconds === Infinity) voice.fail('a voice needs a decay or a length');
  const frequencies = pitchCurve(voice, pitch, samplesIn(seconds));

  let signal = tone(voice, frequencies);
  if (voice.formants.length > 0) signal = vowel(signal, voice.formants);
  if (voice.noise > 0) addNoise(signal, voice, frequencies, seed);
  const gain = fromDecibels(voice.gain);
  const driven = voice.drive > 0 ? (sample) => Math.tanh(sample * voice.drive) : (sample) => sample;
  return signal.map((sample, i) => gain * driven(sample * envelope(voice, i / RATE, length)));
}

function pitchCurve({ vibrato: [rate, semitones] }, points, count) {
  return new Float32Array(count).map((_, i) => {
    const [time, position] = [i / RATE, (i / count) * (points.length - 1)];
    const [from, to = from] = points.slice(Math.floor(position));
    // On a long note the vibrato sets in gradually, as a player's does.
    const onset = Math.min(1, time / Math.min(VIBRATO_ONSET, count / RATE / 4));
    return from * (to / from) ** (position % 1) * 2 ** ((semitones * onset * Math.sin(TAU * rate * time)) / 12);
  });
}

function tone({ partials, harmonics, damping, detune }, frequencies) {
  const signal = new Float32Array(frequencies.length);
  const all = [...harmonics.map((gain, i) => [i + 1, gain]), ...partials];
  const players = detune > 0 ? [[1, 1], [2 ** (detune / 1200), 0.45], [2 ** (-detune / 1700), 0.4]] : [[1, 1]];
  const total = Math.hypot(...all.map(([, gain]) => gain)) * Math.hypot(...players.map(([, share]) => share));
  const random = randomSource();
  for (const [tuning, share] of players) {
    for (const [ratio, gain] of all) {
      const fade = Math.exp((-damping * Math.max(0, ratio - 1)) / RATE);
      let [phase, size] = [tuning === 1 ? 0 : Math.PI * random(), (gain * share) / total];
      for (let i = 0; i < signal.length && size > 1e-5; i++, size *= fade) {
        const frequency = frequencies[i] * ratio * tuning;
        phase += (TAU * frequency) / RATE;
        if (frequency < HIGHEST_PARTIAL) signal[i] += size * Math.sin(phase);
      }
    }
  }
  return signal;
}

function vowel(signal, formants) {
  const bands = formants.map((frequency) => filter(signal, 'band', () => frequency, FORMANT_Q));
  const shaped = signal.map((_, i) => bands.reduce((sum, band) => sum + band[i], 0));
  const peak = peakOf(shaped);
  return shaped.map((sample) => sample / peak);
}

/** The noise is a band round the pitch, as strong as a tone whatever its width. */
function addNoise(signal, { noise, q }, frequencies, seed) {
  const white = signal.map(randomSource(seed));
  const band = filter(filter(white, 'band', (i) => frequencies[i], q), 'low', (i) => frequencies[i] * 3);
  const strength = Math.sqrt(band.reduce((sum, sample) => sum + sample * sample, 0) / band.length);
  band.forEach((sample, i) => (signal[i] += (sample * noise * Math.SQRT1_2) / strength));
}

function envelope({ attack, decay, release, tremolo: [rate, depth] }, time, length) {
  const rise = (progress) => (progress >= 1 ? 1 : 0.5 - 0.5 * Math.cos(Math.PI * Math.max(0, progress)));
  const fall = decay > 0 ? Math.exp((SILENT * Math.max(0, time - attack)) / decay) : 1;
  const end = length > 0 ? rise((length + release - time) / release) ** 2 : 1;
  return rise(time / attack) * fall * end * (1 - depth * (0.5 - 0.5 * Math.cos(TAU * rate * time)));
}
