// Expands the designers' YAML (entries, `like`, parameters, rows, includes) into the plain object trees of the pack.
// An object is described by layers: the entries it is like, then what is written at its own place. Later layers win.
import path from 'node:path';
import { SourceError, unknown } from '../errors.mjs';
import { gather, stem } from '../sources.mjs';
import { asList, asTable, merge, REMOVE, Table } from '../table.mjs';
import { readRows } from './rows.mjs';
import { Scope } from './scope.mjs';

const REQUIRED = '(required)';
const DEEPEST_NESTING = 64;
const FILE_KEYS = ['define', 'constants'];
const isNumber = (value) => typeof value === 'number';
const FLAG = { expected: 'true or false', accepts: (value) => typeof value === 'boolean' };
const VECTOR = { expected: '[x, y] or a number', accepts: (value) => isNumber(value) || (Array.isArray(value) && value.length === 2 && value.every(isNumber)) };
const PROPERTIES = { active: FLAG, library: FLAG, position: VECTOR, scale: VECTOR, rotation: { expected: 'a number', accepts: isNumber } };
const OBJECT_KEYS = ['like', 'params', 'rows', 'if', 'before', 'children', 'include', ...Object.keys(PROPERTIES)];

const isComponent = (key) => /^[A-Z$]/.test(key);
const holds = (value) => Boolean(value) && !(Array.isArray(value) && value.length === 0);

/** "Timer#2" is a second "Timer": the suffix only tells keys apart. */
const withoutSuffix = (key) => key.replace(/(?<=.)#\w+$/, '');

/** Gives scene name -> `{objects}`. */
export function buildScenes(sources) {
  const builder = new SceneBuilder(sources);
  return new Map(sources.find('content/scenes/*.yaml').map((file) => [stem(file), builder.scene(file)]));
}

class SceneBuilder {
  constructor(sources) {
    this.sources = sources;
    const files = sources.find('content/*/**/*.yaml').map((file) => sources.table(file));
    this.entries = gather(files.map((file) => file.table('define')), 'entry');
    this.constants = new Scope(null, '');
    for (const { name, value, place } of gather(files.map((file) => file.table('constants')), 'constant').values()) {
      this.constants.bind(name, () => this.constants.fill(value, place, name));
    }
  }

  scene(file) {
    return { objects: this.#objects([this.#included(file, this.constants, [])], this.constants, 0) };
  }

  /** Each group lists the children written in one layer; a name that a later group repeats is laid over the earlier. */
  #objects(groups, scope, depth) {
    const layersByName = new Map();
    for (const group of groups) {
      const seen = new Map();
      for (const child of group) {
        const { name, place } = child;
        const owner = `${scope.owner}/${name}`;
        if (seen.has(name)) throw new SourceError(place, owner, `the name is already used at ${seen.get(name)}`);
        seen.set(name, place);
        if (child.body !== REMOVE) layersByName.set(name, [...(layersByName.get(name) ?? []), child]);
        else if (!layersByName.delete(name)) throw new SourceError(place, owner, 'there is no such child to remove');
      }
    }
    return inOrder([...layersByName].map(([name, written]) => this.#object(name, written, scope, depth)).filter(Boolean));
  }

  /** The children that a `children:` map or a file lists, with includes and rows unrolled. */
  #listed(table, scope, including, skippedKeys = []) {
    return [...table].flatMap(([key, body]) => {
      const place = table.at(key);
      if (skippedKeys.includes(key)) return [];
      if (key === 'include') return this.#includes(body, place, scope, including);
      if (!(body instanceof Table && body.has('rows'))) return [{ name: String(scope.fill(key, place, 'name')), body, place, site: scope }];

      const owner = `${scope.owner}/${key}`;
      return readRows(scope.fill(body.get('rows'), body.at('rows'), 'rows'), body.at('rows'), owner).map((row, index) => {
        const site = new Scope(scope, owner);
        for (const [column, cell] of [['row', index + 1], ...row]) site.bind(column, () => cell);
        return { name: String(site.fill(key, place, 'name')), body, place: row.place ?? place, site, columns: ['row', ...row.keys()] };
      });
    });
  }

  #includes(globs, place, scope, including) {
    return asList(scope.fill(globs, place, 'include')).flatMap((glob) => {
      const folder = /^\.\.?\//.test(glob) ? path.posix.dirname(place) : 'content';
      const wanted = path.posix.join(folder, String(glob));
      const files = this.sources.find(wanted);
      if (files.length === 0 && !wanted.includes('*')) throw new SourceError(place, scope.owner, 'include', `there is no file ${wanted}`);
      return files.flatMap((file) => {
        if (including.includes(file)) throw new SourceError(place, scope.owner, 'include', `${file} includes itself`);
        return this.#included(file, scope, including);
      });
    });
  }

  #included(file, scope, including) {
    return this.#listed(this.sources.table(file), scope, [...including, file], FILE_KEYS);
  }

  #object(name, written, outer, depth) {
    const scope = new Scope(outer, `${outer.owner}/${name}`);
    const source = written.at(-1).place;
    if (depth > DEEPEST_NESTING) throw new SourceError(source, name, 'the object contains itself without end');
    const layers = this.#layers(written, scope.owner);
    const required = bindParameters(layers, scope);

    const setting = (key) => {
      const table = layers.findLast((layer) => layer.table.has(key))?.table;
      return table && { value: scope.fill(table.get(key), table.at(key), key), place: table.at(key) };
    };
    if (!holds((setting('if') ?? { value: true }).value)) return undefined;
    if (required.length > 0) throw new SourceError(source, scope.owner, `parameter "${required[0]}" needs a value`);

    const object = { name: withoutSuffix(name), source, ...properties(setting, scope.owner) };
    const components = componentsOf(layers, scope);
    const children = this.#objects(layers.map(({ table }) => this.#childrenOf(table, scope)), scope, depth + 1);
    if (components.length > 0) object.components = components;
    if (children.length > 0) object.children = children;
    return { name, object, before: setting('before'), owner: scope.owner };
  }

  #childrenOf(table, scope) {
    return [...table.keys()].flatMap((key) => {
      if (key === 'children') return this.#listed(table.table(key), scope, []);
      return key === 'include' ? this.#includes(table.get(key), table.at(key), scope, []) : [];
    });
  }

  /** An entry that is reached twice is applied once, where it is first reached. */
  #layers(written, owner) {
    const layers = [];
    const applied = new Set();
    const addLikes = (table, site, chain) => {
      for (const name of asList(site.fill(table.get('like'), table.at('like'), 'like')).filter(holds)) {
        const entry = this.entries.get(name);
        if (!entry) throw new SourceError(table.at('like'), owner, 'like', unknown('entry', name, this.entries.keys()));
        if (chain.includes(name)) throw new SourceError(table.at('like'), owner, 'like', `"${name}" is like itself`);
        if (applied.has(name)) continue;
        applied.add(name);
        const body = asTable(entry.value, entry.place, name);
        if (body.has('rows')) throw new SourceError(body.at('rows'), name, 'rows', 'an entry is one object; put the rows on one of its children');
        addLikes(body, site, [...chain, name]);
        layers.push({ table: body });
      }
    };
    for (const { body, place, site, columns } of written) {
      const table = asTable(body, place, owner);
      addLikes(table, site, []);
      layers.push({ table, site, columns });
    }
    return layers;
  }
}

