import { spawnSync } from 'node:child_process';
import { SourceError } from './errors.mjs';

/** Runs an installed program on some bytes and gives what it prints. */
export function runProgram(program, args, input) {
  const { error, status, signal, stdout, stderr } = spawnSync(program, args, { input, maxBuffer: Infinity });
  if (error?.code === 'ENOENT') throw new SourceError(program, 'it is not installed; tools/packages.txt lists what the build needs');
  if (status !== 0) throw new SourceError(program, `failed (${status ?? signal ?? error.code})`, stderr?.toString().trim());
  return stdout;
}
