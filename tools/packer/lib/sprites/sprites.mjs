// Finds every sprite of the sources. Measures and pixels are cached apart: most runs need only the measures.
import zlib from 'node:zlib';
import { codeVersion, hash } from '../cache.mjs';
import { SourceError } from '../errors.mjs';
import { gather, stem } from '../sources.mjs';
import { iconsOf } from './icons.mjs';
import { rasterise } from './raster.mjs';
import { drawingsOf, withLenders } from './svg.mjs';

const VERSION = codeVersion(...['icons', 'raster', 'sprites', 'svg'].map((name) => `lib/sprites/${name}.mjs`));
const WORLD_ATLAS = { units: 100, density: 192, colors: 256, dither: 0 };
const ICON_ATLAS = { ...WORLD_ATLAS, units: 1, density: 2 };

function atlasSettings(sources, name) {
  const table = sources.table(`assets/sprites/${name}/atlas.yaml`).allow(Object.keys(WORLD_ATLAS));
  for (const [key, value] of table) {
    if (typeof value !== 'number' || value < 0) throw new SourceError(table.at(key), key, 'expected a number that is not negative');
  }
  return { name, ...(name === 'icons' ? ICON_ATLAS : WORLD_ATLAS), ...table.toJSON() };
}

/** Gives name -> `{name, atlas, page, tile, width, height, measures, digest, pixels()}`. `wanted` can skip SVG files by name. */
export function loadSprites(sources, wanted = () => true) {
  const fromSvg = sources.find('assets/sprites/**/*.svg').filter(wanted).flatMap((file) => {
    const [texts, colors] = [withLenders(sources, file), sources.table(file.replace(/svg$/, 'yaml'))];
    return cached(sources.cache, atlasSettings(sources, stem(file.split('/')[2])), [[...texts], colors], () => drawingsOf(file, texts, colors));
  });
  const iconFiles = sources.find('assets/icons/*.yaml');
  const styles = gather(iconFiles.map((file) => sources.table(file).table('styles')), 'style');
  const fromIcons = iconFiles.filter(wanted).flatMap((file) =>
    cached(sources.cache, atlasSettings(sources, 'icons'), [file, sources.text(file), [...styles.values()]], () => iconsOf(sources.table(file), styles)));

  const sprites = new Map();
  for (const sprite of [...fromSvg, ...fromIcons]) {
    if (sprites.has(sprite.name)) throw new SourceError(sprite.place, `sprite "${sprite.name}" is already defined at ${sprites.get(sprite.name).place}`);
    sprites.set(sprite.name, sprite);
  }
  return sprites;
}

function cached(cache, atlas, inputs, draw) {
  const key = hash(VERSION, atlas.units, atlas.density, inputs);
  let rasters;
  const rasterised = () => (rasters ??= draw().map((drawing) => rasterise(drawing, atlas)));
  let allPixels;
  const loadPixels = () => {
    const stored = cache.read(hash(key, 'pixels'));
    if (stored) return zlib.inflateSync(stored);
    const pixels = Buffer.concat(rasterised().map((raster) => raster.pixels));
    cache.write(hash(key, 'pixels'), zlib.deflateSync(pixels, { level: 1 }));
    return pixels;
  };

  let end = 0;
  const described = cache.json(key, () => rasterised().map(({ pixels, ...sprite }) => ({ ...sprite, digest: hash(pixels, sprite.width, sprite.tile) })));
  return described.map((sprite) => {
    const range = [end, (end += sprite.width * sprite.height * 4)];
    return { ...sprite, atlas, pixels: () => (allPixels ??= loadPixels()).subarray(...range) };
  });
}
