// Filters, reverberation and levels. A signal is a Float32Array of mono samples.

export const RATE = 22050;
export const TAU = 2 * Math.PI;

export const samplesIn = (seconds) => Math.round(seconds * RATE);
export const fromDecibels = (decibels) => 10 ** (decibels / 20);
export const toDecibels = (gain) => 20 * Math.log10(gain);
export const peakOf = (signal) => signal.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** The same numbers from -1 to 1 on every run, so that a recipe always gives the same clip. */
export function randomSource(seed = 1) {
  let state = Math.imul(seed, 0x9e3779b1) | 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return state / 2 ** 31;
  };
}

export function mixInto(target, signal, start, gain = 1) {
  const count = Math.min(signal.length, target.length - start);
  for (let i = 0; i < count; i++) target[start + i] += signal[i] * gain;
}

/** A two-pole filter that stays stable while its frequency sweeps. `kind` is "low", "band" or "high". */
export function filter(signal, kind, frequencyAt, q = Math.SQRT1_2) {
  let [first, second] = [0, 0];
  return signal.map((sample, i) => {
    const g = Math.tan((Math.PI * Math.min(frequencyAt(i), RATE * 0.47)) / RATE);
    const band = (first + g * (sample - second)) / (1 + g * (g + 1 / q));
    const low = second + g * band;
    first = 2 * band - first;
    second = 2 * low - second;
    return kind === 'low' ? low : kind === 'band' ? band : sample - band / q - low;
  });
}

const ECHO_LENGTHS = [557, 701, 839, 1013, 1187, 1399, 1597, 1867];
const SMEAR_LENGTHS = [113, 241, 373];
const SMEAR = 0.6;
const ECHO_BRIGHTNESS = 0.6;

/** The echo of a room that takes `seconds` to fall silent, without the signal itself. */
export function reverberate(signal, seconds) {
  const input = SMEAR_LENGTHS.reduce(smear, signal);
  const lines = ECHO_LENGTHS.map((length) => ({ buffer: new Float32Array(length), loss: fromDecibels((-60 * length) / (seconds * RATE)), held: 0 }));
  return input.map((sample, i) => {
    let sum = 0;
    for (const line of lines) {
      line.held += ECHO_BRIGHTNESS * (line.buffer[i % line.buffer.length] * line.loss - line.held);
      sum += line.held;
    }
    let [output, sign] = [0, 1];
    for (const line of lines) {
      line.buffer[i % line.buffer.length] = sample + line.held - (2 * sum) / lines.length;
      output += line.held * (sign = -sign);
    }
    return output / Math.sqrt(lines.length);
  });
}

function smear(signal, length) {
  const buffer = new Float32Array(length);
  return signal.map((sample, i) => {
    const delayed = buffer[i % length];
    buffer[i % length] = sample + SMEAR * delayed;
    return delayed - SMEAR * buffer[i % length];
  });
}

const FAINT_BASS_BELOW = 120;

/** In decibels below full scale, over the loudest stretch of the given length. Deep bass counts for little, as to the ear. */
export function loudness(signal, seconds) {
  const heard = filter(signal, 'high', () => FAINT_BASS_BELOW);
  const window = samplesIn(seconds);
  let [energy, most] = [0, 0];
  for (let i = 0; i < heard.length; i++) {
    energy += heard[i] ** 2 - (i >= window ? heard[i - window] ** 2 : 0);
    most = Math.max(most, energy);
  }
  return toDecibels(Math.sqrt(most / window));
}

const KNEE = 0.45;
const CEILING = 0.72;

/** Brings a signal to a loudness, rounding off peaks so that the encoder's ripple still stays below full scale. */
export function level(signal, decibels, seconds) {
  const gain = fromDecibels(decibels - loudness(signal, seconds));
  return signal.map((sample) => {
    const size = Math.abs(sample * gain);
    return Math.sign(sample) * (size <= KNEE ? size : KNEE + (CEILING - KNEE) * Math.tanh((size - KNEE) / (CEILING - KNEE)));
  });
}
