// What the browser measurements share: the screens, the saved game that a page resumes, and a count of what the
// game asks of WebGL.
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const SCREENS = {
  desktop: { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false },
  phone: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};
const FLAGS = ['--enable-unsafe-swiftshader', '--disable-quic', '--disable-background-networking', '--autoplay-policy=document-user-activation-required'];

/** The game's own clock starts where the saved game was left, as the native benchmarks' does. */
export function resumeAt({ settings, resumeTime }) {
  localStorage.setItem('ravelnor.settings', settings);
  let offset = Date.now() - Date.parse(resumeTime);
  const now = Date.now.bind(Date);
  Date.now = () => now() - offset;
  // A tab left hidden for hours is shown again at once: the clock moves on while it gets no frames.
  window.clockForward = (ms) => (offset -= ms);
  // A hidden tab has no animation frames: those asked for wait until it shows again.
  const askFrame = window.requestAnimationFrame.bind(window);
  const waiting = [];
  window.requestAnimationFrame = (callback) => (window.tabHidden ? waiting.push(callback) : askFrame(callback));
  window.setTabHidden = (hidden) => {
    window.tabHidden = hidden;
    for (const property of ['hidden', 'visibilityState'])
      Object.defineProperty(document, property, { configurable: true, value: property === 'hidden' ? hidden : hidden ? 'hidden' : 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
    if (!hidden) waiting.splice(0).forEach(askFrame);
  };
  window.framesShown = 0;
  const count = () => {
    window.framesShown++;
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
}

/** Counts what the game asks of WebGL: clears, quads and their area, the textures it holds, and the pictures it
 * uploads, and uploads again after letting them go. */
export function watchWebGl() {
  const gl = WebGLRenderingContext.prototype;
  const seen = (window.webGlSeen = { clears: 0, frames: 0, quads: 0, area: 0, textures: new Map(), mostBytes: 0, mostLately: 0 });
  const bound = new WeakMap(); // a context's bound texture, per unit
  let unit = 0;
  let screenArea = 1;
  let vertices = null;
  let stride = 44;
  const wrap = (name, before) => {
    const original = gl[name];
    gl[name] = function (...args) {
      before.call(this, ...args);
      return original.apply(this, args);
    };
  };
  wrap('clear', () => seen.clears++);
  wrap('activeTexture', (which) => (unit = which));
  wrap('bindTexture', function (target, texture) {
    if (!bound.has(this)) bound.set(this, {});
    bound.get(this)[unit] = texture;
  });
  wrap('uniform2f', (location, x, y) => {
    if (x > 0 && y > 0 && x < 1 && y < 1) screenArea = 4 / (x * y);
  });
  wrap('vertexAttribPointer', (index, size, type, normalised, step) => step && (stride = step));
  wrap('bufferData', (target, data) => {
    if (target !== 0x8892 || !ArrayBuffer.isView(data)) return; // ARRAY_BUFFER
    seen.frames++;
    vertices = new DataView(data.buffer, data.byteOffset, data.byteLength);
    const corners = data.byteLength / stride;
    for (let quad = 0; quad + 4 <= corners; quad += 4) {
      const corner = (i) => [vertices.getFloat32((quad + i) * stride, true), vertices.getFloat32((quad + i) * stride + 4, true)];
      const [a, b, c, d] = [0, 1, 2, 3].map(corner);
      const twice = (a[0] * b[1] - b[0] * a[1]) + (b[0] * c[1] - c[0] * b[1]) + (c[0] * d[1] - d[0] * c[1]) + (d[0] * a[1] - a[0] * d[1]);
      seen.area += Math.abs(twice) / 2 / screenArea;
      seen.quads++;
    }
  });
  const held = () => [...seen.textures.values()].reduce((sum, bytes) => sum + bytes, 0);
  const BYTES_A_PIXEL = { 0x1906: 1, 0x1909: 1, 0x190a: 2 }; // ALPHA, LUMINANCE, LUMINANCE_ALPHA; the rest four
  // A picture that goes up again is known by its size and a sample of its pixels.
  const SAMPLES = 64;
  const uploaded = new Set();
  const fingerprint = (width, height, format, pixels) => {
    const bytes = new Uint8Array(pixels.buffer, pixels.byteOffset, pixels.byteLength);
    const sample = [];
    for (let i = 0; i < SAMPLES && bytes.length; i++) sample.push(bytes[Math.floor((i * (bytes.length - 1)) / (SAMPLES - 1))]);
    return `${width}x${height}/${format}/${sample.join(',')}`;
  };
  // What was held when the most was: each texture's size. And the most held in each visit that the watcher names.
  Object.assign(seen, { uploads: 0, uploadedBytes: 0, reuploads: 0, reuploadedBytes: 0, sizes: new Map(), heldAtMost: [], mostByVisit: {} });
  let visit = 'start';
  const credit = () => (seen.mostByVisit[visit] = Math.max(seen.mostByVisit[visit] ?? 0, held()));
  window.webGlVisit = (name) => {
    credit();
    visit = name;
    credit();
  };
  wrap('texImage2D', function (target, level, format, width, height, border, sourceFormat, type, pixels) {
    const texture = bound.get(this)?.[unit];
    if (texture && typeof width === 'number') {
      const bytes = width * height * (BYTES_A_PIXEL[format] ?? 4);
      seen.textures.set(texture, bytes);
      seen.sizes.set(texture, { width, height, bytes });
      if (held() > seen.mostBytes) seen.heldAtMost = [...seen.sizes.values()];
      seen.mostBytes = Math.max(seen.mostBytes, held());
      seen.mostLately = Math.max(seen.mostLately, held());
      credit();
      if (ArrayBuffer.isView(pixels)) {
        seen.uploads++;
        seen.uploadedBytes += bytes;
        const print = fingerprint(width, height, format, pixels);
        if (uploaded.has(print)) {
          seen.reuploads++;
          seen.reuploadedBytes += bytes;
        }
        uploaded.add(print);
      }
    }
  });
  wrap('deleteTexture', (texture) => seen.textures.delete(texture) && seen.sizes.delete(texture));
  // `mostLately` is the most since the last look.
  window.webGlHeld = () => {
    const { uploads, uploadedBytes, reuploads, reuploadedBytes } = seen;
    const figures = { bytes: held(), count: seen.textures.size, mostBytes: seen.mostBytes, mostLately: Math.max(seen.mostLately, held()), uploads, uploadedBytes, reuploads, reuploadedBytes };
    seen.mostLately = held();
    return figures;
  };
}

/** Headless Chromium with software WebGL, as found on the path or named by CHROMIUM. */
export function launchChromium() {
  const onPath = process.env.PATH.split(':').map((folder) => path.join(folder, 'chromium'));
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? onPath.find(fs.existsSync), args: FLAGS });
}

/** The saved game, and when its clock resumes. */
export const savedGame = (settingsFile) => ({ settings: fs.readFileSync(settingsFile, 'utf8'), resumeTime: process.env.RESUME_TIME ?? '2026-03-03T10:16:00Z' });
