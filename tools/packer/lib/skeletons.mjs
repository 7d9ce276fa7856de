// Checks skeletons and fills in their defaults.
import { SourceError, unknown } from './errors.mjs';
import { stem } from './sources.mjs';
import { asList, merge, Table } from './table.mjs';

const CURVES = ['Sine', 'Quad', 'Cubic', 'Quart', 'Quint', 'Expo', 'Circ', 'Elastic', 'Back', 'Bounce'];
const EASES = ['Linear', ...CURVES.flatMap((curve) => ['In', 'Out', 'InOut'].map((side) => side + curve))];
const PLACEMENT = ['at', 'rotation', 'scale'];
const isNumber = (value) => typeof value === 'number';

/** What follows the time in a key of each track. */
const BONE_TRACKS = { move: [isNumber, isNumber], rotate: [isNumber], scale: [isNumber, isNumber] };
const isColor = (color) => /^#([0-9a-f]{2}){3,4}$/i.test(color);
const SLOT_TRACKS = { attachment: [(key) => key === null || typeof key === 'string'], color: [isColor], flash: [isColor] };

/** Gives name -> skeleton. */
export function buildSkeletons(sources, sprites) {
  const files = new Map(sources.find('assets/skeletons/*.yaml').map((file) => [stem(file), sources.table(file)]));
  const inherit = (table, chain) =>
    [...asList(table.get('like')).map((name) => {
      if (!files.has(name)) throw new SourceError(table.at('like'), 'like', unknown('skeleton', name, files.keys()));
      if (chain.includes(name)) throw new SourceError(table.at('like'), 'like', `"${name}" is like itself`);
      return inherit(files.get(name), [...chain, name]);
    }), table].reduce(merge, new Table());
  return new Map([...files].map(([name, table]) => [name, skeleton(name, inherit(table, [name]), sprites)]));
}

/** Maps each entry of a table of tables, giving pairs; `owner` grows into a path for error messages. */
const mapTables = (table, owner, convert) => [...table.keys()].map((key) => [key, convert(table.table(key), `${owner}.${key}`, key)]);
const mapToObject = (...args) => Object.fromEntries(mapTables(...args));

function expectKnown(what, name, known, place, owner) {
  if (!known.has(name)) throw new SourceError(place, owner, unknown(what, name, known.keys()));
}

function skeleton(name, table, sprites) {
  table.allow(['like', 'bones', 'slots', 'skins', 'animations'], name);
  const bones = new Map(mapTables(table.table('bones'), `${name}: bones`, (bone, owner, key) => {
    const parent = bone.allow(['parent', ...PLACEMENT], owner).get('parent') ?? undefined;
    const names = [...table.table('bones').keys()];
    if (parent !== undefined) expectKnown('earlier bone', parent, new Set(names.slice(0, names.indexOf(key))), bone.at('parent'), owner);
    return { name: key, parent, ...placement(bone, owner) };
  }));
  const slots = new Map(mapTables(table.table('slots'), `${name}: slots`, (slot, owner, key) => {
    expectKnown('bone', slot.allow(['bone', 'attachment'], owner).get('bone'), bones, slot.at('bone'), owner);
    return { name: key, bone: slot.get('bone'), attachment: slot.has('attachment') ? (slot.get('attachment') ?? '') : key };
  }));
  const skins = mapToObject(table.table('skins'), `${name}: skins`, (entries, owner) => skin(entries, owner, slots, sprites));
  const animations = mapToObject(table.table('animations'), `${name}: animations`, (entries, owner) => animation(entries, owner, bones, slots));
  return { bones: [...bones.values()], slots: [...slots.values()], skins, animations };
}

function placement(table, owner) {
  const { at = [0, 0], rotation = 0, scale = 1 } = table.toJSON();
  const result = { at, rotation, scale: isNumber(scale) ? [scale, scale] : scale };
  for (const key of ['at', 'scale']) {
    if (result[key]?.length !== 2 || !asList(result[key]).every(isNumber)) throw new SourceError(table.at(key), owner, key, 'expected [x, y]');
  }
  if (!isNumber(rotation)) throw new SourceError(table.at('rotation'), owner, 'rotation', 'expected a number');
  return result;
}

function skin(table, skinOwner, slots, sprites) {
  return mapToObject(table, skinOwner, (attachments, slotOwner, slot) => {
    expectKnown('slot', slot, slots, table.at(slot), skinOwner);
    return mapToObject(attachments, slotOwner, (attachment, owner) => {
      const sprite = attachment.allow(['sprite', ...PLACEMENT], owner).get('sprite') ?? undefined;
      if (sprite !== undefined) expectKnown('sprite', sprite, sprites, attachment.at('sprite'), owner);
      return { sprite, ...placement(attachment, owner) };
    });
  });
}

function animation(table, owner, bones, slots) {
  const duration = table.allow(['duration', 'bones', 'slots'], owner).get('duration');
  if (!isNumber(duration) || duration < 0) throw new SourceError(table.at('duration'), owner, 'duration', 'expected a number of seconds');
  const tracksOf = (what, known, shapes) => {
    const targets = table.table(`${what}s`);
    return mapToObject(targets, `${owner}.${what}s`, (tracks, trackOwner, target) => {
      expectKnown(what, target, known, targets.at(target), owner);
      for (const [track, keys] of tracks.allow(Object.keys(shapes), trackOwner)) checkKeys(keys, shapes[track], tracks.at(track), `${trackOwner}.${track}`);
      return tracks.toJSON();
    });
  };
  return { duration, bones: tracksOf('bone', bones, BONE_TRACKS), slots: tracksOf('slot', slots, SLOT_TRACKS) };
}

function checkKeys(keys, shape, place, owner) {
  if (!Array.isArray(keys) || !keys.every(Array.isArray)) throw new SourceError(place, owner, 'expected a list of keys');
  let previous = 0;
  for (const key of keys) {
    const [time, ...values] = key;
    if (!isNumber(time) || values.length > shape.length + 1 || !shape.every((accepts, i) => accepts(values[i]))) {
      throw new SourceError(place, owner, `${JSON.stringify(key)} is not a time, ${shape.length} value(s) and perhaps an ease`);
    }
    if (time < previous) throw new SourceError(place, owner, `${JSON.stringify(key)} comes before the key ahead of it`);
    if (values.length > shape.length) expectKnown('ease', values.at(-1), new Set(EASES), place, owner);
    previous = time;
  }
}