/** Binds defaults, row cells and arguments, and gives the names of required parameters that have no value. */
function bindParameters(layers, scope) {
  const declared = layers.flatMap(({ table }) => [...table.table('params').keys()]);
  const required = new Set();
  const bind = (name, compute) => {
    required.delete(name);
    scope.bind(name, compute);
  };
  for (const { table, site, columns = [] } of layers) {
    const params = table.table('params');
    for (const [name, value] of params) {
      if (OBJECT_KEYS.includes(name) || !/^[a-z_]\w*$/.test(name)) throw new SourceError(params.at(name), scope.owner, `"${name}" cannot be the name of a parameter`);
      if (value === REQUIRED) required.add(name);
      else bind(name, () => scope.fill(value, params.at(name), name));
    }
    for (const column of columns) bind(column, () => site.get(column));
    for (const [name, value] of table) {
      if (isComponent(name) || OBJECT_KEYS.includes(name)) continue;
      if (!declared.includes(name)) throw new SourceError(table.at(name), scope.owner, unknown('key or parameter', name, [...declared, ...OBJECT_KEYS]));
      // An argument speaks of the place where it is written, so the called entry's parameters must not hide those around it.
      bind(name, () => scope.fill(value, table.at(name), name, site));
    }
  }
  return [...required];
}

function properties(setting, owner) {
  const result = {};
  for (const [key, kind] of Object.entries(PROPERTIES)) {
    const { value, place } = setting(key) ?? {};
    if (value == null || value === REMOVE) continue;
    if (!kind.accepts(value)) throw new SourceError(place, owner, key, `expected ${kind.expected}, found ${JSON.stringify(value)}`);
    result[key] = kind === VECTOR && isNumber(value) ? [value, value] : value;
  }
  if (result.active) delete result.active;
  if (!result.library) delete result.library;
  return result;
}

function componentsOf(layers, scope) {
  const merged = new Map();
  for (const { table } of layers) {
    for (const [written, body] of table) {
      if (!isComponent(written)) continue;
      const place = table.at(written);
      const key = String(scope.fill(written, place, 'component'));
      const fields = scope.fill(body, place, key);
      if (fields !== REMOVE) merged.set(key, merge(merged.get(key) ?? new Table(), asTable(fields, place, `${scope.owner}: ${key}`)));
      else if (!merged.delete(key)) throw new SourceError(place, scope.owner, key, 'there is no such component to remove');
    }
  }
  return [...merged]
    .filter(([, fields]) => !fields.has('if') || holds(fields.get('if')))
    .map(([key, fields]) => ({ type: withoutSuffix(key), fields: plain(fields) }));
}

/** A field without a value is left out, so that the component's own default holds. */
function plain(value) {
  if (Array.isArray(value)) return value.map(plain);
  if (!(value instanceof Table)) return value;
  return Object.fromEntries([...value].filter(([key, item]) => item != null && key !== 'if').map(([key, item]) => [key, plain(item)]));
}

function inOrder(siblings) {
  const ordered = [...siblings];
  for (const moved of siblings.filter(({ before }) => before?.value != null)) {
    ordered.splice(ordered.indexOf(moved), 1);
    const index = ordered.findIndex(({ name }) => name === String(moved.before.value));
    if (index < 0) throw new SourceError(moved.before.place, moved.owner, 'before', unknown('sibling', moved.before.value, ordered.map(({ name }) => name)));
    ordered.splice(index, 0, moved);
  }
  return ordered.map(({ object }) => object);
}
