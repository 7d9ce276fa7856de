import { SourceError, unknown } from './errors.mjs';
import { gather, naturalOrder } from './sources.mjs';
import { asList, asTable } from './table.mjs';

const DEFAULT_FPS = 20;

/** Gives name -> `{frames, fps, loop}`, with each `prefix*` replaced by the sprites it stands for. */
export function buildFlipbooks(sources, sprites) {
  const books = gather(sources.find('assets/flipbooks/*.yaml').map((file) => sources.table(file)), 'flip-book');
  return new Map([...books.values()].map(({ name, value, place }) => {
    const book = asTable(value, place, name).allow(['frames', 'fps', 'loop'], name);
    const { fps = DEFAULT_FPS, loop = false } = book.toJSON();
    const frames = asList(book.get('frames')).map(String).flatMap((frame) => {
      const found = [...sprites.keys()].filter((sprite) => (frame.endsWith('*') ? sprite.startsWith(frame.slice(0, -1)) : sprite === frame));
      if (found.length === 0) throw new SourceError(book.at('frames'), name, 'frames', unknown('sprite', frame, sprites.keys()));
      return found.sort(naturalOrder);
    });
    if (frames.length === 0) throw new SourceError(place, name, 'frames', 'a flip-book needs at least one');
    if (typeof fps !== 'number' || fps <= 0) throw new SourceError(book.at('fps'), name, 'fps', 'expected a positive number');
    return [name, { frames, fps, loop: loop === true }];
  }));
}
