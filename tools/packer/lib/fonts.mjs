// Cuts the fonts of installed packages down to the characters that the game can show.
import fs from 'node:fs';
import { codeVersion, hash, packerPath } from './cache.mjs';
import { SourceError } from './errors.mjs';

const VERSION = codeVersion('lib/fonts.mjs');
const span = (first, last) => String.fromCodePoint(...Array.from({ length: last - first + 1 }, (_, i) => first + i));
const CHARACTERS = `${span(0x20, 0x7e)}${span(0xa0, 0xff)}Œœ–—‘’‚“”„•…‹›€™−`;

/** Gives name -> `{data}` for the fonts of assets/fonts.yaml. */
export async function buildFonts(sources) {
  const list = sources.table('assets/fonts.yaml');
  const fonts = new Map();
  for (const [name, file] of list) {
    const installed = packerPath(`node_modules/${file}`);
    if (!fs.existsSync(installed)) throw new SourceError(list.at(name), name, `the packer's packages hold no file ${file}`);
    const original = fs.readFileSync(installed);
    fonts.set(name, { data: await sources.cache.bytes(hash(VERSION, original), () => subset(original)) });
  }
  return fonts;
}

async function subset(original) {
  const { default: subsetFont } = await import('subset-font');
  return subsetFont(original, CHARACTERS, { targetFormat: 'sfnt', noHinting: true, noLayoutClosure: true, keepFeatures: ['kern'] });
}
