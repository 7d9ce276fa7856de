// Renders a sound effect: layers of voices, a little room, and a matched level.
import { SourceError } from '../errors.mjs';
import { asList, asTable } from '../table.mjs';
import { fromDecibels, level, mixInto, peakOf, randomSource, reverberate, samplesIn } from './signal.mjs';
import { hertzOfKey, keyOf, play, readVoice } from './voice.mjs';

const EFFECT_LOUDNESS = -17;
const EFFECT_WINDOW = 0.1;
const EFFECT = { room: 0.35, wet: 0.12, level: 0, quality: 1 };
const LAYER = { at: 0, notes: '', step: 0.08, times: 1, spread: 0, fade: 0 };
/** The encoder smears a sharp attack backwards, which would click if the clip began with it. */
const LEAD_IN = 0.005;
const TAIL_BELOW_PEAK = -42;
const CLOSING_FADE = 0.04;

/** Gives `{signal, quality}`. */
export function renderEffect({ name, value, place }, instruments) {
  const recipe = Array.isArray(value) ? { layers: value } : asTable(value, place, name).allow(['layers', ...Object.keys(EFFECT)], name).toJSON();
  const { layers, room, wet, level: offset, quality } = { ...EFFECT, ...recipe };
  const notes = asList(layers).flatMap((layer, index) => notesOf(readVoice(layer, layer?.place ?? place, name, instruments, LAYER), index + 1));
  if (notes.length === 0) throw new SourceError(place, name, 'a sound needs at least one layer');

  const mix = new Float32Array(Math.max(...notes.map(({ start, signal }) => start + signal.length)) + samplesIn(room));
  for (const { signal, start, gain } of notes) mixInto(mix, signal, start, gain);
  mixInto(mix, reverberate(mix, room), 0, wet);
  return { signal: level(withoutTail(mix), EFFECT_LOUDNESS + offset, EFFECT_WINDOW), quality };
}

/** A layer sounds once, or for each of its `notes`, `times` over. `spread` scatters pitch (in semitones) and timing. */
function notesOf(voice, seed) {
  const random = randomSource(seed);
  const steps = voice.notes ? voice.notes.split(/\s+/).map((step) => step.split('+').map((note) => [hertzOfKey(keyOf(note, voice.fail))])) : [[voice.pitch]];
  return Array.from({ length: voice.times }, () => steps).flat().flatMap((chord, i) => {
    const scattered = voice.spread > 0 && i > 0 ? 1 : 0;
    const start = samplesIn(LEAD_IN + voice.at + (i + 0.4 * scattered * random()) * voice.step);
    const shift = 2 ** ((scattered * voice.spread * random()) / 12);
    return chord.map((pitch) => ({
      signal: play(voice, pitch.map((hertz) => hertz * shift), voice.length, seed * 100 + i),
      start,
      gain: fromDecibels(-voice.fade * i),
    }));
  });
}

function withoutTail(signal) {
  const floor = peakOf(signal) * fromDecibels(TAIL_BELOW_PEAK);
  const fade = samplesIn(CLOSING_FADE);
  const kept = signal.subarray(0, signal.findLastIndex((sample) => Math.abs(sample) > floor) + fade);
  return kept.map((sample, i) => sample * Math.min(1, (kept.length - 1 - i) / fade));
}
