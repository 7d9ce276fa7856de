// Turns the recipes of assets/sounds and the scores of assets/music into Ogg Vorbis clips.
import { codeVersion, hash } from '../cache.mjs';
import { SourceError } from '../errors.mjs';
import { runProgram } from '../program.mjs';
import { gather, stem } from '../sources.mjs';
import { renderEffect } from './effect.mjs';
import { renderMusic } from './music.mjs';
import { RATE } from './signal.mjs';

const VERSION = codeVersion(...['clips', 'effect', 'music', 'notation', 'signal', 'voice'].map((name) => `lib/sound/${name}.mjs`));
const FULL_SCALE = 32767;
/** Where an Ogg page tells how many samples have been given by its end. */
const SAMPLE_COUNT_OFFSET = 6;

/** Gives name -> `{data, seconds}`. A score's clip is named `music/<file>`. */
export async function buildClips(sources) {
  const files = sources.find('assets/sounds/*.yaml').map((file) => sources.table(file).allow(['instruments', 'sounds']));
  const instruments = gather(files.map((file) => file.table('instruments')), 'instrument');
  const effects = [...gather(files.map((file) => file.table('sounds')), 'sound').values()];
  const scores = sources.find('assets/music/*.yaml').map((file) => ({ name: `music/${stem(file)}`, value: sources.table(file), place: file }));
  const shared = hash(VERSION, [...instruments].map(([name, { value }]) => [name, value]));

  const clip = (render) => async (recipe) => {
    const data = await sources.cache.bytes(hash(shared, recipe.value), () => encode(render(recipe, instruments), recipe));
    return [recipe.name, { data, seconds: Number((data.readUInt32LE(data.lastIndexOf('OggS') + SAMPLE_COUNT_OFFSET) / RATE).toFixed(4)) }];
  };
  return new Map(await Promise.all([...effects.map(clip(renderEffect)), ...scores.map(clip(renderMusic))]));
}

function encode({ signal, quality }, { name, place }) {
  if (!signal.every(Number.isFinite)) throw new SourceError(place, name, 'the recipe gives no sound: a voice needs harmonics, partials or noise, and positive times');
  const samples = new Int16Array(signal.map((sample) => Math.round(sample * FULL_SCALE)));
  const options = ['--quiet', '--raw', '--raw-chan=1', `--raw-rate=${RATE}`, '--serial=1', `--quality=${quality}`, '-'];
  return runProgram('oggenc', options, Buffer.from(samples.buffer));
}
