// Turns a page's pixels into as small a PNG as its atlas allows.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { runProgram } from '../program.mjs';
import { edgeContrast, premultiplied, quantise } from './palette.mjs';
import { encodeIndexed, encodeTrueColor } from './png.mjs';
import { favourRepeats } from './repeats.mjs';

const LARGEST_PALETTE = 256;

/** `stretched` lists the nine-slice sprites, whose edges get no slack: stretching would turn one odd pixel into a streak. */
export function encodePage(page, atlas) {
  const { width, height, pixels } = page;
  return isTrueColor(atlas) ? encodeTrueColor({ width, height, pixels }) : encodeIndexedPage({ width, height, ...indexPage(page, atlas) });
}

export const isTrueColor = ({ colors }) => colors === 0 || colors > LARGEST_PALETTE;

/** A page's `{indices, palette}`, as `encodePage` writes them. */
export function indexPage({ width, pixels, stretched }, { colors, slack }) {
  const channels = premultiplied(pixels);
  const contrast = edgeContrast(channels, width);
  const indexed = quantise(channels, contrast, colors);
  for (const box of stretched) {
    for (let y = box.y; y < box.y + box.height; y++) contrast.fill(0, y * width + box.x, y * width + box.x + box.width);
  }
  if (slack > 0) favourRepeats({ width, channels, contrast }, indexed, slack);
  return indexed;
}

export const encodeIndexedPage = (indexed) => recompressed(encodeIndexed(indexed));

/** advdef's most patient deflater saves about a tenth on Node's, which keeps the pack within its budget. It works only on
 * files, and a build from nothing takes it about half a minute of eight cores. */
function recompressed(png) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ravelnor-'));
  const file = path.join(folder, 'page.png');
  try {
    fs.writeFileSync(file, png);
    runProgram('advdef', ['--recompress', '--shrink-insane', '--quiet', file]);
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}
