// Splits an SVG file into drawings: one for the file, or one for each top-level symbol, in each of its palettes.
import { DOMParser } from '@xmldom/xmldom';
import { SourceError, unknown } from '../errors.mjs';

const SHARED = ['defs', 'style', 'linearGradient', 'radialGradient', 'clipPath', 'mask', 'filter', 'pattern'];
const GEOMETRY = /^(id|viewBox|x|y|width|height|overflow|preserveAspectRatio|version|xmlns.*|data-.*)$/;
const XLINK = { xlink: 'http://www.w3.org/1999/xlink' };

const elementsIn = (node) => [...node.childNodes].filter((child) => child.tagName);
const numbersIn = (text) => (text ?? '').split(/[\s,]+/).filter(Boolean).map(Number);

/** A drawing is `{name, place, viewBox, body, density?, border?, tile?, page?}`. `colors` is the YAML file beside the SVG. */
export function drawingsOf(file, text, colors) {
  const root = parse(file, text);
  const symbols = elementsIn(root).filter((element) => element.tagName === 'symbol');
  const shared = elementsIn(root).filter((element) => SHARED.includes(element.tagName)).join('');
  const originals = symbols.length > 0 ? symbols.map((symbol) => fromSymbol(file, root, symbol, symbols, shared)) : [fromFile(file, root)];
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

function fromFile(file, root) {
  return { ...settingsOf(file, root, root), body: group(root, elementsIn(root).join('')) };
}

function fromSymbol(file, root, symbol, symbols, shared) {
  const id = symbol.getAttribute('id');
  if (!id) throw new SourceError(`${file}:${symbol.lineNumber}`, 'a symbol needs an id');
  const own = group(symbol, elementsIn(symbol).join(''));
  const borrowed = symbolsUsedBy(own + shared, symbols.filter((other) => other !== symbol));
  return { id, ...settingsOf(file, root, symbol), body: group(root, `${shared}<defs>${borrowed}</defs>${own}`) };
}

/** The other symbols that hold something this markup refers to; parsing them all for every sprite would be slow. */
function symbolsUsedBy(markup, others) {
  const defined = new Set(idsIn(markup));
  const wanted = [...markup.matchAll(/(?:href="|url\(['"]?)#([^"')]+)/g)].map((match) => match[1]).filter((id) => !defined.has(id));
  if (wanted.length === 0) return '';
  const used = others.find((symbol) => idsIn(symbol.toString()).some((id) => wanted.includes(id)));
  return used ? used + symbolsUsedBy(markup + used, others.filter((other) => other !== used)) : '';
}

const idsIn = (markup) => [...markup.matchAll(/\sid="([^"]+)"/g)].map((match) => match[1]);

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
