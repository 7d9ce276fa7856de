// Draws a contact sheet of the sprites whose names begin with the given prefixes, for judging art by eye.
import fs from 'node:fs';
import { parseArgs } from 'node:util';
import { Resvg } from '@resvg/resvg-js';
import { Cache, hash, packerPath } from './lib/cache.mjs';
import { runCommand, SourceError } from './lib/errors.mjs';
import { buildFonts } from './lib/fonts.mjs';
import { Sources } from './lib/sources.mjs';
import { buildPages } from './lib/sprites/pages.mjs';
import { decode, encodeTrueColor } from './lib/sprites/png.mjs';
import { loadSprites } from './lib/sprites/sprites.mjs';

const USAGE = `sheet.mjs --out FILE.png [--background COLOUR] [--zoom N] [--width PIXELS] [--pivots] [--packed] PREFIX...
  --pivots  marks each sprite's pivot
  --packed  shows the colours as the pack holds them, after the palette is reduced`;
const TEXT = { type: 'string' };
const FLAG = { type: 'boolean' };
const OPTIONS = { out: TEXT, background: TEXT, zoom: TEXT, width: TEXT, pivots: FLAG, packed: FLAG };
const DEFAULTS = { background: '#7d8aa0', zoom: 1, width: 1600 };
const GAP = 10;
const LABEL_HEIGHT = 16;
const LETTER_WIDTH = 6.2;

/** Lets each sprite take its pixels from its finished page. */
async function asPacked(sprites, cache) {
  const { page: pages, sprite: entries } = await buildPages(sprites, cache);
  const images = new Map([...pages].map(([name, { data }]) => [name, decode(data)]));
  for (const [name, { page, rect: [x, y, width, height] }] of entries) {
    const image = images.get(page);
    const row = (_, i) => image.pixels.subarray(((y + i) * image.width + x) * 4).subarray(0, width * 4);
    sprites.get(name).pixels = () => Buffer.concat(Array.from({ length: height }, row));
  }
}

function sharedFolder(names) {
  let folder = names[0].replace(/[^/]*$/, '');
  while (!names.every((name) => name.startsWith(folder))) folder = folder.replace(/[^/]*\/$/, '');
  return folder;
}

function picture(sprite, x, y, zoom, markPivot) {
  const png = encodeTrueColor({ ...sprite, pixels: sprite.pixels() }, 1).toString('base64');
  const image = `<image x="${x}" y="${y}" width="${sprite.width * zoom}" height="${sprite.height * zoom}" href="data:image/png;base64,${png}"/>`;
  if (!markPivot) return image;
  const { pivot, offset, density } = sprite.measures;
  const [across, up] = pivot.map((value, axis) => (value - offset[axis]) * density * zoom);
  return `${image}<circle cx="${x + across}" cy="${y + sprite.height * zoom - up}" r="2.5" fill="#f0f" stroke="#fff"/>`;
}

function sheet(sprites, { background, zoom, width, pivots }) {
  const folder = sharedFolder(sprites.map(({ name }) => name));
  const parts = [];
  let [x, y, bottom] = [GAP, GAP, 0];
  for (const sprite of sprites) {
    const label = sprite.name.slice(folder.length);
    const scale = Math.min(zoom, (width - 2 * GAP) / sprite.width);
    const cellWidth = Math.ceil(Math.max(sprite.width * scale, label.length * LETTER_WIDTH));
    if (x > GAP && x + cellWidth + GAP > width) [x, y] = [GAP, bottom];
    parts.push(`<text x="${x}" y="${y + 10}">${label}</text>`, picture(sprite, x, y + LABEL_HEIGHT, scale, pivots));
    x += cellWidth + GAP;
    bottom = Math.max(bottom, Math.ceil(y + LABEL_HEIGHT + sprite.height * scale + GAP));
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${bottom}"><rect width="100%" height="100%" fill="${background}"/>
    <g font-size="11" fill="#fff" stroke="#0009" stroke-width="2" paint-order="stroke">${parts.join('')}</g></svg>`;
}

await runCommand(async () => {
  const { values, positionals: prefixes } = parseArgs({ options: OPTIONS, allowPositionals: true });
  const options = { ...DEFAULTS, ...values };
  if (!options.out || prefixes.length === 0) throw new SourceError('usage', USAGE);
  const cache = new Cache();
  const sources = new Sources([packerPath('../..')], cache);

  // A palette depends on the whole atlas; otherwise only the files that can hold a wanted sprite are drawn.
  const mayMatter = (file) => {
    const name = file.startsWith('assets/icons/') ? 'icons/' : file.replace(/^assets\/sprites\/|\.svg$/g, '');
    const start = options.packed ? name.split('/')[0] : name;
    return prefixes.some((prefix) => prefix.startsWith(start) || start.startsWith(prefix));
  };
  const sprites = await loadSprites(sources, mayMatter);
  if (options.packed) await asPacked(sprites, cache);
  const chosen = [...new Set(prefixes.flatMap((prefix) => [...sprites.values()].filter(({ name }) => name.startsWith(prefix))))];
  if (chosen.length === 0) throw new SourceError(prefixes.join(' '), 'no sprite has a name that begins so');

  const { data: font } = (await buildFonts(sources)).get('text');
  await cache.bytes(hash(font), () => font);
  const renderer = new Resvg(sheet(chosen, options), { font: { loadSystemFonts: false, fontFiles: [cache.path(hash(font))] } });
  fs.writeFileSync(options.out, renderer.render().asPng());
  console.log(`${options.out}: ${chosen.length} sprites`);
});
