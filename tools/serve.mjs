// Serves a folder of static files on loopback: serve.mjs FOLDER [PORT]
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// A browser keeps the saved game by address, so the port is the same every time.
const USUAL_PORT = 8420;
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
};

async function answer(folder, request, response) {
  try {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    // Normalised as an absolute path, it cannot climb out of the folder.
    const file = path.join(folder, path.normalize(wanted), wanted.endsWith('/') ? 'index.html' : '');
    const body = await fs.readFile(file);
    response.writeHead(200, { 'content-type': TYPES[path.extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-cache' });
    response.end(body);
  } catch {
    response.writeHead(404).end('Not found');
  }
}

/** Gives the listening server and its address. Port 0 takes any free one. */
export function serve(folder, port) {
  const server = http.createServer((request, response) => answer(folder, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, address: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = USUAL_PORT] = process.argv.slice(2);
  try {
    console.log(`Ravelnor is at ${(await serve(folder, Number(port))).address} (Ctrl+C stops serving)`);
  } catch (error) {
    console.error(`Cannot serve on port ${port} (${error.code}). Choose another: ./play web PORT`);
    process.exitCode = 1;
  }
}
