// Small projects in temporary folders, and a reader for the packs made of them.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Cache } from '../lib/cache.mjs';
import { buildEntries, serialise } from '../lib/pack.mjs';
import { Sources } from '../lib/sources.mjs';
import { buildPages } from '../lib/sprites/pages.mjs';
import { loadSprites } from '../lib/sprites/sprites.mjs';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'packer test '));
process.on('exit', () => fs.rmSync(scratch, { recursive: true }));

/** Writes path -> text into a new folder and gives its path. */
export function project(files) {
  const root = fs.mkdtempSync(path.join(scratch, 'root'));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
    fs.writeFileSync(path.join(root, name), text);
  }
  return root;
}

const blobsOf = (bytes) => bytes.subarray(8 + bytes.readUInt32LE(4));

/** Gives the first part's index, with each `data` replaced by its bytes, which may be in a later part (part -> bytes). */
export function readPack(bytes, later = new Map()) {
  const blobs = new Map([['', blobsOf(bytes)], ...[...later].map(([part, partBytes]) => [part, blobsOf(partBytes)])]);
  return JSON.parse(bytes.subarray(8, 8 + bytes.readUInt32LE(4)), (key, value) =>
    key === 'data' && Array.isArray(value) ? blobs.get(value[2] ?? '').subarray(value[0], value[0] + value[1]) : value);
}

const sourcesOf = (files) => new Sources([project(files)], new Cache(path.join(scratch, 'cache')));

export async function packOf(files) {
  const { first, later } = serialise(await buildEntries(sourcesOf(files)));
  return readPack(first, later);
}

/** The sprites as drawn, before any page is made of them. */
export const spritesOf = (files) => loadSprites(sourcesOf(files));

/** The pages and sprite entries made of the sprites once `rearrange` has changed them in place. */
export async function pagesOf(files, rearrange) {
  const sources = sourcesOf(files);
  const sprites = await loadSprites(sources);
  rearrange(sprites);
  return buildPages(sprites, sources.cache);
}

export const svg = (attributes, body) => `<svg xmlns="http://www.w3.org/2000/svg" ${attributes}>${body}</svg>`;
