// Draws every place as the battlefield shows it: its three layers stacked on the horizon and repeated sideways, so that
// a seam or a hard edge at a tile's side is plain to see.
import fs from 'node:fs';
import { parseArgs } from 'node:util';
import { Resvg } from '@resvg/resvg-js';
import { Cache, packerPath } from './lib/cache.mjs';
import { runCommand, SourceError } from './lib/errors.mjs';
import { Sources } from './lib/sources.mjs';
import { encodeTrueColor } from './lib/sprites/png.mjs';
import { loadSprites } from './lib/sprites/sprites.mjs';

const USAGE = `places.mjs --out FILE.png [--scale PIXELS] [--across UNITS] [--page COUNT] [PLACE...]
  --scale   pixels to a game unit (40)
  --across  game units of width shown (20, wider than a landscape screen)
  --page    places to a picture (all): FILE-1.png, FILE-2.png, ... if there are more`;
const OPTIONS = { out: { type: 'string' }, scale: { type: 'string' }, across: { type: 'string' }, page: { type: 'string' } };
const LAYERS = ['top', 'middle', 'bottom'];
const GAP = 12;
const LABEL_HEIGHT = 16;
// Tiles start left of the view, so that their seams fall inside it rather than at its edge.
const FIRST_TILE = -1.3;
// Columns inside a layer to compare its seam with; and how many of the worst seams to report.
const SAMPLES = 24;
const WORST = 6;

/** The layer's picture in world units: `{left, bottom, wide, high}` of its trimmed pixels. */
function placement({ width, height, measures: { pivot, offset, density } }) {
  return { left: offset[0] - pivot[0], bottom: offset[1] - pivot[1], wide: width / density, high: height / density };
}

/** How much a layer changes across its seam and, on average, between neighbouring columns inside it. */
function seam({ width, height, pixels }) {
  const image = pixels();
  const step = (from, to) => {
    let sum = 0;
    for (let y = 0; y < height; ++y) {
      const [a, b] = [(y * width + from) * 4, (y * width + to) * 4];
      for (let channel = 0; channel < 4; ++channel) sum += Math.abs(image[a + channel] - image[b + channel]);
    }
    return sum / height;
  };
  const inside = Array.from({ length: SAMPLES }, (_, k) => Math.floor(((k + 1) * width) / (SAMPLES + 1)));
  return { across: step(width - 1, 0), inside: inside.reduce((sum, x) => sum + step(x, x + 1), 0) / SAMPLES };
}

function place(name, layers, scale, across) {
  const boxes = layers.map(placement);
  const top = Math.max(...boxes.map(({ bottom, high }) => bottom + high));
  const bottom = Math.min(...boxes.map((box) => box.bottom));
  const images = [];
  layers.forEach((sprite, index) => {
    const box = boxes[index];
    const png = encodeTrueColor({ ...sprite, pixels: sprite.pixels() }, 1).toString('base64');
    const tile = sprite.measures.size[0];
    // Whole pixels, or neighbouring tiles would each fade out across a shared column and leave a hairline there.
    const up = Math.round((top - box.bottom - box.high) * scale);
    const high = Math.round((top - box.bottom) * scale) - up;
    for (let x = FIRST_TILE; x < across; x += tile) {
      const [left, right] = [x + box.left, x + box.left + box.wide].map((edge) => Math.round(edge * scale));
      images.push(`<image x="${left}" y="${up}" width="${right - left}" height="${high}" preserveAspectRatio="none" href="data:image/png;base64,${png}"/>`);
    }
  });
  return { name, width: across * scale, height: (top - bottom) * scale, body: images.join('') };
}

function picture(places, width) {
  const parts = [];
  let y = GAP;
  for (const { name, height, body } of places) {
    parts.push(`<text x="${GAP}" y="${y + 11}">${name}</text><g transform="translate(${GAP} ${y + LABEL_HEIGHT})">${body}</g>`);
    y += LABEL_HEIGHT + Math.ceil(height) + GAP;
  }
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width + 2 * GAP}" height="${y}"><rect width="100%" height="100%" fill="#30343f"/>
    <g font-size="12" font-family="sans-serif" fill="#fff">${parts.join('')}</g></svg>`;
  return new Resvg(svg, { font: { loadSystemFonts: true } }).render().asPng();
}

await runCommand(async () => {
  const { values, positionals: wanted } = parseArgs({ options: OPTIONS, allowPositionals: true });
  if (!values.out) throw new SourceError('usage', USAGE);
  const [scale, across] = [Number(values.scale ?? 40), Number(values.across ?? 20)];
  const sources = new Sources([packerPath('../..')], new Cache());
  const sprites = await loadSprites(sources, (file) => file.startsWith('assets/sprites/places/'));
  const names = [...new Set([...sprites.keys()].filter((name) => name.endsWith('/top')).map((name) => name.slice(0, -'/top'.length)))]
    .filter((name) => wanted.length === 0 || wanted.some((word) => name.endsWith(`/${word}`)));
  if (names.length === 0) throw new SourceError(wanted.join(' '), 'no place has that name');

  const drawn = names.map((name) => {
    const layers = LAYERS.map((layer) => sprites.get(`${name}/${layer}`));
    if (layers.some((layer) => !layer)) throw new SourceError(name, `a place needs the layers ${LAYERS.join(', ')}`);
    return place(name, layers, scale, across);
  });
  const seams = names.flatMap((name) => LAYERS.map((layer) => ({ name: `${name}/${layer}`, ...seam(sprites.get(`${name}/${layer}`)) })));
  seams.sort((a, b) => b.across / (b.inside + 1) - a.across / (a.inside + 1));
  console.log('change across the seam, and between columns inside, of the layers that change most there:');
  for (const { name, across: edge, inside } of seams.slice(0, WORST)) console.log(`  ${name}: ${edge.toFixed(1)}, ${inside.toFixed(1)}`);
  const perPage = Number(values.page ?? drawn.length);
  for (let first = 0; first < drawn.length; first += perPage) {
    const file = perPage < drawn.length ? values.out.replace(/(\.png)?$/, `-${first / perPage + 1}.png`) : values.out;
    fs.writeFileSync(file, picture(drawn.slice(first, first + perPage), scale * across));
    console.log(`${file}: ${Math.min(perPage, drawn.length - first)} places`);
  }
});
