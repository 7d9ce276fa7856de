import { SourceError, unknown } from '../errors.mjs';
import { asList, Table } from '../table.mjs';
import { evaluate } from './expression.mjs';

const MENTION = /\$\$|\$([A-Za-z_]\w*)|\$\{([^}]*)\}/g;
const WHOLE_MENTION = /^(?:\$([A-Za-z_]\w*)|\$\{([^}]*)\})$/;
const SPREAD = '...$';

/** The parameters in force at one object: its own, then those of the objects above it, then the constants. */
export class Scope {
  #own = new Map();

  /** `owner` names the object in error messages. */
  constructor(outer, owner) {
    this.outer = outer;
    this.owner = owner;
  }

  /** Gives a parameter a value that is worked out when first asked for. */
  bind(name, compute) {
    this.#own.set(name, { compute });
  }

  /** A parameter that is being worked out is skipped, so that `id: $id-1` speaks of the `id` further out. */
  #find(name) {
    const binding = this.#own.get(name);
    return binding && !binding.busy ? binding : this.outer?.#find(name);
  }

  has(name) {
    return this.#find(name) !== undefined;
  }

  names() {
    return [...this.#own.keys(), ...(this.outer?.names() ?? [])];
  }

  get(name) {
    const binding = this.#find(name);
    if (!('value' in binding)) {
      binding.busy = true;
      binding.value = binding.compute();
      binding.busy = false;
    }
    return binding.value;
  }

  /** A copy of a value with its `$name` and `${...}` filled in. Parameters of `preferred` hide this scope's. */
  fill(value, place, field, preferred) {
    if (typeof value === 'string') return value.includes('$') ? this.#fillText(value, place, field, preferred) : value;
    if (Array.isArray(value)) {
      return value.flatMap((item) =>
        typeof item === 'string' && item.startsWith(SPREAD)
          ? asList(this.fill(item.slice(SPREAD.length - 1), place, field, preferred))
          : [this.fill(item, place, field, preferred)]);
    }
    if (!(value instanceof Table)) return value;
    const filled = new Table(value.place);
    for (const [key, item] of value) {
      const at = value.at(key);
      filled.put(String(this.fill(key, at, field, preferred)), this.fill(item, at, `${field}.${key}`, preferred), at);
    }
    return filled;
  }

  #fillText(text, place, field, preferred) {
    const fail = (message) => {
      throw new SourceError(place, this.owner, field, message);
    };
    const valueOf = (name) => {
      if (preferred?.has(name)) return preferred.get(name);
      return this.has(name) ? this.get(name) : fail(unknown('parameter', name, this.names()));
    };
    const resolve = (inner) => (/^[A-Za-z_]\w*$/.test(inner) ? valueOf(inner) : evaluate(inner, valueOf, fail));

    const whole = WHOLE_MENTION.exec(text);
    if (whole) return resolve(whole[1] ?? whole[2]);
    return text.replace(MENTION, (mention, name, inner) => {
      if (mention === '$$') return '$';
      const value = resolve(name ?? inner) ?? '';
      return typeof value === 'object' ? fail(`${mention} is a list or a map and cannot stand inside a text`) : value;
    });
  }
}
