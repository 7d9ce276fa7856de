// Builds the game's pack from the content/ and assets/ folders of the given roots. docs/content.md describes the sources.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { Cache, writeAtomically } from './lib/cache.mjs';
import { runCommand, SourceError } from './lib/errors.mjs';
import { buildEntries, partFile, serialise, sizeReport } from './lib/pack.mjs';
import { buildScenes } from './lib/scenes/scenes.mjs';
import { Sources } from './lib/sources.mjs';

const USAGE = `pack.mjs [--out FILE] [--depfile FILE] [--report] [--cache FOLDER] ROOT...
       pack.mjs --show SCENE[/OBJECT/PATH] ROOT...`;
const TEXT = { type: 'string' };
const OPTIONS = { out: TEXT, depfile: TEXT, cache: TEXT, show: TEXT, report: { type: 'boolean' } };

function writeIfChanged(file, bytes) {
  if (!fs.existsSync(file) || !fs.readFileSync(file).equals(bytes)) writeAtomically(file, bytes);
}

/** Writes the first part to `out` and each later part beside it, and removes later parts that are no longer made. */
function writeParts(out, stem, { first, later }) {
  const folder = path.dirname(out);
  const files = new Map([...later].map(([part, bytes]) => [partFile(stem, part), bytes]).concat([[path.basename(out), first]]));
  for (const file of fs.readdirSync(folder))
    if (file.startsWith(`${stem}.`) && file.endsWith('.pack') && !files.has(file)) fs.rmSync(path.join(folder, file));
  // The first part last, for it is what the build waits for.
  for (const [file, bytes] of [...files].reverse()) writeIfChanged(path.join(folder, file), bytes);
}

function depfile(target, sources) {
  const escaped = (file) => file.replace(/[ #]/g, '\\$&').replace(/\$/g, '$$$$');
  return `${escaped(path.resolve(target))}: ${sources.dependencies.map(escaped).join(' \\\n  ')}\n`;
}

/** Prints an object as the game will get it, with everything inherited filled in. */
async function show(sources, wanted) {
  const [scene, ...names] = wanted.split('/');
  const root = { children: buildScenes(sources).get(scene)?.objects };
  const object = names.reduce((parent, name) => parent?.children?.find((child) => child.name === name), root.children && root);
  if (!object) throw new SourceError(wanted, 'no such scene or object');
  console.log((await import('yaml')).stringify(object, { aliasDuplicateObjects: false }));
}

await runCommand(async () => {
  const { values: options, positionals: roots } = parseArgs({ options: OPTIONS, allowPositionals: true });
  if (roots.length === 0 || (options.depfile && !options.out)) throw new SourceError('usage', USAGE);
  const sources = new Sources(roots, new Cache(options.cache));
  if (options.show) return show(sources, options.show);

  const entries = await buildEntries(sources);
  const stem = options.out ? path.basename(options.out, '.pack') : 'game';
  const pack = serialise(entries, stem);
  if (options.out) writeParts(options.out, stem, pack);
  if (options.depfile) writeAtomically(options.depfile, depfile(options.out, sources));
  if (options.report) console.log(sizeReport(entries, pack));
  sources.cache.prune();
});
