import assert from 'node:assert/strict';
import { test } from 'node:test';
import { layOut, PAGE_SIZE, RIM, WHITE_BLOCK } from '../lib/sprites/layout.mjs';
import { decode } from '../lib/sprites/png.mjs';
import { separateQuestIcons } from '../lib/parts.mjs';
import { packOf, pagesOf, spritesOf, svg } from './project.mjs';

const RED = [255, 0, 0, 255];
const BLUE = [0, 0, 255, 255];
const DOT = { 'assets/sprites/a/dot.svg': svg('viewBox="0 0 4 4"', '<circle r="2"/>') };

/** A pixel of a sprite's page, counted from the sprite's top left. */
function pixel(pack, name, x, y) {
  const { page, rect } = pack.sprite[name];
  const { width, pixels } = decode(pack.page[page].data);
  return [...pixels.subarray(((rect[1] + y) * width + rect[0] + x) * 4).subarray(0, 4)];
}

test('a trimmed sprite keeps its size and pivot, and its colour under partial alpha', async () => {
  const pack = await packOf({
    'assets/sprites/a/atlas.yaml': '{units: 10, density: 20}',
    'assets/sprites/a/s.svg': svg('viewBox="-10 -30 40 40"', '<rect x="0" y="-20" width="10" height="5" fill="red" opacity=".4"/>'),
  });
  const { page, rect, ...measures } = pack.sprite['a/s'];
  assert.deepEqual(rect.slice(2), [22, 12]);
  assert.deepEqual(measures, { density: 20, size: [4, 4], pivot: [1, 1], offset: [0.95, 2.45] });
  assert.deepEqual(pixel(pack, 'a/s', 1, 1), [255, 0, 0, 102]);
  assert.equal(pixel(pack, 'a/s', 0, 0)[3], 0);
  assert.deepEqual(pixel(pack, 'a/s', 3 - rect[0], 3 - rect[1]), [255, 255, 255, 255]);
});

test('the rim of a tile wraps round, that of a frame repeats its edge, and neither is trimmed', async () => {
  const halves = '<path d="M0 0h4v4H0z" fill="red"/><path d="M4 0h4v4H4z" fill="blue"/>';
  const pack = await packOf({
    'assets/sprites/a/atlas.yaml': '{units: 1, density: 1}',
    'assets/sprites/a/s.svg': svg('', `<symbol id="tile" viewBox="0 0 8 8" data-tile="x" data-page="own">${halves}</symbol>
      <symbol id="frame" viewBox="0 0 8 8" data-border="1 2 3 4">${halves}</symbol>`),
  });
  assert.deepEqual([pixel(pack, 'a/s/tile', -1, -1), pixel(pack, 'a/s/tile', 8, 0)], [BLUE, RED]);
  assert.deepEqual([pixel(pack, 'a/s/frame', -1, -1), pixel(pack, 'a/s/frame', 8, 0)], [RED, BLUE]);
  assert.deepEqual([pack.sprite['a/s/tile'].rect[3], pack.sprite['a/s/frame'].rect[3]], [8, 8]);
  assert.deepEqual(pack.sprite['a/s/frame'].border, [1, 2, 3, 4]);
  assert.notEqual(pack.sprite['a/s/tile'].page, pack.sprite['a/s/frame'].page);
});

test('borrowed drawings take the palette of each variant, and follow a change in the lender', async () => {
  const files = (lent) => ({
    'assets/sprites/lender.svg': svg('', `<defs><rect id="box" width="9" height="9" fill="${lent}"/></defs>`),
    'assets/sprites/a/shared.svg': svg('', '<style>.skin { fill: var(--skin) }</style><defs><rect id="box" class="skin" width="9" height="9"/></defs>'),
    'assets/sprites/a/orc.svg': svg('', `<symbol id="head" viewBox="0 0 9 9"><use href="#box"/></symbol>
      <symbol id="axe" viewBox="0 0 9 9"><use href="../lender.svg#box"/></symbol>`),
    'assets/sprites/a/orc.yaml': '{palette: {skin: red}, variants: {frost: {skin: blue, only: [head]}}}',
  });
  const pack = await packOf(files('blue'));
  assert.deepEqual(Object.keys(pack.sprite).sort(), ['a/orc.frost/head', 'a/orc/axe', 'a/orc/head']);
  assert.deepEqual(['a/orc/head', 'a/orc.frost/head', 'a/orc/axe'].map((name) => pixel(pack, name, 3, 3)), [RED, BLUE, BLUE]);
  assert.deepEqual(pixel(await packOf(files('red')), 'a/orc/axe', 3, 3), RED);
});

