import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const DAY = 24 * 60 * 60 * 1000;
const KEEP_UNUSED_FOR = 14 * DAY;

export function hash(...parts) {
  const digest = createHash('sha256');
  for (const part of parts) digest.update(part instanceof Uint8Array ? part : JSON.stringify(part ?? null)).update('\0');
  return digest.digest('hex').slice(0, 32);
}

export const packerPath = (name) => fileURLToPath(new URL(`../${name}`, import.meta.url));

/** Stands for the given source files of the packer and its libraries' versions, so that changing them renews what they made. */
export const codeVersion = (...files) => hash(...['package.json', ...files].map((file) => fs.readFileSync(packerPath(file))));

/** Readers see the old file or the new one, never a part. */
export function writeAtomically(file, bytes) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(temporary, bytes);
  fs.renameSync(temporary, file);
}

/** Results of slow steps, filed under a hash of everything that went into them. Several runs may share it at once. */
export class Cache {
  constructor(folder = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'ravelnor', 'packer')) {
    this.folder = folder;
  }

  path(key) {
    return path.join(this.folder, key);
  }

  read(key) {
    try {
      const bytes = fs.readFileSync(this.path(key));
      const now = new Date();
      fs.utimesSync(this.path(key), now, now);
      return bytes.length > 0 ? bytes : undefined;
    } catch {
      return undefined;
    }
  }

  write(key, bytes) {
    writeAtomically(this.path(key), bytes);
    return bytes;
  }

  async bytes(key, make) {
    return this.read(key) ?? this.write(key, await make());
  }

  json(key, make) {
    return JSON.parse(this.read(key) ?? this.write(key, JSON.stringify(make())));
  }

  /** Once a day, deletes what no run has used for a fortnight. */
  prune() {
    const age = (key) => Date.now() - (fs.statSync(this.path(key), { throwIfNoEntry: false })?.mtimeMs ?? 0);
    if (age('pruned') < DAY) return;
    this.write('pruned', '');
    for (const key of fs.readdirSync(this.folder)) {
      if (/^[0-9a-f]{32}$/.test(key) && age(key) > KEEP_UNUSED_FOR) fs.rmSync(this.path(key), { force: true });
    }
  }
}
