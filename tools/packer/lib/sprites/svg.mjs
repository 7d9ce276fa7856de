// Splits an SVG file into drawings: one for the file, or one for each top-level symbol, in each of its palettes.
import path from 'node:path';
import { DOMParser } from '@xmldom/xmldom';
import { SourceError, unknown } from '../errors.mjs';

/** An id, or a reference to one in this file or another: the lead-in, the file and the id. */
const MENTION = /(\sid="|href="([^"#]*)#|url\(['"]?#)([^"')]+)/g;
const GEOMETRY = /^(id|viewBox|x|y|width|height|overflow|preserveAspectRatio|version|xmlns.*|data-.*)$/;
const XLINK = { xlink: 'http://www.w3.org/1999/xlink' };

const elementsIn = (node) => [...node.childNodes].filter((child) => child.tagName);
const numbersIn = (text) => (text ?? '').split(/[\s,]+/).filter(Boolean).map(Number);

const beside = (file, relative) => path.posix.join(path.posix.dirname(file), relative);
/** The file whose definitions and styles every sheet of an atlas has as its own. */
const sharedFileOf = (file) => `${file.split('/', 3).join('/')}/shared.svg`;

/** Gives file -> text for an SVG file, its atlas's shared file and all that it borrows from with `<use href="other.svg#id">`. */
export function withLenders(sources, file, texts = new Map()) {
  texts.set(file, sources.text(file));
  const shared = sharedFileOf(file);
  if (sources.has(shared) && !texts.has(shared)) withLenders(sources, shared, texts);
  for (const [, relative] of texts.get(file).matchAll(/href="([^"#]+\.svg)#/g)) {
    const lender = beside(file, relative);
    if (!sources.has(lender)) throw new SourceError(file, `there is no file ${lender}`);
    if (!texts.has(lender)) withLenders(sources, lender, texts);
  }
  return texts;
}

/** A drawing is `{name, place, viewBox, body, density?, border?, tile?, page?}`. `colors` is the YAML file beside the SVG. */
export function drawingsOf(file, texts, colors) {
  const roots = new Map([...texts].reverse().map(([name, text]) => [name, parse(name, text)]));
  const root = roots.get(file);
  const stock = stockOf(roots, file);
  const symbols = elementsIn(root).filter((element) => element.tagName === 'symbol');
  // A file with neither symbols nor a viewBox only lends its drawings.
  const elements = symbols.length === 0 && root.hasAttribute('viewBox') ? [root] : symbols;
  const originals = elements.map((element) => drawingOf(file, root, element, stock));
  const base = file.replace(/^assets\/sprites\/|\.svg$/g, '');

  return palettesOf(colors, originals.map(({ id }) => id).filter(Boolean)).flatMap(({ suffix, palette, only }) =>
    originals
      .filter(({ id }) => !only || only.includes(id))
      .map(({ id, ...drawing }) => {
        const name = `${base}${suffix}${id ? `/${id}` : ''}`;
        return { ...drawing, name, body: recolor(drawing.body, palette, drawing.place, name) };
      }));
}

function parse(file, text) {
  let fault;
  const onError = (_level, message, { locator }) => {
    fault ??= new SourceError(`${file}:${locator?.lineNumber || 1}`, message);
  };
  try {
    const { documentElement } = new DOMParser({ onError, xmlns: XLINK }).parseFromString(text, 'image/svg+xml');
    if (!fault) return documentElement;
  } catch (error) {
    if (!fault) throw error;
  }
  throw fault;
}

/** Makes ids unique across files by putting the file's name before each. */
const qualified = (markup, file, owner = file) =>
  markup.replace(MENTION, (_, leadIn, lender, id) => `${lender ? 'href="#' : leadIn}${(lender ? beside(file, lender) : owner).replaceAll(' ', '_')}:${id}`);

const mentionsIn = (markup, defining) => [...markup.matchAll(MENTION)].filter(([, leadIn]) => leadIn.endsWith('id="') === defining).map((match) => match[3]);

/** The styles of the files, and the markup that defines each id. A sprite takes only what it uses, which renders much faster. */
function stockOf(roots, borrower) {
  const stock = { styles: '', definitions: new Map() };
  for (const [file, root] of roots) {
    for (const element of elementsIn(root).flatMap((child) => (child.tagName === 'defs' ? elementsIn(child) : [child]))) {
      const markup = qualified(element.toString(), file, file === sharedFileOf(borrower) ? borrower : file);
      if (element.tagName === 'style') stock.styles += markup;
      for (const id of mentionsIn(markup, true)) stock.definitions.set(id, markup);
    }
  }
  return stock;
}

function drawingOf(file, root, element, { styles, definitions }) {
  const settings = settingsOf(file, root, element);
  const id = element === root ? undefined : element.getAttribute('id');
  if (element !== root && !id) throw new SourceError(settings.place, 'a symbol needs an id');

  const drawn = elementsIn(element).filter(({ tagName }) => !['defs', 'style'].includes(tagName) || element !== root).join('');
  const own = qualified(group(element, drawn), file);
  const ownIds = new Set(mentionsIn(own, true));
  const used = new Set([own]);
  for (const markup of used) {
    for (const wanted of mentionsIn(markup === own ? own + styles : markup, false).filter((mention) => !ownIds.has(mention))) {
      if (!definitions.has(wanted)) throw new SourceError(settings.place, id, unknown('id', wanted.replace(`${file}:`, ''), [...definitions.keys()].map((key) => key.replace(`${file}:`, ''))));
      used.add(definitions.get(wanted));
    }
  }
  used.delete(own);
  const body = `${styles}<defs>${[...used].join('')}</defs>${own}`;
  return { id, ...settings, body: element === root ? body : group(root, body) };
}

/** Keeps an element's fill, stroke and the like for what is inside it. */
function group(element, inside) {
  const kept = [...element.attributes].filter(({ name }) => !GEOMETRY.test(name));
  return `<g${kept.map(({ name, value }) => ` ${name}="${value.replaceAll('"', '&quot;')}"`).join('')}>${inside}</g>`;
}

function settingsOf(file, root, element) {
  const place = `${file}:${element.lineNumber}`;
  const data = (name) => element.getAttribute(`data-${name}`) ?? root.getAttribute(`data-${name}`) ?? undefined;
  const check = (holds, message) => {
    if (!holds) throw new SourceError(place, element.getAttribute('id'), message);
  };
  const viewBox = numbersIn(element.getAttribute('viewBox'));
  const border = data('border') && numbersIn(data('border'));
  const density = data('density') && Number(data('density'));
  check(viewBox.length === 4 && viewBox.every(Number.isFinite) && viewBox[2] > 0 && viewBox[3] > 0, 'expected viewBox="x y width height"');
  check(!border || (border.length === 4 && border.every((side) => side >= 0)), 'expected data-border="left top right bottom"');
  check(density === undefined || density > 0, 'data-density must be a positive number');
  check([undefined, 'x'].includes(data('tile')), 'expected data-tile="x"');
  return { place, viewBox, border, density, tile: data('tile'), page: data('page') };
}

function palettesOf(colors, ids) {
  const defaults = colors.allow(['palette', 'variants']).table('palette');
  const variants = colors.table('variants');
  const recolored = [...variants.keys()].map((name) => {
    const variant = variants.table(name).allow(['only', ...defaults.keys()], name);
    const only = variant.get('only')?.map(String);
    const stray = only?.find((id) => !ids.includes(id));
    if (stray) throw new SourceError(variant.at('only'), name, 'only', unknown('symbol', stray, ids));
    return { suffix: `.${name}`, palette: new Map([...defaults, ...variant]), only };
  });
  return [{ suffix: '', palette: defaults }, ...recolored];
}

function recolor(markup, palette, place, sprite) {
  return markup.replace(/var\(\s*--([\w-]+)\s*(?:,\s*([^()]+))?\)/g, (_, name, fallback) => {
    const color = palette.get(name) ?? fallback;
    if (color == null) throw new SourceError(place, sprite, unknown('palette colour', name, palette.keys()));
    return color;
  });
}