test('a small palette goes to flat colours rather than to the shades along their edges', async () => {
  const colors = Array.from({ length: 24 }, (_, i) => [40 + 8 * i, (i * 97) % 256, (i * 57) % 256, 255]);
  const discs = colors.map((color, i) => `<symbol id="${i}" viewBox="-9 -9 18 18"><circle r="7" stroke="#000" fill="rgb(${color.slice(0, 3)})"/></symbol>`);
  const pack = await packOf({ 'assets/sprites/a/atlas.yaml': 'colors: 40', 'assets/sprites/a/s.svg': svg('', discs.join('')) });
  colors.forEach((color, i) => pixel(pack, `a/s/${i}`, 16, 16).forEach((value, channel) => assert.ok(Math.abs(value - color[channel]) <= 4, `disc ${i}`)));
});

test('icons of many gradients shade smoothly, each hue on a page of its own', async () => {
  const hues = ['#c8322a', '#e0892a', '#e8a92e', '#4f9a45', '#3a72c4', '#8a44c2', '#8794b0'];
  const styles = hues.map((dark, i) => `  s${i}: {gradient: ["#fff7e0", "${dark}"]}`);
  const icons = hues.flatMap((_, i) => [`  a${i}: [plain-square, s${i}]`, `  b${i}: [plain-circle, s${i}]`]);
  const pack = await packOf({ 'assets/sprites/icons/atlas.yaml': 'colors: 64\ndensity: 3', 'assets/icons/i.yaml': ['styles:', ...styles, 'icons:', ...icons].join('\n') });
  assert.equal(new Set(Object.values(pack.sprite).map(({ page }) => page)).size, hues.length);
  for (const name of Object.keys(pack.sprite)) {
    const column = Array.from({ length: 80 }, (_, y) => pixel(pack, name, 72, 32 + y));
    const steps = column.slice(1).map((color, y) => Math.max(...color.map((value, channel) => Math.abs(value - column[y][channel]))));
    assert.ok(Math.max(...steps) <= 6, `${name} steps by ${Math.max(...steps)}`);
  }
});

test('icons moved to pages of their own keep every pixel, rim and all, that they and those they left had on the shared page', async () => {
  const disc = (name, i) => `<symbol id="${name}" viewBox="0 0 20 20"><circle cx="10" cy="10" r="8" stroke="#222" fill="rgb(${(i * 53) % 256},${(i * 101) % 256},${200 - 12 * i})"/></symbol>`;
  const discs = (prefix, from) => Array.from({ length: 6 }, (_, i) => disc(`${prefix}${i}`, from + i)).join('');
  const files = {
    'assets/sprites/icons/atlas.yaml': 'colors: 10\nslack: 0.4',
    'assets/sprites/icons/quests.svg': svg('data-page="warm"', discs('q', 0)),
    'assets/sprites/icons/boosts.svg': svg('data-page="warm"', discs('b', 6)),
  };
  const looks = ({ page, sprite }) =>
    [...sprite].map(([name, { page: on, rect: [x, y, width, height] }]) => {
      const { width: pageWidth, pixels } = decode(page.get(on).data);
      const rows = Array.from({ length: height + 2 * RIM }, (_, row) => pixels.subarray(((y - RIM + row) * pageWidth + x - RIM) * 4, ((y - RIM + row) * pageWidth + x + width + RIM) * 4));
      return [name, Buffer.concat(rows).toString('hex')];
    });
  const shared = looks(await pagesOf(files, () => {}));
  const split = await pagesOf(files, separateQuestIcons);
  assert.notEqual(split.sprite.get('icons/quests/q0').page, split.sprite.get('icons/boosts/b0').page);
  assert.deepEqual(looks(split), shared);
  const apart = (sprites) => sprites.forEach((sprite, name) => name.includes('quests') && sprites.set(name, { ...sprite, page: 'warm-quests' }));
  assert.notDeepEqual(looks(await pagesOf(files, apart)), shared, 'with palettes of their own, they would change');
});

test('the see-through rim of an outline never turns solid to make a page smaller', async () => {
  const fills = ['#e8d0a0', '#a0c8e8', '#c8e8a0', '#e8a0c8', '#f0f0f0', '#d8b060'];
  const shapes = fills.map((fill, i) => `<symbol id="${i}" viewBox="-12 -12 24 24"><path d="M-9 6L0 -9L9 6Q0 ${i} -9 6Z" fill="${fill}" stroke="#1a1423" stroke-width="2"/></symbol>`);
  const files = { 'assets/sprites/a/atlas.yaml': 'units: 1\ndensity: 6\ncolors: 24\nslack: 0.6', 'assets/sprites/a/s.svg': svg('', shapes.join('')) };
  const [pack, sprites] = [await packOf(files), await spritesOf(files)];
  for (const [name, { width, height }] of sprites) {
    const source = sprites.get(name).pixels();
    for (let at = 0; at < width * height; at++) {
      const packed = pixel(pack, name, at % width, Math.floor(at / width))[3];
      assert.ok(packed - source[at * 4 + 3] <= 100, `${name} at ${at % width}, ${Math.floor(at / width)}: ${source[at * 4 + 3]} became ${packed}`);
    }
  }
});

