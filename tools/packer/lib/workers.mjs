// Spreads slow steps over the machine's cores. This file is also what each worker runs.
import os from 'node:os';
import { parentPort, Worker, workerData } from 'node:worker_threads';
import { SourceError } from './errors.mjs';

const ROLE = 'packer worker';
const MOST_WORKERS = Math.min(8, Math.max(1, os.cpus().length));
const idle = [];
const waiting = [];
let started = 0;

/** Calls an export of a module under lib/. `makeArguments` waits until a worker is free, since pictures are large. */
export async function inWorker(module, name, makeArguments) {
  const worker = await freeWorker();
  try {
    worker.ref();
    const reply = new Promise((resolve) => worker.once('message', resolve));
    worker.postMessage({ module, name, args: makeArguments() });
    const { result, fault, error } = await reply;
    if (fault || error) throw error ?? new SourceError(fault);
    return result instanceof Uint8Array ? Buffer.from(result) : result;
  } finally {
    worker.unref();
    if (waiting.length > 0) waiting.shift()(worker);
    else idle.push(worker);
  }
}

function freeWorker() {
  if (idle.length > 0) return idle.pop();
  if (started === MOST_WORKERS) return new Promise((resolve) => waiting.push(resolve));
  started++;
  return new Worker(new URL(import.meta.url), { workerData: ROLE });
}

if (workerData === ROLE) {
  parentPort.on('message', async ({ module, name, args }) => {
    try {
      parentPort.postMessage({ result: (await import(`./${module}`))[name](...args) });
    } catch (error) {
      parentPort.postMessage(error instanceof SourceError ? { fault: error.message } : { error });
    }
  });
}
