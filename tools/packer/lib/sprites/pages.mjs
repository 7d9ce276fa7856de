// Gathers sprites on pages and encodes those as PNG.
import { codeVersion, hash } from '../cache.mjs';
import { inWorker } from '../workers.mjs';
import { isTrueColor } from './encode.mjs';
import { layOut, RIM, WHITE_BLOCK } from './layout.mjs';

const VERSION = codeVersion(...['encode', 'layout', 'pages', 'palette', 'png', 'repeats'].map((name) => `lib/sprites/${name}.mjs`));

const groupName = (atlas, page) => (page ? `${atlas.name}/${page}` : atlas.name);

function addTwin(groups, name, sprite) {
  if (!groups.has(name)) groups.set(name, new Map());
  const twins = groups.get(name);
  twins.set(sprite.digest, [...(twins.get(sprite.digest) ?? []), sprite]);
}

/** Gives the pack's `page` and `sprite` entries. Sprites with the same pixels share them. A sprite whose `sharedPage`
 * names another page of its atlas lies on pages of its own, yet every pixel of it, and of those it has left, is what it
 * would be had they all shared that page: its palette is reckoned over all of them. */
export async function buildPages(sprites, cache) {
  const groups = new Map();
  const shared = new Map();
  const sharedOf = new Map();
  for (const sprite of sprites.values()) {
    const group = groupName(sprite.atlas, sprite.page);
    const whole = groupName(sprite.atlas, sprite.sharedPage ?? sprite.page);
    addTwin(groups, group, sprite);
    addTwin(shared, whole, sprite);
    sharedOf.set(group, whole);
  }
  const splits = new Map([...sharedOf.values()].map((whole) => [whole, [...sharedOf].filter(([, of]) => of === whole).length]));
  const wholes = new Map();
  const wholeOf = (group) => {
    const name = sharedOf.get(group);
    if (!wholes.has(name)) wholes.set(name, sharedPages(shared.get(name)));
    return wholes.get(name);
  };

  const spriteEntries = new Map();
  const pages = [...groups].flatMap(([group, twins]) =>
    layOut([...twins.values()].map(([first]) => first)).map(async (layout, index) => {
      const page = `${group}#${index}`;
      for (const { item, x, y } of layout.placed) {
        for (const twin of twins.get(item.digest)) spriteEntries.set(twin.name, { page, rect: [x, y, item.width, item.height], ...twin.measures });
      }
      const atlas = layout.placed[0].item.atlas;
      const { colors, slack } = atlas;
      const placing = layout.placed.map(({ item, x, y }) => [item.digest, x, y]);
      if (splits.get(sharedOf.get(group)) > 1 && !isTrueColor(atlas)) {
        const whole = wholeOf(group);
        const key = hash(VERSION, colors, slack, whole.placing, placing);
        const encode = async () => {
          const sharedIndexed = await whole.indexed();
          return inWorker('sprites/encode.mjs', 'encodeIndexedPage', () => cutOut(layout, sharedIndexed));
        };
        return [page, { width: layout.width, height: layout.height, data: await cache.bytes(key, encode) }];
      }
      const key = hash(VERSION, colors, slack, placing);
      const encode = () => inWorker('sprites/encode.mjs', 'encodePage', () => [compose(layout), { colors, slack }]);
      return [page, { width: layout.width, height: layout.height, data: await cache.bytes(key, encode) }];
    }));
  return { page: new Map(await Promise.all(pages)), sprite: spriteEntries };
}

/** The pages that the sprites would share if none were split off, indexed only if a page split from them is to be made. */
function sharedPages(twins) {
  const layouts = layOut([...twins.values()].map(([first]) => first));
  let indexed;
  return {
    placing: layouts.map(({ placed }) => placed.map(({ item, x, y }) => [item.digest, x, y])),
    indexed: () =>
      (indexed ??= Promise.all(
        layouts.map(async (layout) => {
          const { colors, slack } = layout.placed[0].item.atlas;
          const result = await inWorker('sprites/encode.mjs', 'indexPage', () => [compose(layout), { colors, slack }]);
          return { ...result, width: layout.width, at: new Map(layout.placed.map(({ item, x, y }) => [item.digest, { x, y }])) };
        }),
      )),
  };
}

/** A split page's `{width, height, indices, palette}`: each sprite, with its rim, and the white block, as indexed on the shared pages. */
function cutOut({ width, height, placed }, shared) {
  const palette = [];
  const known = new Map();
  const entry = (page, index) => {
    const color = page.palette[index];
    const key = color.join();
    if (!known.has(key)) {
      known.set(key, palette.length);
      palette.push(color);
    }
    return known.get(key);
  };
  const indices = new Uint8Array(width * height).fill(entry(shared[0], 0));
  const copy = (page, fromX, fromY, toX, toY, blockWidth, blockHeight) => {
    for (let row = 0; row < blockHeight; row++) {
      for (let column = 0; column < blockWidth; column++) {
        indices[(toY + row) * width + toX + column] = entry(page, page.indices[(fromY + row) * page.width + fromX + column]);
      }
    }
  };
  copy(shared[0], 0, 0, 0, 0, WHITE_BLOCK, WHITE_BLOCK);
  for (const { item, x, y } of placed) {
    const page = shared.find(({ at }) => at.has(item.digest));
    const from = page.at.get(item.digest);
    copy(page, from.x - RIM, from.y - RIM, x - RIM, y - RIM, item.width + 2 * RIM, item.height + 2 * RIM);
  }
  if (palette.length > 256) throw new Error(`a page split from others needs ${palette.length} colours`);
  return [{ width, height, indices, palette }];
}

function compose({ width, height, placed }) {
  const pixels = Buffer.alloc(width * height * 4);
  for (let y = 0; y < WHITE_BLOCK; y++) pixels.fill(255, y * width * 4, (y * width + WHITE_BLOCK) * 4);
  for (const { item, x, y } of placed) {
    const source = item.pixels();
    const stride = item.width * 4;
    const [leftRim, rightRim] = item.tile ? [stride - 4, 0] : [0, stride - 4];
    for (let row = -RIM; row < item.height + RIM; row++) {
      const from = Math.min(Math.max(row, 0), item.height - 1) * stride;
      const to = ((y + row) * width + x) * 4;
      source.copy(pixels, to, from, from + stride);
      source.copy(pixels, to - 4, from + leftRim, from + leftRim + 4);
      source.copy(pixels, to + stride, from + rightRim, from + rightRim + 4);
    }
  }
  const stretched = placed.filter(({ item }) => item.measures.border).map(({ item, x, y }) => ({ x, y, width: item.width, height: item.height }));
  return { width, height, pixels, stretched };
}
