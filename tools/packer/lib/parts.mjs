// Splits the pack into the part that the game starts with and parts that a browser fetches while it plays: the
// backdrop of each place, the looks of each enemy race, the portals' and the quests' pictures, the music, and the
// sounds of rare moments. Every entry stays listed in the first part's index, where its data names the part that holds
// the bytes, so that the game knows what is still to come. Whatever draws a picture of a later part waits until it is
// in: a place for its backdrop and its enemies' looks, a screen for its own pictures and the faces of the foes it shows.

/** Sounds heard seldom enough that one missing in the first seconds of play goes unnoticed. */
const RARE_SOUNDS = /^(portal\/|ui\/(rank-up|evolve|ascend|guardian-summoned)$)/;

const placeOf = (name) => name.match(/^places\/([^/]+)\//)?.[1].replace(/^/, 'place-');
/** Every strain of a race shares its sheet, and so its part. */
const enemiesOf = (name) => name.match(/^units\/enemies\/([^/.]+)[/.]/)?.[1].replace(/^/, 'enemies-');

/** Only the quests draw these, and they wait for them. */
const QUEST_ICONS = /^icons\/quests\//;
/** Only the portals draw these, and they wait for them. */
const PORTALS = /^ui\/(portals|keeper)\//;

/** The later part that a picture or a clip belongs to, or undefined for the first part. */
function partOfName(kind, name) {
  if (kind === 'sprite') return placeOf(name) ?? enemiesOf(name) ?? (QUEST_ICONS.test(name) ? 'quests' : PORTALS.test(name) ? 'portals' : undefined);
  if (kind === 'clip') return name.startsWith('music/') ? 'music' : RARE_SOUNDS.test(name) ? 'sounds' : undefined;
}

/**
 * Gives kind -> name -> part for the entries with data that go later. A page goes with its sprites when all of them
 * belong to one part, however the pages were cut, so that a sprite's page is always in when the sprite's part is.
 */
export function partsOf(entries) {
  const pageParts = new Map();
  for (const [name, { page }] of entries.sprite ?? []) {
    const part = partOfName('sprite', name) ?? '';
    pageParts.set(page, pageParts.has(page) && pageParts.get(page) !== part ? '' : part);
  }
  const parts = { page: new Map([...pageParts].filter(([, part]) => part)), clip: new Map() };
  for (const name of entries.clip?.keys() ?? []) if (partOfName('clip', name)) parts.clip.set(name, partOfName('clip', name));
  return parts;
}

/** The quests' icons would share their pages with other icons of their hue: they are given pages of their own, whose
 * pixels, and those of the icons they leave, stay what they were on the shared page. */
export function separateQuestIcons(sprites) {
  for (const [name, sprite] of sprites) if (QUEST_ICONS.test(name)) sprites.set(name, { ...sprite, page: `${sprite.page}-quests`, sharedPage: sprite.page });
}
