// Places rectangles on as few and as small pages as it can.

export const PAGE_SIZE = 2048;
/** Each sprite has a rim that repeats its edge, so that filtering never reaches a neighbour. */
export const RIM = 1;
/** The white block at the top left corner of every page, with its rim. */
export const WHITE_BLOCK = 4 + RIM;

/** Gives pages `{width, height, placed: [{item, x, y}]}` for items with a width and a height. */
export function layOut(items) {
  const pages = [];
  let left = [...items].sort((a, b) => b.height - a.height || b.width - a.width);
  while (left.length > 0) {
    const widest = Math.max(...left.map((item) => item.width)) + 2 * RIM + WHITE_BLOCK;
    const widths = [64, 128, 256, 512, 1024, 1536, widest].filter((width) => width >= widest && width < PAGE_SIZE);
    const attempts = [...widths, PAGE_SIZE].map((width) => fill(left, width));
    const whole = attempts.filter(({ placed }) => placed.length === left.length);
    const page = whole.sort((a, b) => a.width * a.height - b.width * b.height)[0] ?? attempts.at(-1);
    const done = new Set(page.placed.map(({ item }) => item));
    left = left.filter((item) => !done.has(item));
    pages.push(page);
  }
  return pages;
}

/** Drops each item at the highest free spot under the skyline of those before it. */
function fill(items, pageWidth) {
  const skyline = new Uint16Array(pageWidth).fill(WHITE_BLOCK, 0, WHITE_BLOCK);
  const page = { width: WHITE_BLOCK, height: WHITE_BLOCK, placed: [] };
  for (const item of items) {
    const [width, height] = [item.width + 2 * RIM, item.height + 2 * RIM];
    const { x, y } = highestSpot(skyline, width);
    if (y + height > PAGE_SIZE) continue;
    skyline.fill(y + height, x, x + width);
    page.placed.push({ item, x: x + RIM, y: y + RIM });
    page.width = Math.max(page.width, x + width);
    page.height = Math.max(page.height, y + height);
  }
  return page;
}

function highestSpot(skyline, width) {
  let best = { x: 0, y: Infinity };
  for (let x = 0; x + width <= skyline.length; x++) {
    if (x > 0 && skyline[x] === skyline[x - 1]) continue;
    let y = 0;
    for (let i = x; i < x + width && y < best.y; i++) y = Math.max(y, skyline[i]);
    if (y < best.y) best = { x, y };
  }
  return best;
}