test('sprites overflow to further pages and never touch one another or the white block', () => {
  const items = [{ width: 2040, height: 2040 }, ...Array.from({ length: 600 }, (_, i) => ({ width: 1 + ((i * 37) % 210), height: 1 + ((i * 91) % 190) }))];
  const pages = layOut(items);
  assert.equal(pages.flatMap(({ placed }) => placed).length, items.length);
  for (const { width, height, placed } of pages) {
    assert.ok(Math.max(width, height) <= PAGE_SIZE);
    const boxes = [[0, 0, WHITE_BLOCK, WHITE_BLOCK], ...placed.map(({ item, x, y }) => [x - RIM, y - RIM, x + item.width + RIM, y + item.height + RIM])];
    boxes.forEach(([left, top, right, bottom], i) => {
      assert.ok(left >= 0 && top >= 0 && right <= width && bottom <= height);
      assert.ok(boxes.slice(0, i).every((other) => other[2] <= left || other[0] >= right || other[3] <= top || other[1] >= bottom));
    });
  }
});

test('skeletons inherit and get their defaults; flip-book frames come in counting order', async () => {
  const pack = await packOf({
    ...DOT,
    'assets/sprites/a/f.svg': svg('', [10, 2, 1].map((id) => `<symbol id="${id}" viewBox="0 0 1 1"/>`).join('')),
    'assets/flipbooks/f.yaml': 'puff: {frames: [a/f/*, a/dot]}',
    'assets/skeletons/base.yaml': '{bones: {hip: {at: [0, 1]}, tail: {parent: hip}}, slots: {body: {bone: hip}}, skins: {default: {body: {body: }}}}',
    'assets/skeletons/tall.yaml': '{like: base, bones: {hip: {scale: 2}, tail: (remove)}, skins: {default: {body: {body: {sprite: a/dot}}}}}',
  });
  assert.deepEqual(pack.flipbook.puff, { frames: ['a/f/1', 'a/f/2', 'a/f/10', 'a/dot'], fps: 20, loop: false });
  assert.deepEqual(JSON.parse(pack.skeleton.tall.data), {
    bones: [{ name: 'hip', at: [0, 1], rotation: 0, scale: [2, 2] }],
    slots: [{ name: 'body', bone: 'hip', attachment: 'body' }],
    skins: { default: { body: { body: { sprite: 'a/dot', at: [0, 0], rotation: 0, scale: [1, 1] } } } },
    animations: {},
  });
});

test('a faulty asset stops the run and is named', async () => {
  const skeleton = (rest) => ['skeletons/k.yaml', `bones: {hip: }\nslots: {body: {bone: hip}}\n${rest}`];
  const score = (line) => ['music/m.yaml', `parts: {p: {harmonics: [1]}}\nform: [a]\nsections: {a: {chords: C | G, p: "${line}"}}`];
  for (const [[file, text], message] of [
    [skeleton('skins: {default: {body: {body: {sprite: a/dott}}}}'), /k.yaml:3: k: skins.default.body.body: unknown sprite "a\/dott"/],
    [skeleton('skins: {default: {hat: }}'), /unknown slot "hat"/],
    [skeleton('animations: {Idle: {duration: 1, bones: {arm: }}}'), /animations.Idle: unknown bone "arm"/],
    [skeleton('animations: {Idle: {duration: 1, bones: {hip: {rotate: [[0, 1, Smooth]]}}}}'), /Idle.bones.hip.rotate: unknown ease "Smooth"/],
    [skeleton('animations: {Idle: {duration: 1, bones: {hip: {move: [[0, 1]]}}}}'), /hip.move: \[0,1\] is not/],
    [['flipbooks/f.yaml', 'puff: {frames: [a/x*]}'], /f.yaml:1: puff: frames: unknown sprite "a\/x\*"/],
    [['icons/i.yaml', 'icons: {sword: broadswort}'], /i.yaml:1: sword: unknown icon "broadswort"; did you mean "broadsword"/],
    [['sprites/a/s.svg', svg('viewBox="0 0 1 1"', '\n<g></svg>')], /s.svg:2: /],
    [['sprites/a/s.svg', svg('viewBox="0 0 1 1"', '<use href="#gone"/>')], /s.svg:1: unknown id "gone"/],
    [['sprites/a/s.svg', svg('viewBox="0 0 1 1"', '<g fill="var(--skin)"/>')], /a\/s: unknown palette colour "skin"/],
    [['sounds/s.yaml', 'sounds: {ding: [{use: gong}]}'], /s.yaml:1: ding: unknown instrument "gong"/],
    [['sounds/s.yaml', 'sounds: {ding: [{decay: 1}]}'], /ding: the recipe gives no sound/],
    [score('C4:4 | D4:3'), /m.yaml:3: a: p: bar 2 has 3 beats instead of 4/],
  ]) {
    await assert.rejects(packOf({ ...DOT, [`assets/${file}`]: text }), message);
  }
});
