// Just enough of PNG to write pages, and to read them back for contact sheets and tests.
import zlib from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const INDEXED = 3;
const TRUE_COLOR = 6;
const CRC_TABLE = Uint32Array.from({ length: 256 }, (_, value) => {
  for (let bit = 0; bit < 8; bit++) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value;
});

function chunk(type, data) {
  const bytes = Buffer.concat([Buffer.alloc(4), Buffer.from(type), data, Buffer.alloc(4)]);
  let crc = ~0;
  for (let i = 4; i < bytes.length - 4; i++) crc = CRC_TABLE[(crc ^ bytes[i]) & 255] ^ (crc >>> 8);
  bytes.writeUInt32BE(data.length);
  bytes.writeInt32BE(~crc, bytes.length - 4);
  return bytes;
}

/** Rows are left unfiltered: flat art packs best that way. */
function encode(width, height, colorType, samples, paletteChunks, level) {
  const header = Buffer.from([0, 0, 0, 0, 0, 0, 0, 0, 8, colorType, 0, 0, 0]);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  const stride = samples.length / height;
  const rows = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) rows.set(samples.subarray(y * stride, (y + 1) * stride), y * (stride + 1) + 1);
  const data = zlib.deflateSync(rows, { level, memLevel: 9 });
  return Buffer.concat([SIGNATURE, chunk('IHDR', header), ...paletteChunks, chunk('IDAT', data), chunk('IEND', Buffer.alloc(0))]);
}

export const encodeTrueColor = ({ width, height, pixels }, level = 9) => encode(width, height, TRUE_COLOR, pixels, [], level);

/** `palette` is a list of [r, g, b, a]. */
export function encodeIndexed({ width, height, indices, palette }) {
  const colors = chunk('PLTE', Buffer.from(palette.flatMap((color) => color.slice(0, 3))));
  const alphas = chunk('tRNS', Buffer.from(palette.map((color) => color[3])));
  return encode(width, height, INDEXED, indices, [colors, alphas], 9);
}

/** Reads what was written here, giving `{width, height, pixels}`. */
export function decode(png) {
  const chunks = {};
  for (let at = SIGNATURE.length; at < png.length; at += 12 + png.readUInt32BE(at)) {
    (chunks[png.toString('latin1', at + 4, at + 8)] ??= []).push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
  }
  const [header] = chunks.IHDR;
  const [width, height] = [header.readUInt32BE(0), header.readUInt32BE(4)];
  const rows = zlib.inflateSync(Buffer.concat(chunks.IDAT));
  const stride = rows.length / height;
  const samples = Buffer.concat(Array.from({ length: height }, (_, y) => rows.subarray(y * stride + 1, (y + 1) * stride)));
  if (header[9] !== INDEXED) return { width, height, pixels: samples };

  const palette = Array.from({ length: chunks.PLTE[0].length / 3 }, (_, i) => [...chunks.PLTE[0].subarray(i * 3, i * 3 + 3), chunks.tRNS[0][i]]);
  const words = new Uint32Array(Uint8Array.from(palette.flat()).buffer);
  const pixels = Buffer.from(new Uint32Array(samples).map((index) => words[index]).buffer);
  return { width, height, pixels };
}
