import assert from 'node:assert/strict';
import { test } from 'node:test';
import { packOf } from './project.mjs';

async function objectsOf(scene, others = {}) {
  return JSON.parse((await packOf({ 'content/scenes/S.yaml': scene, ...others })).scene.S.data).objects;
}

const names = (objects) => objects.map(({ name }) => name);
const fields = (object) => object.components[0].fields;

test('objects keep their written order, their names as spelt and their line', async () => {
  const objects = await objectsOf(`
10: {scale: 2, active: false, library: true}
02:
  Timer:
  Timer#2: {seconds: 5}
  children: {Dot: {}, Dot#2: {active: true}}
`);
  assert.deepEqual(objects, [
    { name: '10', source: 'content/scenes/S.yaml:2', scale: [2, 2], active: false, library: true },
    {
      name: '02',
      source: 'content/scenes/S.yaml:3',
      components: [{ type: 'Timer', fields: {} }, { type: 'Timer', fields: { seconds: 5 } }],
      children: [{ name: 'Dot', source: 'content/scenes/S.yaml:6' }, { name: 'Dot', source: 'content/scenes/S.yaml:6' }],
    },
  ]);
});

test('like merges components and children, and leaves the entry as it was', async () => {
  const [changed, plain] = await objectsOf(`
Changed:
  like: [Unit, Tough]
  Leveler: {tags+: [3], cost: {gems: 2}, icon: (remove)}
  Shadow: (remove)
  children:
    Speed: (remove)
    Damage: {value: 9}
    Luck: {before: Damage}
Plain: {like: Unit}
`, { 'content/shared/units.yaml': `
define:
  Stat: {params: {value: 1}, Stat: {base: $value}}
  Unit:
    Leveler: {tags: [1], cost: {gold: 5}, icon: face}
    Shadow:
    children: {Damage: {like: Stat, value: 4}, Speed: {like: Stat}}
  Tough: {like: Unit, Leveler: {tags+: [2]}, children: {Armour: {}}}
` });
  assert.deepEqual(changed.components, [{ type: 'Leveler', fields: { tags: [1, 2, 3], cost: { gold: 5, gems: 2 } } }]);
  assert.deepEqual(names(changed.children), ['Luck', 'Damage', 'Armour']);
  assert.deepEqual(fields(changed.children[1]), { base: 9 });
  assert.deepEqual(fields(plain), { tags: [1], cost: { gold: 5 }, icon: 'face' });
  assert.deepEqual(plain.children.map(fields), [{ base: 4 }, { base: 1 }]);
});

test('parameters keep their type, reckon, and reach down to descendants', async () => {
  const [hero] = await objectsOf(`
constants: {growth: 0.1}
define:
  Quest:
    params: {id: (required), owner: null, note: null}
    Quest: {id: $id, owner: $owner, note: $note, title: "$name's $$5"}
  Hero:
    params: {id: (required), name: "Hero $id", rank: 3, tags: [], pet: null}
    Leveler: {tags: [1, ...$tags], rate: "\${growth * rank}", cost: "\${-2^2 + round(10 / rank) * (1 + 2^3^0)}"}
    Pet: {if: $pet}
    children:
      First: {like: Quest, id: $id-q, owner: $id}
      Kennel: {if: $pet}
Odo: {like: Hero, id: h1, tags: [2, 3]}
`);
  assert.deepEqual(hero.components, [{ type: 'Leveler', fields: { tags: [1, 2, 3], rate: 0.3, cost: 5 } }]);
  assert.deepEqual(hero.children.map(fields), [{ id: 'h1-q', owner: 'h1', title: "Hero h1's $5" }]);
});

test('rows make one object each, in all three forms', async () => {
  const objects = await objectsOf(`
define:
  Item: {params: {price: 1}, Item: {price: $price}}
$id: {like: Item, rows: [[id, price], [axe, 7], [club]]}
Rank$n: {like: Item, price: "\${100 * n + row}", rows: {n: 2..3}}
Tab$row: {like: $kind, rows: [{kind: Item, price: 4}]}
`);
  assert.deepEqual(objects.map((object) => [object.name, fields(object).price]), [['axe', 7], ['club', 1], ['Rank2', 201], ['Rank3', 302], ['Tab1', 4]]);
});

test('included files take their place among the children, in natural order', async () => {
  const [party] = await objectsOf('Party: {children: {First: , include: [heroes/*.yaml, pets/*.yaml], Last: }}', {
    'content/heroes/h10.yaml': 'Ten:',
    'content/heroes/h2.yaml': 'Two: {include: ./gear/axe.yaml}',
    'content/heroes/gear/axe.yaml': 'Axe:',
  });
  assert.deepEqual(names(party.children), ['First', 'Two', 'Ten', 'Last']);
  assert.equal(party.children[1].children[0].source, 'content/heroes/gear/axe.yaml:1');
});

test('a mistake is told with its file, line, object and field', async () => {
  const entries = 'define: {Caption: {params: {text: (required)}}, Loop: {like: Loop}, Nest: {children: {N: {like: Nest}}}}\n';
  for (const [scene, message] of [
    ['A: {x: 1, x: 2}', /S.yaml:2: Map keys must be unique/],
    ['A: {children: {B: {like: Captoin}}}', /S.yaml:2: \/A\/B: like: unknown entry "Captoin"; did you mean "Caption"/],
    ['A: {like: Caption}', /S.yaml:2: \/A: parameter "text" needs a value/],
    ['A: {postion: [1, 2]}', /\/A: unknown key or parameter "postion"; did you mean "position"/],
    ['A: {position: [1]}', /\/A: position: expected \[x, y\]/],
    ['A:\n  Label:\n    text: $nothing', /S.yaml:4: \/A: Label.text: unknown parameter "nothing"/],
    ['A: {Label: {size: "${1 +}"}}', /Label.size: cannot work out/],
    ['A: {like: Loop}', /"Loop" is like itself/],
    ['A: {like: Nest}', /contains itself/],
    ['A: {children: {B: (remove)}}', /\/A\/B: there is no such child/],
    ['A: {rows: {n: 1..2}}', /\/A: the name is already used/],
    ['include: nowhere/x.yaml', /no file content\/nowhere\/x.yaml/],
    ['include: scenes/S.yaml', /includes itself/],
  ]) {
    await assert.rejects(objectsOf(entries + scene), message);
  }
});
