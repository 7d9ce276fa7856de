// Renders a score as a loop. What still rings at the end is laid over the beginning, so the join cannot be heard.
import { SourceError, unknown } from '../errors.mjs';
import { asList } from '../table.mjs';
import { keysOf, readChord, readLine } from './notation.mjs';
import { fromDecibels, level, mixInto, randomSource, RATE, reverberate, samplesIn } from './signal.mjs';
import { hertzOfKey, play, readVoice } from './voice.mjs';

const MUSIC_LOUDNESS = -24;
const SCORE = { tempo: 90, beats: 4, room: 2, wet: 0.3, quality: 1 };
const PART = { low: 'C3', close: false, ring: false };
const LONGEST_RING = 8;
/** No player is exact: notes come up to this many seconds late and vary by this many decibels. */
const LOOSE_TIMING = 0.012;
const LOOSE_GAIN = 1.2;
const OFFBEAT_GAIN = -2;

/** Gives `{signal, quality}`. */
export function renderMusic({ name, value: table }, instruments) {
  const score = { ...SCORE, ...table.allow(['parts', 'sections', 'form', ...Object.keys(SCORE)], name).toJSON() };
  const written = table.table('parts');
  const parts = new Map([...written].map(([part, voice]) => [part, readVoice(voice, written.at(part), part, instruments, PART)]));
  const { notes, beats } = arrange(table, parts, score.beats);
  const beatSeconds = 60 / score.tempo;
  const length = samplesIn(beats * beatSeconds);

  const mix = new Float32Array(length + samplesIn(LONGEST_RING + score.room));
  const random = randomSource();
  const played = new Map();
  for (const { part, key, start, length: held } of notes) {
    const voice = parts.get(part);
    const seconds = voice.ring ? 0 : held * beatSeconds;
    const sameNote = [part, key, seconds].join();
    if (!played.has(sameNote)) played.set(sameNote, play(voice, voice.pitch.map((hertz) => (hertz * hertzOfKey(key)) / voice.pitch[0]), seconds, key));
    const gain = LOOSE_GAIN * random() + (start % (score.beats / 2) === 0 ? 0 : OFFBEAT_GAIN);
    mixInto(mix, played.get(sameNote), samplesIn(start * beatSeconds + LOOSE_TIMING * Math.abs(random())), fromDecibels(gain));
  }
  mixInto(mix, reverberate(mix, score.room), 0, score.wet);

  const loop = mix.slice(0, length);
  for (let start = length; start < mix.length; start += length) mixInto(loop, mix.subarray(start), 0);
  return { signal: level(loop, MUSIC_LOUDNESS, length / RATE), quality: score.quality };
}

/** Lays the sections end to end. A section's chords give its length; a shorter line repeats. */
function arrange(table, parts, beatsInBar) {
  const sections = table.table('sections');
  const notes = [];
  let beats = 0;
  for (const name of asList(table.get('form'))) {
    if (!sections.has(name)) throw new SourceError(table.at('form'), 'form', unknown('section', name, sections.keys()));
    const section = sections.table(name).allow(['chords', ...parts.keys()], name);
    const failIn = (line) => (message) => {
      throw new SourceError(section.at(line), name, line, message);
    };
    const harmony = readLine(section.get('chords') ?? '', beatsInBar, beatsInBar, failIn('chords'));
    const chordAt = (beat) => readChord(harmony.events.findLast(({ start }) => start <= beat).symbol, failIn('chords'));

    for (const part of [...section.keys()].filter((key) => key !== 'chords')) {
      const line = readLine(section.get(part), beatsInBar, 1, failIn(part));
      if (harmony.length % line.length !== 0) failIn(part)(`its ${line.length} beats do not divide the section's ${harmony.length}`);
      for (let pass = 0; pass < harmony.length; pass += line.length) {
        for (const { symbol, start, length } of line.events) {
          for (const key of keysOf(symbol, chordAt(pass + start), parts.get(part), failIn(part))) notes.push({ part, key, start: beats + pass + start, length });
        }
      }
    }
    beats += harmony.length;
  }
  if (beats === 0) throw new SourceError(table.place, 'form', 'a score needs at least one section');
  return { notes, beats };
}
