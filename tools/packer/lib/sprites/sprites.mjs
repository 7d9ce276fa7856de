// Finds every sprite of the sources. Pixels stay compressed in the cache until a page needs them: most runs need only the measures.
import v8 from 'node:v8';
import zlib from 'node:zlib';
import { codeVersion, hash } from '../cache.mjs';
import { SourceError } from '../errors.mjs';
import { gather, stem } from '../sources.mjs';
import { inWorker } from '../workers.mjs';
import { iconsOf } from './icons.mjs';
import { drawingsOf, withLenders } from './svg.mjs';

const VERSION = codeVersion(...['icons', 'raster', 'sprites', 'svg'].map((name) => `lib/sprites/${name}.mjs`));
const WORLD_ATLAS = { units: 100, density: 192, colors: 256, slack: 0.14 };
const ICON_ATLAS = { ...WORLD_ATLAS, units: 1, density: 2 };

function atlasSettings(sources, name) {
  const table = sources.table(`assets/sprites/${name}/atlas.yaml`).allow(Object.keys(WORLD_ATLAS));
  for (const [key, value] of table) {
    if (typeof value !== 'number' || value < 0) throw new SourceError(table.at(key), key, 'expected a number that is not negative');
  }
  return { name, ...(name === 'icons' ? ICON_ATLAS : WORLD_ATLAS), ...table.toJSON() };
}

/** Gives name -> `{name, atlas, page, tile, width, height, measures, digest, pixels()}`. `wanted` can skip SVG files by name. */
export async function loadSprites(sources, wanted = () => true) {
  const fromSvg = sources.find('assets/sprites/**/*.svg').filter(wanted).map(async (file) => {
    const [texts, colors] = [withLenders(sources, file), sources.table(file.replace(/svg$/, 'yaml'))];
    return cached(sources.cache, atlasSettings(sources, stem(file.split('/')[2])), [[...texts], colors], () => drawingsOf(file, texts, colors));
  });
  const iconFiles = sources.find('assets/icons/*.yaml');
  const styles = gather(iconFiles.map((file) => sources.table(file).table('styles')), 'style');
  const fromIcons = iconFiles.filter(wanted).map(async (file) =>
    cached(sources.cache, atlasSettings(sources, 'icons'), [file, sources.text(file), [...styles.values()]], () => iconsOf(sources.table(file), styles)));

  const sprites = new Map();
  for (const sprite of (await Promise.all([...fromSvg, ...fromIcons])).flat()) {
    if (sprites.has(sprite.name)) throw new SourceError(sprite.place, `sprite "${sprite.name}" is already defined at ${sprites.get(sprite.name).place}`);
    sprites.set(sprite.name, sprite);
  }
  return sprites;
}

async function cached(cache, atlas, inputs, draw) {
  const stored = await cache.bytes(hash(VERSION, process.versions.v8, atlas.units, atlas.density, inputs), () => inWorker('sprites/raster.mjs', 'rasteriseAll', () => [draw(), atlas]));
  return v8.deserialize(stored).map(({ deflated, ...sprite }) => ({ ...sprite, atlas, pixels: () => zlib.inflateSync(deflated) }));
}
