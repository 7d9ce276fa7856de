// Gathers sprites on pages and encodes those as PNG.
import { codeVersion, hash } from '../cache.mjs';
import { inWorker } from '../workers.mjs';
import { layOut, RIM, WHITE_BLOCK } from './layout.mjs';

const VERSION = codeVersion(...['encode', 'layout', 'pages', 'palette', 'png', 'repeats'].map((name) => `lib/sprites/${name}.mjs`));

/** Gives the pack's `page` and `sprite` entries. Sprites with the same pixels share them. */
export async function buildPages(sprites, cache) {
  const groups = new Map();
  for (const sprite of sprites.values()) {
    const name = sprite.page ? `${sprite.atlas.name}/${sprite.page}` : sprite.atlas.name;
    if (!groups.has(name)) groups.set(name, new Map());
    const twins = groups.get(name);
    twins.set(sprite.digest, [...(twins.get(sprite.digest) ?? []), sprite]);
  }

  const spriteEntries = new Map();
  const pages = [...groups].flatMap(([group, twins]) =>
    layOut([...twins.values()].map(([first]) => first)).map(async (layout, index) => {
      const page = `${group}#${index}`;
      for (const { item, x, y } of layout.placed) {
        for (const twin of twins.get(item.digest)) spriteEntries.set(twin.name, { page, rect: [x, y, item.width, item.height], ...twin.measures });
      }
      const { colors, slack } = layout.placed[0].item.atlas;
      const key = hash(VERSION, colors, slack, layout.placed.map(({ item, x, y }) => [item.digest, x, y]));
      const encode = () => inWorker('sprites/encode.mjs', 'encodePage', () => [compose(layout), { colors, slack }]);
      return [page, { width: layout.width, height: layout.height, data: await cache.bytes(key, encode) }];
    }));
  return { page: new Map(await Promise.all(pages)), sprite: spriteEntries };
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
