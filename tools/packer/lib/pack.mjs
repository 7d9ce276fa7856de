// Builds everything that goes into the pack and writes it in the form that the engine reads.
import { createHash } from 'node:crypto';
import zlib from 'node:zlib';
import { buildFlipbooks } from './flipbooks.mjs';
import { buildFonts } from './fonts.mjs';
import { buildScenes } from './scenes/scenes.mjs';
import { buildSkeletons } from './skeletons.mjs';
import { buildClips } from './sound/clips.mjs';
import { partsOf, separateQuestIcons } from './parts.mjs';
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
  separateQuestIcons(sprites);
  const skeleton = asJson(buildSkeletons(sources, sprites));
  const flipbook = buildFlipbooks(sources, sprites);
  const [pages, clip, font] = await Promise.all([buildPages(sprites, sources.cache), buildClips(sources), buildFonts(sources)]);
  return { ...pages, flipbook, skeleton, clip, font, data, scene };
}

/** The file of a later part, beside the first part whose file is `stem.pack`. */
export const partFile = (stem, part) => `${stem}.${part}.pack`;

function container(index, blobs) {
  const indexBytes = Buffer.from(JSON.stringify(index));
  const header = Buffer.from(MAGIC.padEnd(8));
  header.writeUInt32LE(indexBytes.length, MAGIC.length);
  return Buffer.concat([header, indexBytes, ...blobs]);
}

/**
 * Gives the first part's bytes, which index every entry, and part -> bytes for each later part, which holds only data.
 * An entry in a later part says so as the third member of its `data`; its offset counts from that part's data.
 */
export function serialise(entries, stem = 'game') {
  const partOf = partsOf(entries);
  const blobs = new Map([['', []]]);
  const ends = new Map();
  const stored = (kind, name, entry) => {
    if (!entry.data) return entry;
    const part = partOf[kind]?.get(name) ?? '';
    if (!blobs.has(part)) blobs.set(part, []);
    blobs.get(part).push(entry.data);
    const end = (ends.get(part) ?? 0) + entry.data.length;
    ends.set(part, end);
    return { ...entry, data: [end - entry.data.length, entry.data.length, ...(part ? [part] : [])] };
  };
  const index = {};
  for (const [kind, named] of Object.entries(entries)) index[kind] = Object.fromEntries([...named].map(([name, entry]) => [name, stored(kind, name, entry)]));
  const later = new Map([...blobs.keys()].filter(Boolean).sort().map((part) => [part, container({ part }, blobs.get(part))]));
  // The digest is the SHA-256 of the part's file: the game takes no bytes but those, the first part changes with any later
  // one, and a browser's cache is told which one it holds.
  const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');
  const described = (part, bytes) => ({ file: partFile(stem, part), size: ends.get(part), digest: digest(bytes) });
  if (later.size) index.parts = Object.fromEntries([...later].map(([part, bytes]) => [part, described(part, bytes)]));
  return { first: container(index, blobs.get('')), later };
}

/** A table of what each atlas and each other kind adds to the download, and what the first part and all parts come to. */
export function sizeReport(entries, { first, later }) {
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
  const laterBytes = [...later.values()].reduce((sum, bytes) => sum + zlib.gzipSync(bytes).length, 0);
  return [
    ...lines,
    line('first part, gzipped', zlib.gzipSync(first).length, `${entries.sprite.size} sprites`),
    line('later parts, gzipped', laterBytes, `${later.size} part(s)`),
  ].join('\n');
}
