// Turns a drawing into trimmed pixels and the measures that place them.
import v8 from 'node:v8';
import zlib from 'node:zlib';
import { Resvg } from '@resvg/resvg-js';
import { hash } from '../cache.mjs';
import { SourceError } from '../errors.mjs';

/** What fits a page beside its white block, with a rim on both sides. */
const LONGEST_SIDE = 2040;

const tidy = (value) => Number(value.toFixed(5));

/** Gives the sprites of one file as bytes for the cache, each with its pixels deflated and a digest of them. */
export function rasteriseAll(drawings, atlas) {
  return v8.serialize(drawings.map((drawing) => {
    const { pixels, ...sprite } = rasterise(drawing, atlas);
    return { ...sprite, digest: hash(pixels, sprite.width, sprite.tile, Boolean(sprite.measures.border)), deflated: zlib.deflateSync(pixels, { level: 1 }) };
  }));
}

/** Gives `{name, place, page, tile, width, height, pixels, measures}`; the pixels are RGBA with straight alpha. */
function rasterise(drawing, atlas) {
  const { name, place, page, tile, border, viewBox, units = atlas.units } = drawing;
  const [left, top, wide, high] = viewBox.map((value) => value / units);
  const wanted = Math.min(drawing.density ?? atlas.density, LONGEST_SIDE / Math.max(wide, high));
  // The density bends to give a whole number of pixels across, so that tiles meet exactly.
  const width = Math.max(1, Math.round(wide * wanted));
  const density = width / wide;
  const height = Math.min(LONGEST_SIDE, Math.max(1, Math.round(high * density)));

  const image = { width, height, pixels: render(drawing, width, height) };
  const box = tile || border ? { x: 0, y: 0, width, height } : visibleBox(image);
  const measures = {
    density: tidy(density),
    size: [wide, high].map(tidy),
    pivot: [-left, top + high].map(tidy),
    offset: [box.x / density, (height - box.y - box.height) / density].map(tidy),
    border: border?.map((side) => tidy(side / units)),
  };
  return { name, place, page, tile, measures, width: box.width, height: box.height, pixels: straightCrop(image, box) };
}

function render({ name, place, viewBox, body }, width, height) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" height="${height}" viewBox="${viewBox.join(' ')}" preserveAspectRatio="none">${body}</svg>`;
  try {
    return new Resvg(svg, { font: { loadSystemFonts: false } }).render().pixels;
  } catch (error) {
    throw new SourceError(place, name, error.message);
  }
}

/** Keeps one clear pixel round the picture, which smooths its edges when it is turned. */
function visibleBox({ width, height, pixels }) {
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (pixels[(y * width + x) * 4 + 3] === 0) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return { x: 0, y: 0, width: 1, height: 1 };
  const [x, y] = [Math.max(0, left - 1), Math.max(0, top - 1)];
  return { x, y, width: Math.min(width, right + 2) - x, height: Math.min(height, bottom + 2) - y };
}

/** The renderer's colours are premultiplied; PNG's are not. */
function straightCrop({ width, pixels }, box) {
  const result = Buffer.alloc(box.width * box.height * 4);
  for (let y = 0, to = 0; y < box.height; y++) {
    for (let x = 0, from = ((box.y + y) * width + box.x) * 4; x < box.width; x++, from += 4, to += 4) {
      const alpha = pixels[from + 3];
      if (alpha === 0) continue;
      for (let channel = 0; channel < 3; channel++) result[to + channel] = Math.min(255, Math.round((pixels[from + channel] * 255) / alpha));
      result[to + 3] = alpha;
    }
  }
  return result;
}
