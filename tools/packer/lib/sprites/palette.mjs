// Reduces a picture to a palette. Flat areas show their colour plainly and edges hardly at all, so the palette
// is spent on the former. Colours are compared premultiplied: that is how they reach the screen.

/** An edge pixel counts for this much of a flat one, and is sorted into bins this coarse. */
const EDGE_WEIGHT = 0.03;
const EDGE_BIN_MASK = 0xf8f8f8f8;
const EDGE_CONTRAST = 12 ** 2;
/** Below 1, so that a wide sky cannot crowd out a small gem. */
const AREA_EXPONENT = 0.7;
const REFINEMENTS = 6;
const CLEAR = [0, 0, 0, 0];
const WHITE = [255, 255, 255, 255];
const FIXED_COLORS = [CLEAR, WHITE];

export function premultiplied(straight) {
  const result = new Uint8Array(straight);
  for (let i = 0; i < result.length; i++) if (i % 4 !== 3) result[i] = Math.round((result[i] * result[i | 3]) / 255);
  return result;
}

const straight = ([red, green, blue, alpha]) => [...[red, green, blue].map((value) => Math.min(255, Math.round((value * 255) / alpha) || 0)), Math.round(alpha)];

/** Between the a-th colour of one flat list of channels and the b-th of another: the mean square of how they differ over black and over white. */
export function distance(first, a, second, b) {
  const halfAlpha = (first[a * 4 + 3] - second[b * 4 + 3]) / 2;
  let sum = 3 * halfAlpha * halfAlpha;
  for (let channel = 0; channel < 3; channel++) {
    const difference = first[a * 4 + channel] - second[b * 4 + channel] - halfAlpha;
    sum += difference * difference;
  }
  return sum;
}

/** For each pixel, the squared height of the step that it lies in the middle of; next to nothing inside a flat area. */
export function edgeContrast(channels, width) {
  const contrast = new Float32Array(channels.length / 4);
  const across = (at, step) => {
    const toNearer = Math.min(distance(channels, at, channels, at - step), distance(channels, at, channels, at + step));
    return toNearer === 0 ? 0 : Math.max(toNearer, distance(channels, at - step, channels, at + step));
  };
  for (let at = width; at < contrast.length - width; at++) contrast[at] = Math.max(across(at, 1), across(at, width));
  return contrast;
}

/** Gives `{indices, palette}` for premultiplied channels. The palette has straight alpha, and exact clear and white. */
export function quantise(channels, contrast, size) {
  const words = new Uint32Array(channels.buffer);
  const samples = histogram(words, channels, contrast);
  let centres = seeded(samples, size);
  for (let i = 0; i < REFINEMENTS; i++) centres = refined(samples, centres);

  const palette = centres.map(straight);
  const shown = premultiplied(palette.flat());
  const known = new Map();
  const indices = new Uint8Array(words.length);
  for (let at = 0; at < words.length; at++) {
    if (words[at] === words[at - 1]) {
      indices[at] = indices[at - 1];
      continue;
    }
    if (!known.has(words[at])) known.set(words[at], nearest(channels, at, shown));
    indices[at] = known.get(words[at]);
  }
  return { indices, palette };
}

function histogram(words, channels, contrast) {
  const bins = new Map();
  for (let at = 0, run; at < words.length; at += run) {
    for (run = 1; words[at + run] === words[at] && contrast[at + run] === contrast[at]; ) run++;
    const onEdge = contrast[at] > EDGE_CONTRAST;
    const key = onEdge ? -1 - ((words[at] & EDGE_BIN_MASK) >>> 3) : words[at];
    if (!bins.has(key)) bins.set(key, { color: [...channels.subarray(at * 4, at * 4 + 4)], area: 0, onEdge });
    bins.get(key).area += run;
  }
  const all = [...bins.values()];
  return {
    colors: Float64Array.from(all.flatMap(({ color }) => color)),
    weights: Float64Array.from(all, ({ area, onEdge }) => area ** AREA_EXPONENT * (onEdge ? EDGE_WEIGHT : 1)),
  };
}

function nearest(colors, at, centres) {
  let [best, least] = [0, Infinity];
  for (let i = 0; i < centres.length / 4; i++) {
    const error = distance(colors, at, centres, i);
    if (error < least) [best, least] = [i, error];
  }
  return best;
}

/** Adds, again and again, the colour that the palette so far serves worst. */
function seeded({ colors, weights }, size) {
  const centres = [];
  const errors = new Float64Array(weights.length).fill(Infinity);
  let worst = 0;
  while (centres.length < FIXED_COLORS.length || (centres.length < size && errors[worst] > 0)) {
    const centre = Float64Array.from(FIXED_COLORS[centres.length] ?? colors.subarray(worst * 4, worst * 4 + 4));
    centres.push([...centre]);
    for (let i = 0; i < errors.length; i++) errors[i] = Math.min(errors[i], weights[i] * distance(colors, i, centre, 0));
    worst = errors.reduce((found, error, i) => (error > errors[found] ? i : found), 0);
  }
  return centres;
}

/** Moves each entry to the middle of the colours that it stands for; opaque ones stay exactly opaque. */
function refined({ colors, weights }, centres) {
  const flat = Float64Array.from(centres.flat());
  const sums = centres.map(() => ({ channels: [0, 0, 0, 0], weight: 0 }));
  weights.forEach((weight, i) => {
    const sum = sums[nearest(colors, i, flat)];
    sum.weight += weight;
    for (let channel = 0; channel < 4; channel++) sum.channels[channel] += weight * colors[i * 4 + channel];
  });
  return sums.map(({ channels, weight }, i) => {
    if (i < FIXED_COLORS.length || weight === 0) return centres[i];
    const [red, green, blue, alpha] = channels.map((value) => value / weight);
    return [red, green, blue, centres[i][3] === 255 ? 255 : alpha];
  });
}
