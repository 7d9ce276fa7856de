// Dresses shapes of the installed icon set in a gradient and an outline.
import { createRequire } from 'node:module';
import { SourceError, unknown } from '../errors.mjs';
import { asList, asTable } from '../table.mjs';

const SHAPE_SIZE = 512;
const STYLE = { gradient: ['#fff7e0', '#c9b68a'], outline: '#1a1423', stroke: 22, size: 48, density: undefined, rotate: 0, flip: false };
const STYLE_FIELDS = Object.keys(STYLE);
/** A gradient whose darker end's channels lie closer than this is grey. */
const GREY_SPREAD = 0.3;
/** By the hue, in degrees, that each family reaches up to. The browns and golds that most icons wear get two. */
const HUE_FAMILIES = [
  { name: 'red', below: 20 },
  { name: 'orange', below: 34 },
  { name: 'gold', below: 60 },
  { name: 'green', below: 170 },
  { name: 'blue', below: 250 },
  { name: 'purple', below: 320 },
  { name: 'red', below: 361 },
];

/** Gives the drawings of one file of assets/icons. `styles` are those of all the files. */
export function iconsOf(table, styles) {
  const shapes = createRequire(import.meta.url)('@iconify-json/game-icons/icons.json');
  const icons = table.allow(['styles', 'icons']).table('icons');
  return [...icons].map(([name, value]) => {
    const place = icons.at(name);
    const { icon, style, ...own } = value instanceof Map ? value.allow(['icon', 'style', ...STYLE_FIELDS], name).toJSON() : fromList(asList(value));
    const shape = shapes.icons[shapes.aliases?.[icon]?.parent ?? icon];
    if (!shape) throw new SourceError(place, name, unknown('icon', icon, Object.keys(shapes.icons)));
    if (style && !styles.has(style)) throw new SourceError(place, name, unknown('style', style, styles.keys()));
    const shared = style ? asTable(styles.get(style).value, styles.get(style).place, style).allow(STYLE_FIELDS, style).toJSON() : {};
    const dressed = { ...STYLE, ...shared, ...own };
    return { name: `icons/${name}`, place, page: hueFamily(asList(dressed.gradient)), ...draw(shape.body, dressed) };
  });
}

const fromList = ([icon, style]) => ({ icon, style });

function draw(shape, { gradient, outline, stroke, size, density, rotate, flip }) {
  const colors = asList(gradient);
  const stops = colors.map((color, i) => `<stop offset="${i / Math.max(1, colors.length - 1)}" stop-color="${color}"/>`);
  const paths = shape.replaceAll(' fill="currentColor"', '');
  const centred = `translate(${-SHAPE_SIZE / 2} ${-SHAPE_SIZE / 2})`;
  const turned = `rotate(${-rotate}) scale(${flip ? -1 : 1} 1) ${centred}`;
  // The gradient is turned back, so that the light always comes from the upper left. Its bands climb one pixel in three
  // across, so that each row of a fill repeats the row above three pixels along, which the page's compression finds.
  const upright = `translate(${SHAPE_SIZE / 2} ${SHAPE_SIZE / 2}) scale(${flip ? -1 : 1} 1) rotate(${rotate}) ${centred}`;
  const body = `<linearGradient id="fill" gradientUnits="userSpaceOnUse" x1="184" y1="40" x2="328" y2="472" gradientTransform="${upright}">${stops.join('')}</linearGradient>
    <g transform="scale(${size / (SHAPE_SIZE + 2 * stroke)}) ${turned}">
    <g fill="${outline}" stroke="${outline}" stroke-width="${2 * stroke}" stroke-linejoin="round">${paths}</g><g fill="url(#fill)">${paths}</g></g>`;
  return { body, density, units: 1, viewBox: [-size / 2, -size / 2, size, size] };
}

/** Names the page of a gradient by the hue of its darker end. A page's palette then serves a few gradients of one hue,
 * with shades enough that none of them shows bands. */
function hueFamily(gradient) {
  if (!/^#[0-9a-f]{6}$/i.test(gradient.at(-1))) return 'grey';
  const [red, green, blue] = [1, 3, 5].map((at) => parseInt(gradient.at(-1).slice(at, at + 2), 16) / 255);
  const [most, least] = [Math.max(red, green, blue), Math.min(red, green, blue)];
  if (most - least < GREY_SPREAD) return 'grey';
  const sector = most === red ? (green - blue) / (most - least) : most === green ? (blue - red) / (most - least) + 2 : (red - green) / (most - least) + 4;
  const hue = (sector * 60 + 360) % 360;
  return HUE_FAMILIES.find(({ below }) => hue < below).name;
}
