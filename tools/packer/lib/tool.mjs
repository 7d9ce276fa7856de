import { spawn } from 'node:child_process';
import os from 'node:os';
import { SourceError } from './errors.mjs';

let freeSlots = Math.max(1, os.cpus().length);
const waiting = [];

/** Pipes bytes through an installed program, with no more of them running than the machine has cores. */
export async function pipeThrough(program, args, input) {
  if (freeSlots > 0) freeSlots--;
  else await new Promise((resolve) => waiting.push(resolve));
  try {
    return await run(program, args, input);
  } finally {
    if (waiting.length > 0) waiting.shift()();
    else freeSlots++;
  }
}

function run(program, args, input) {
  return new Promise((resolve, reject) => {
    // Threads would make the quantiser's result depend on the machine.
    const child = spawn(program, args, { env: { ...process.env, OMP_NUM_THREADS: '1' } });
    const output = [];
    const complaints = [];
    child.stdout.on('data', (chunk) => output.push(chunk));
    child.stderr.on('data', (chunk) => complaints.push(chunk));
    child.stdin.on('error', () => {}); // The exit status tells why the pipe closed early.
    child.on('error', (error) => reject(new SourceError(program, `cannot run it (${error.code}); tools/packages.txt lists what to install`)));
    child.on('close', (status) => (status === 0 ? resolve(Buffer.concat(output)) : reject(new SourceError(program, `failed (${status})`, Buffer.concat(complaints).toString().trim()))));
    child.stdin.end(input);
  });
}
