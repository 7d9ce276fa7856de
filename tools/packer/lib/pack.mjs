// Builds everything that goes into the pack and writes it in the form that the engine reads.
import zlib from 'node:zlib';
import { buildFlipbooks } from './flipbooks.mjs';
import { buildFonts } from './fonts.mjs';
import { buildScenes } from './scenes/scenes.mjs';
import { buildSkeletons } from './skeletons.mjs';
import { buildClips } from './sound/clips.mjs';
import { stem } from './sources.mjs';
import { buildPages } from './sprites/pages.mjs';
import { loadSprites } from './sprites/sprites.mjs';

const MAGIC = 'RVPK';

const asJson = (values) => new Map([...values].map(([name, value]) => [name, { data: Buffer.from(JSON.stringify(value)) }]));

/** Gives kind -> name -> entry, where an entry's `data` is still its bytes. The quick checks come before the slow encoding. */
export async function buildEntries(sources) {
  const scene = asJson(buildScenes(sources));
  const data = asJson(sources.find('content/*.yaml').map((file) => [stem(file), sources.yaml(file)]));
  const sprites = await loadSprites(sources);
  const skeleton = asJson(buildSkeletons(sources, sprites));
  const flipbook = buildFlipbooks(sources, sprites);
  const [pages, clip, font] = await Promise.all([buildPages(sprites, sources.cache), buildClips(sources), buildFonts(sources)]);
  return { ...pages, flipbook, skeleton, clip, font, data, scene };
}

export function serialise(entries) {
  const blobs = [];
  let end = 0;
  const stored = (entry) => {
    if (!entry.data) return entry;
    blobs.push(entry.data);
    end += entry.data.length;
    return { ...entry, data: [end - entry.data.length, entry.data.length] };
  };
  const index = {};
  for (const [kind, named] of Object.entries(entries)) index[kind] = Object.fromEntries([...named].map(([name, entry]) => [name, stored(entry)]));
  const indexBytes = Buffer.from(JSON.stringify(index));
  const header = Buffer.from(MAGIC.padEnd(8));
  header.writeUInt32LE(indexBytes.length, MAGIC.length);
  return Buffer.concat([header, indexBytes, ...blobs]);
}

/** A table of what each atlas and each other kind adds to the download. */
export function sizeReport(entries, pack) {
  const rows = new Map();
  for (const [kind, named] of Object.entries(entries)) {
    for (const [name, { data, width, height }] of named) {
      if (!data) continue;
      const label = kind === 'page' ? `atlas ${name.split(/[/#]/)[0]}` : kind;
      const { count = 0, bytes = 0, pixels = 0 } = rows.get(label) ?? {};
      rows.set(label, { count: count + 1, bytes: bytes + zlib.gzipSync(data).length, pixels: pixels + (width * height || 0) });
    }
  }
  const line = (label, bytes, note) => `${label.padEnd(20)}${(bytes / 1000).toFixed(0).padStart(7)} KB  ${note}`;
  const lines = [...rows].map(([label, { count, bytes, pixels }]) => line(label, bytes, pixels ? `${count} page(s), ${(pixels / 1e6).toFixed(1)} megapixels` : count));
  return [...lines, line('whole pack, gzipped', zlib.gzipSync(pack).length, `${entries.sprite.size} sprites`)].join('\n');
}
