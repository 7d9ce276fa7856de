// Opens the browser edition in Debian's Chromium. The server's root is build/web, so every page lies under a path.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/serve.mjs';
import { builds } from '../support/programs.mjs';

export const PHONE = { width: 270, height: 480 };
export const PIXEL_RATIO = 2;

const FLAGS = ['--enable-unsafe-swiftshader', '--disable-quic', '--disable-background-networking', '--autoplay-policy=document-user-activation-required'];
let browser;
let served;

export const addressOf = (site) => served.address + site;

before(async () => {
  const onPath = process.env.PATH.split(':').map((folder) => path.join(folder, 'chromium'));
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? onPath.find(fs.existsSync), args: FLAGS });
  served = await serve(path.join(builds, 'web'), 0);
});

after(async () => {
  await browser?.close();
  served?.server.close();
});

export const DESKTOP = { width: 960, height: 600 };

/**
 * A browser of its own, a phone's or a desktop's, whose pages share one storage. An error in a page, or a request to
 * another origin, fails the test. `prepare` runs first in each page, also in the empty one that a new page begins with.
 */
export async function newContext(t, { device = 'phone', prepare } = {}) {
  const phone = { viewport: PHONE, deviceScaleFactor: PIXEL_RATIO, hasTouch: true };
  const context = await browser.newContext(device === 'phone' ? phone : { viewport: DESKTOP });
  const complaints = [];
  context.on('page', (page) => {
    page.setDefaultTimeout(120_000);
    page.on('pageerror', (error) => complaints.push(error.message));
    page.on('request', (request) => request.url().startsWith(served.address) || complaints.push(request.url()));
  });
  if (prepare) await context.addInitScript(prepare);
  t.after(async () => {
    await context.close();
    assert.deepEqual(complaints, []);
  });
  return context;
}

/** A phone's page, on which an error, or a request to another origin, fails the test. `prepare` runs in it first. */
export async function newPage(t, prepare, argument) {
  const page = await (await newContext(t)).newPage();
  if (prepare) await page.addInitScript(prepare, argument);
  return page;
}

export const gameShows = (frame) => frame.waitForSelector('#download', { state: 'hidden' });

/** For `prepare`: frames come only from `playFrames`, 60 to a second, as in playtest. */
export function takeOverFrames() {
  let waiting = [];
  let now = 0;
  window.requestAnimationFrame = (callback) => waiting.push(callback);
  window.playFrames = async (count) => {
    while (waiting.length === 0) await new Promise((resolve) => setTimeout(resolve, 20));
    for (let frame = 0; frame < count; frame++) {
      now += 1000 / 60;
      for (const callback of waiting.splice(0)) callback(now);
    }
  };
}

/** A real finger, from one height of the screen to another. It rests before it lifts. */
export async function touchDrag(page, x, fromY, toY) {
  const device = await page.context().newCDPSession(page);
  const touch = (type, y) => device.send('Input.dispatchTouchEvent', { type, touchPoints: y === undefined ? [] : [{ x, y }] });
  const frames = (count) => page.evaluate((count) => window.playFrames(count), count);
  await touch('touchStart', fromY);
  for (let step = 1; step <= 6; step++) {
    await touch('touchMove', Math.round(fromY + ((toY - fromY) * step) / 6));
    await frames(1);
  }
  await frames(15);
  await touch('touchEnd');
  await frames(1);
}

/** The share of pixels in which the page plainly differs from a PNG. */
export async function differenceFrom(page, png) {
  const pictures = [await page.screenshot(), png].map((bytes) => bytes.toString('base64'));
  return page.evaluate(async (pictures) => {
    const [one, other] = await Promise.all(
      pictures.map(async (text) => {
        const image = await createImageBitmap(new Blob([Uint8Array.from(atob(text), (letter) => letter.charCodeAt(0))]));
        const canvas = new OffscreenCanvas(image.width, image.height).getContext('2d');
        canvas.drawImage(image, 0, 0);
        return canvas.getImageData(0, 0, image.width, image.height).data;
      }),
    );
    if (one.length !== other.length) return 1;
    let differing = 0;
    for (let i = 0; i < one.length; i += 4) differing += [0, 1, 2].some((channel) => Math.abs(one[i + channel] - other[i + channel]) > 24);
    return differing / (one.length / 4);
  }, pictures);
}
