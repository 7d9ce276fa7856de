import { isAlias, isMap, isSeq, LineCounter, parseDocument } from 'yaml';
import { SourceError, unknown } from './errors.mjs';

/** A YAML map that keeps its order (also for numeric keys) and remembers where each key was written. */
export class Table extends Map {
  places = new Map();

  constructor(place = '') {
    super();
    this.place = place;
  }

  put(key, value, place) {
    this.places.set(key, place);
    return this.set(key, value);
  }

  at(key) {
    return this.places.get(key) ?? this.place;
  }

  /** The map under a key; an empty one when the key is missing. */
  table(key) {
    return asTable(this.get(key), this.at(key), key);
  }

  /** Refuses keys other than the given ones, so that a misspelt field cannot pass silently. */
  allow(keys, owner) {
    for (const key of this.keys()) {
      if (!keys.includes(key)) throw new SourceError(this.at(key), owner, unknown('field', key, keys));
    }
    return this;
  }

  toJSON() {
    return Object.fromEntries(this);
  }
}

export function asTable(value, place, owner) {
  if (value instanceof Table) return value;
  if (value == null) return new Table(place);
  throw new SourceError(place, owner, `expected a map, found ${JSON.stringify(value)}`);
}

export const asList = (value) => (value == null ? [] : Array.isArray(value) ? value : [value]);

/** Written in place of a value, takes away what was inherited under that key. */
export const REMOVE = '(remove)';

/** Lays one table over another: maps merge, `key+` appends to a list, anything else replaces. */
export function merge(base, over) {
  const result = new Table(over.place);
  for (const [key, value] of base) result.put(key, value, base.at(key));
  for (const [written, value] of over) {
    const key = written.replace(/\+$/, '');
    const inherited = result.get(key);
    if (value === REMOVE) result.delete(key);
    else if (key !== written) result.put(key, [...asList(inherited), ...asList(value)], over.at(written));
    else if (value instanceof Table) result.put(key, merge(inherited instanceof Table ? inherited : new Table(), value), over.at(key));
    else result.put(key, value, over.at(key));
  }
  return result;
}

/** Parses YAML into JSON that can be cached: a map is `{line, pairs: [[key, line, value]]}`. */
export function parseYaml(text, file) {
  const lineCounter = new LineCounter();
  const document = parseDocument(text, { lineCounter, prettyErrors: false, stringKeys: true });
  const lineOf = (offset) => lineCounter.linePos(offset).line;
  const fault = document.errors[0] ?? document.warnings[0];
  if (fault) throw new SourceError(`${file}:${lineOf(fault.pos[0])}`, fault.message);

  const convert = (node) => {
    if (node == null) return null;
    const line = lineOf(node.range[0]);
    if (isSeq(node)) return node.items.map(convert);
    if (isMap(node)) return { line, pairs: node.items.map(({ key, value }) => [key.value, lineOf(key.range[0]), convert(value)]) };
    if (isAlias(node)) {
      const target = node.resolve(document);
      if (!target) throw new SourceError(`${file}:${line}`, `unknown anchor "${node.source}"`);
      return convert(target);
    }
    if (typeof node.value === 'number' && !Number.isFinite(node.value)) throw new SourceError(`${file}:${line}`, 'a number must be finite');
    return node.value;
  };
  return convert(document.contents);
}

/** Turns what `parseYaml` gave into lists, tables and plain values. */
export function revive(parsed, file) {
  if (Array.isArray(parsed)) return parsed.map((item) => revive(item, file));
  if (!parsed?.pairs) return parsed;
  const table = new Table(`${file}:${parsed.line}`);
  for (const [key, line, value] of parsed.pairs) table.put(key, revive(value, file), `${file}:${line}`);
  return table;
}
