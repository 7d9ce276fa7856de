// The real window, on a display of its own, worked with a real mouse and real signals.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { built, DIARY, scratch, until } from '../support/programs.mjs';

let display;
let env;

before(async () => {
  display = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x800x24', '-noreset'], { stdio: ['ignore', 'pipe', 'ignore'] });
  const [number] = await once(display.stdout, 'data');
  env = {
    ...process.env,
    DISPLAY: `:${String(number).trim()}`,
    SDL_VIDEODRIVER: 'x11',
    ALSOFT_DRIVERS: 'null',
    ASAN_OPTIONS: 'detect_leaks=0', // the display's drivers keep memory to the end
    RAVELNOR_SCENE: 'Diary',
  };
});
after(() => display.kill());

const xdotool = (...words) => execFileSync('xdotool', words.map(String), { env, encoding: 'utf8' }).trim();

function launch(t, folder, ...options) {
  const child = spawn(built('tests/showcase_desktop'), ['--data-dir', folder, ...options], { env });
  const file = path.join(folder, 'settings.json');
  const game = {
    said: '',
    status: once(child, 'close').then(([status]) => status),
    diary: () => (fs.existsSync(file) ? JSON.parse(fs.readFileSync(file)).diary : ''),
    window: () => xdotool('search', '--pid', child.pid, '--name', 'Ravelnor'),
    end: (signal) => child.kill(signal) && game.status,
  };
  child.stderr.on('data', (text) => (game.said += text));
  t.after(() => game.end('SIGKILL'));
  return game;
}

async function started(t, folder, ...options) {
  const game = launch(t, folder, ...options);
  await until(game.diary, /start $/);
  return game;
}

const click = (game, x, y, button = 1) => xdotool('mousemove', '--window', game.window(), x, Math.round(y), 'click', button);

test('a phone is paused when minimised and, once only, before it quits', async (t) => {
  const folder = scratch(t);
  let game = await started(t, folder);
  const window = game.window();
  xdotool('windowunmap', window);
  await until(game.diary, /^start pause $/);
  xdotool('windowmap', window);
  await until(game.diary, /pause resume $/);
  assert.equal(await game.end('SIGTERM'), 0);
  assert.equal(game.diary(), 'start pause resume pause quit ');

  game = await started(t, folder);
  xdotool('windowunmap', game.window());
  await until(game.diary, /start pause $/);
  assert.equal(await game.end('SIGINT'), 0);
  assert.match(game.diary(), /quit start pause quit $/);
});

test('the browser edition is told nothing', async (t) => {
  const game = await started(t, scratch(t), '--edition', 'browser');
  const window = game.window();
  xdotool('windowunmap', '--sync', window, 'sleep', 0.5, 'windowmap', '--sync', window);
  assert.equal(await game.end('SIGTERM'), 0);
  assert.equal(game.diary(), 'start ');
});

test('the window fits the display, and the mouse finds its way through the bars', async (t) => {
  const game = await started(t, scratch(t));
  assert.match(xdotool('getwindowgeometry', game.window()), /405x720/);
  click(game, 200, 720 * DIARY.lower);
  await until(game.diary, /^start lower $/);

  xdotool('windowmove', game.window(), 0, 0, 'windowsize', '--sync', game.window(), 1000, 400, 'sleep', 1);
  click(game, 200, 400 * DIARY.lower); // on the left bar
  click(game, 500, 400 * DIARY.upper);
  await until(game.diary, /^start lower upper $/);
});

test('a second copy stops, and a disk that fails is reported', async (t) => {
  const folder = scratch(t);
  const game = await started(t, folder);
  const second = launch(t, folder);
  assert.equal(await second.status, 1);
  assert.match(second.said, /already running/);

  // A folder with something in it in the draft's place, which is no stale draft to clear and not even root can write to.
  fs.mkdirSync(path.join(folder, 'settings.json.new', 'held'), { recursive: true });
  click(game, 200, 720 * DIARY.upper);
  await until(() => xdotool('getwindowname', game.window()), /progress is not being saved/);
  assert.equal(await game.end('SIGTERM'), 1);
  assert.equal(game.said.match(/not being saved: cannot write \S*settings\.json\.new\b/g).length, 1);
  assert.equal(game.diary(), 'start ');
});

test('a bad option gets a clear error', async (t) => {
  const game = launch(t, scratch(t), '--screen', 'big');
  assert.equal(await game.status, 2);
  assert.match(game.said, /--screen cannot be "big"/);
});
