// Downloads the game, showing the progress, starts it, and does for it what only the page can (see Page.h).
'use strict';

(() => {
  const { version, bytes } = document.currentScript.dataset;
  const SAVE_LOCK = 'ravelnor.settings';
  const OPEN_ELSEWHERE =
    'Ravelnor is already open in another tab or window. Play on there: once it is closed, the game goes on here.';
  const RETRY_MS = 3000;
  const BATTLE_SET = 'ravelnor: the first battle is set';
  const element = (selector) => document.querySelector(selector);
  let received = 0;
  let pack;

  const PART_MISSING = 'Part of Ravelnor has not come yet: check the connection. The game goes on once it has.';

  /**
   * The later parts of the pack, which come while the game plays: one at a time in the background, and at once when the
   * game waits for one. A part that does not come, or that the game refuses, is asked for again a little later, past
   * the browser's cache, while the others go on; the page says so while the game waits for it.
   */
  const later = { parts: new Map(), queued: [], arrived: [], taken: null, busy: false };

  /** Tells the player while the game waits for a part that keeps failing, and takes the word back once it has come. */
  function sayWhatIsMissing() {
    const missing = [...later.parts.values()].some((part) => part.isAwaited && part.failures > 1 && part.state !== 'taken');
    const saying = !element('#notice').hidden && element('#notice span').textContent === PART_MISSING;
    if (missing && !saying) page.showNotice(PART_MISSING);
    else if (!missing && saying) element('#notice').hidden = true;
  }

  /** One try at a part: true when it came. */
  async function fetchPart(part) {
    try {
      const response = await fetch(`${part.file}?${part.digest}`, part.failures ? { cache: 'reload' } : {});
      if (response.ok) {
        later.arrived.push({ part, bytes: new Uint8Array(await response.arrayBuffer()) });
        return true;
      }
    } catch {}
    return false;
  }

  function tryAgainLater(part) {
    part.failures += 1;
    part.state = 'waiting';
    sayWhatIsMissing();
    setTimeout(() => {
      if (part.state !== 'waiting') return;
      if (part.isAwaited) return void attempt(part);
      part.state = 'queued';
      later.queued.push(part);
      fetchQueued();
    }, RETRY_MS);
  }

  async function attempt(part) {
    part.state = 'fetching';
    if (await fetchPart(part)) part.state = 'arrived';
    else tryAgainLater(part);
  }

  async function fetchQueued() {
    if (later.busy) return;
    later.busy = true;
    while (later.queued.length) await attempt(later.queued.shift());
    later.busy = false;
  }

  // How the portal's script speaks to the game, which takes the messages at its next frame.
  const messages = [];
  window.ravelnor = { send: (method, argument) => void messages.push(`${method}:${argument}`) };

  async function download(file) {
    const response = await fetch(`${file}?${version}`);
    if (!response.ok) throw new Error(`${file} could not be downloaded (${response.status})`);
    const chunks = [];
    const reader = response.body.getReader();
    for (let step = await reader.read(); !step.done; step = await reader.read()) {
      chunks.push(step.value);
      received += step.value.length;
      element('progress').value = received / bytes;
      if (!element('progress').hidden) element('#download p').textContent = `Loading… ${Math.floor((100 * received) / bytes)}%`;
    }
    return new Uint8Array(await new Blob(chunks).arrayBuffer());
  }

  const page = {
    takePack() {
      const taken = pack;
      pack = null;
      return taken;
    },
    fetchPart(file, digest, isAwaited) {
      const known = later.parts.get(file);
      if (known) {
        known.isAwaited ||= isAwaited;
        if (isAwaited && known.state === 'queued') {
          later.queued = later.queued.filter((queued) => queued !== known);
          attempt(known);
        }
        return sayWhatIsMissing();
      }
      const part = { file, digest, isAwaited, failures: 0, state: 'queued' };
      later.parts.set(file, part);
      if (isAwaited) return void attempt(part);
      // The game asks for the rest once its first battle is set, which the benchmarks time.
      if (!performance.getEntriesByName(BATTLE_SET).length) performance.mark(BATTLE_SET);
      later.queued.push(part);
      fetchQueued();
    },
    takePart() {
      const arrived = later.arrived.shift();
      if (!arrived) return null;
      later.taken = arrived.part;
      arrived.part.state = 'taken';
      sayWhatIsMissing();
      return arrived.bytes;
    },
    refusePart() {
      // Bytes that were not what the game asked for: a page of another build, or of something between.
      if (later.taken?.state === 'taken') tryAgainLater(later.taken);
    },
    readStorage(key) {
      try {
        return new TextEncoder().encode(localStorage.getItem(key) ?? '');
      } catch {
        return null;
      }
    },
    writeStorage(key, value) {
      try {
        localStorage.setItem(key, value);
        return true;
      } catch {
        return false;
      }
    },
    evaluate(script) {
      try {
        new Function(script)();
      } catch (error) {
        console.warn(`The portal did not take a call: ${error}`);
      }
    },
    takeMessage() {
      return messages.length ? new TextEncoder().encode(messages.shift()) : null;
    },
    portalHasIssued(user, ticket) {
      return window.brastovane?.hasIssued?.(user, ticket) === true;
    },
    openTab(address) {
      window.open(address, '_blank', 'noopener');
    },
    showNotice(text) {
      element('#notice span').textContent = text;
      element('#notice').hidden = false;
    },
    showGame() {
      element('#download').hidden = true;
    },
    showFailure(reason) {
      element('#download').hidden = false;
      element('progress').hidden = true;
      element('#download p').textContent = `Ravelnor cannot run: ${reason}. Reloading the page may help.`;
    },
  };

  /**
   * One page of an address plays at a time, for all share one save: the game starts once this page holds the browser's
   * lock on it, which goes with the page. Another page waits, and says so. A browser without such locks just starts.
   */
  function holdTheSave() {
    return new Promise((start) => {
      if (!navigator.locks) return start();
      const hold = () => {
        start();
        return new Promise(() => {});
      };
      navigator.locks
        .request(SAVE_LOCK, { ifAvailable: true }, (lock) => {
          if (lock) return hold();
          element('progress').hidden = true;
          element('#download p').textContent = OPEN_ELSEWHERE;
          navigator.locks.request(SAVE_LOCK, hold).catch(start);
        })
        .catch(start);
    });
  }

  /** The game lays itself out once, so it must not start in a frame that is still hidden. */
  async function canvasHasSize() {
    while (!element('#game').clientWidth || !element('#game').clientHeight) await new Promise(requestAnimationFrame);
  }

  async function start() {
    let wasmBinary;
    [wasmBinary, pack] = await Promise.all([download('ravelnor.wasm'), download('ravelnor.pack')]);
    await holdTheSave();
    element('progress').hidden = false;
    element('#download p').textContent = 'Loading… 100%';
    await canvasHasSize();
    await startRavelnor({ wasmBinary, page, onAbort: page.showFailure });
  }

  element('#notice button').addEventListener('click', () => (element('#notice').hidden = true));
  element('#game').addEventListener('contextmenu', (event) => event.preventDefault());
  start().catch((error) => page.showFailure(error.message ?? error));
})();
