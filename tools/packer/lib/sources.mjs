import fs from 'node:fs';
import path from 'node:path';
import { codeVersion, hash } from './cache.mjs';
import { SourceError } from './errors.mjs';
import { asTable, parseYaml, revive } from './table.mjs';

const PARSER = codeVersion('lib/table.mjs');

/** Orders names as people count ("a2" before "a10"), whatever the machine's locale. */
export function naturalOrder(a, b) {
  const [x, y] = [a, b].map((name) => name.replace(/\d+/g, (digits) => digits.padStart(12, '0')) + '\0' + name);
  return x < y ? -1 : x > y ? 1 : 0;
}

/** `*` stands for anything within one folder, `**` followed by a slash for any number of folders. */
function globPattern(glob) {
  const wildcards = { '**/': '(?:.*/)?', '*': '[^/]*' };
  return new RegExp(`^${glob.replace(/\*\*\/|[*.+?^${}()|[\]\\]/g, (sign) => wildcards[sign] ?? `\\${sign}`)}$`);
}

export const stem = (file) => path.posix.parse(file).name;

/** The content/ and assets/ folders of several roots, seen as one tree. A later root's file hides an earlier one's. */
export class Sources {
  #files = new Map();
  #tables = new Map();
  #folders = [];

  constructor(roots, cache) {
    this.cache = cache;
    for (const root of roots) {
      if (!fs.existsSync(root)) throw new SourceError(root, 'no such folder');
      for (const folder of ['content', 'assets']) {
        if (fs.existsSync(path.join(root, folder))) this.#scan(path.resolve(root), folder);
      }
    }
  }

  #scan(root, folder) {
    this.#folders.push(path.join(root, folder));
    for (const entry of fs.readdirSync(path.join(root, folder), { withFileTypes: true })) {
      const name = `${folder}/${entry.name}`;
      if (entry.name.startsWith('.')) continue;
      if (entry.isDirectory()) this.#scan(root, name);
      else this.#files.set(name, path.join(root, name));
    }
  }

  /** Folders count too: adding a file to one must bring a new run. */
  get dependencies() {
    return [...this.#folders, ...this.#files.values()];
  }

  find(glob) {
    const pattern = globPattern(glob);
    return [...this.#files.keys()].filter((name) => pattern.test(name)).sort(naturalOrder);
  }

  has(name) {
    return this.#files.has(name);
  }

  text(name) {
    return fs.readFileSync(this.#files.get(name), 'utf8');
  }

  yaml(name) {
    const text = this.text(name);
    return revive(this.cache.json(hash(PARSER, text), () => parseYaml(text, name)), name);
  }

  /** A YAML file that holds a map; an empty one when there is no such file. */
  table(name) {
    if (!this.#tables.has(name)) this.#tables.set(name, asTable(this.has(name) ? this.yaml(name) : null, name));
    return this.#tables.get(name);
  }
}

/** Gathers the entries of several tables under one set of names, which must not repeat. */
export function gather(tables, what) {
  const entries = new Map();
  for (const table of tables) {
    for (const [name, value] of table) {
      if (entries.has(name)) throw new SourceError(table.at(name), `${what} "${name}" is already defined at ${entries.get(name).place}`);
      entries.set(name, { name, value, place: table.at(name) });
    }
  }
  return entries;
}
