// Nearly all of a page's bytes go on the smoothing pixels along edges, whose exact shade no eye can tell.
// This trades those shades for near ones that repeat the rows above, which is what PNG's compression rewards.
import { distance, premultiplied } from './palette.mjs';

const SHORTEST_REPEAT = 3;
const LONGEST_REPEAT = 258;
const ROWS_BACK = 12;
const COLUMNS_ASIDE = 10;
/** How much more opaque than its picture a pixel may become. */
const MOST_ALPHA_GAINED = 100;

/** Changes `indices` in place. No edge moves by more than about `slack` of a pixel; flat areas keep their colour. */
export function favourRepeats({ width, channels, contrast }, { indices, palette }, slack) {
  const colors = premultiplied(palette.flat());
  const allowed = contrast.map((step, at) => distance(channels, at, colors, indices[at]) + slack * slack * step);
  // A see-through pixel of an outline's rim may not turn solid: as a grey between the outline and clear it shows as a speck.
  const mayShow = (at, index) => distance(channels, at, colors, index) <= allowed[at] && colors[index * 4 + 3] - channels[at * 4 + 3] <= MOST_ALPHA_GAINED;
  const offsets = offsetsToTry(width);
  const usual = usualFirst(indices, palette.length);

  const longestRepeat = (at) => {
    const most = Math.min(LONGEST_REPEAT, width - (at % width));
    const best = { offset: 0, length: SHORTEST_REPEAT - 1 };
    // Where a repeat overlaps itself, it copies what it has just written.
    const fits = (offset, step) => mayShow(at + step, indices[at - offset + (step % offset)]);
    for (const offset of offsets) {
      if (offset > at || best.length >= most) break;
      if (!fits(offset, best.length)) continue;
      let length = 0;
      while (length < most && fits(offset, length)) length++;
      if (length > best.length) Object.assign(best, { offset, length });
    }
    return best;
  };

  for (let at = 0; at < indices.length; ) {
    const { offset, length } = longestRepeat(at);
    if (offset > 0) {
      for (const end = at + length; at < end; at++) indices[at] = indices[at - offset];
    } else {
      indices[at] = usual.find((index) => mayShow(at, index)) ?? indices[at];
      at++;
    }
  }
}

function offsetsToTry(width) {
  const offsets = [1];
  for (let row = 1; row <= ROWS_BACK; row++) {
    for (let column = -COLUMNS_ASIDE; column <= COLUMNS_ASIDE; column++) offsets.push(row * width + column);
  }
  return offsets.filter((offset) => offset > 0);
}

/** Palette entries that often begin a run get the shortest codes. */
function usualFirst(indices, count) {
  const starts = new Uint32Array(count);
  for (let at = 1; at < indices.length; at++) if (indices[at] !== indices[at - 1]) starts[indices[at]]++;
  return [...starts.keys()].sort((a, b) => starts[b] - starts[a]);
}
