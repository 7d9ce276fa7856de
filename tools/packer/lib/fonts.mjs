// Cuts the fonts of installed packages down to the characters that the game can show.
import fs from 'node:fs';
import { codeVersion, hash, packerPath } from './cache.mjs';
import { SourceError } from './errors.mjs';

const VERSION = codeVersion('lib/fonts.mjs');
const span = (first, last) => String.fromCodePoint(...Array.from({ length: last - first + 1 }, (_, i) => first + i));
const CHARACTERS = `${span(0x20, 0x7e)}${span(0xa0, 0xff)}Œœ–—‘’‚“”„•…‹›€™−`;
const LINE_HEIGHT = 1.25;
// Offsets into the font's head, OS/2 and hhea tables.
const UNITS_PER_EM = 18;
const CAPITAL_HEIGHT = 88;
const ASCENT_DESCENT_GAP = 4;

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
  return withCommonLine(await subsetFont(original, CHARACTERS, { targetFormat: 'sfnt', noHinting: true, noLayoutClosure: true, keepFeatures: ['kern'] }));
}

/** Gives every face the same line height with its capitals in the middle, so that a label can change face without moving. */
function withCommonLine(font) {
  const records = Array.from({ length: font.readUInt16BE(4) }, (_, i) => 12 + 16 * i);
  const tables = new Map(records.map((at) => [font.toString('latin1', at, at + 4), font.subarray(font.readUInt32BE(at + 8))]));
  const line = Math.round(LINE_HEIGHT * tables.get('head').readUInt16BE(UNITS_PER_EM));
  const ascent = Math.round((line + tables.get('OS/2').readInt16BE(CAPITAL_HEIGHT)) / 2);
  [ascent, ascent - line, 0].forEach((value, i) => tables.get('hhea').writeInt16BE(value, ASCENT_DESCENT_GAP + 2 * i));
  return font;
}
