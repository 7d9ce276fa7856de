// Reads lines of music and chord symbols.
import { keyOf, pitchClass } from './voice.mjs';

const CHORDS = new Map(Object.entries({
  '': [0, 4, 7], m: [0, 3, 7], 7: [0, 4, 7, 10], m7: [0, 3, 7, 10], maj7: [0, 4, 7, 11], sus2: [0, 2, 7], sus4: [0, 5, 7], dim: [0, 3, 6],
}));

/** Gives `{events: [{symbol, start, length}], length}` in beats. Every bar must be full, which catches most slips of the pen. */
export function readLine(text, beatsInBar, usualLength, fail) {
  const events = [];
  let start = 0;
  String(text).split('|').filter((bar) => bar.trim()).forEach((bar, index) => {
    for (const token of bar.trim().split(/\s+/)) {
      const [symbol, written = usualLength] = token.split(':');
      events.push({ symbol, start, length: Number(written) });
      start += Number(written);
    }
    const beats = start - index * beatsInBar;
    if (!(Math.abs(beats - beatsInBar) < 1e-6)) fail(`bar ${index + 1} has ${beats} beats instead of ${beatsInBar}`);
  });
  if (events.length === 0) fail('the line is empty');
  return { events, length: Math.round(start) };
}

export function readChord(symbol, fail) {
  const [, root, kind, bass = root] = /^([A-G][#b]?)(\w*)(?:\/([A-G][#b]?))?$/.exec(symbol) ?? [];
  if (!CHORDS.has(kind)) fail(`"${symbol}" is not a chord such as D, F#m7 or G/B`);
  return { bass: pitchClass(bass), tones: CHORDS.get(kind).map((interval) => pitchClass(root) + interval) };
}

const atOrAbove = (lowest, tone) => lowest + ((((tone - lowest) % 12) + 12) % 12);

/**
 * The keys of a symbol: `r` is a rest, `F#4` a note, `+` joins several, and a number counts up through the chord's tones:
 * from its bass note, or in a `close` part from whichever tone is lowest, which keeps held chords from leaping.
 */
export function keysOf(symbol, chord, { low, close }, fail) {
  if (symbol === 'r') return [];
  return symbol.split('+').map((note) => {
    if (!/^[1-9]$/.test(note)) return keyOf(note, fail);
    const nextFrom = (key) => Math.min(...chord.tones.map((tone) => atOrAbove(key, tone)));
    let key = close ? nextFrom(keyOf(low, fail)) : atOrAbove(keyOf(low, fail), chord.bass);
    for (let count = 1; count < Number(note); count++) key = nextFrom(key + 1);
    return key;
  });
}
