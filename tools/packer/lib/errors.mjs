/** A fault in the sources, told to the designer without a stack trace. `place` is "file:line". */
export class SourceError extends Error {
  constructor(place, ...details) {
    super([place, ...details].filter(Boolean).join(': '));
  }
}

/** Adds "; did you mean ...?" when one of the known names is close to a misspelt one. */
export function unknown(what, name, known) {
  const wanted = String(name).toLowerCase();
  let best;
  let bestDistance = Math.max(2, wanted.length / 4) + 0.5;
  for (const candidate of known) {
    const distance = editDistance(wanted, candidate.toLowerCase());
    if (distance < bestDistance) [best, bestDistance] = [candidate, distance];
  }
  return `unknown ${what} "${name}"${best ? `; did you mean "${best}"?` : ''}`;
}

function editDistance(a, b) {
  let row = Array.from({ length: b.length + 1 }, (_, i) => i);
  for (let i = 0; i < a.length; i++) {
    const next = [i + 1];
    for (let j = 0; j < b.length; j++) next.push(Math.min(next[j] + 1, row[j + 1] + 1, row[j] + (a[i] === b[j] ? 0 : 1)));
    row = next;
  }
  return row[b.length];
}

/** Runs a command-line tool, turning faults in the sources and in the options into one line and an exit status. */
export async function runCommand(main) {
  try {
    await main();
  } catch (error) {
    if (!(error instanceof SourceError) && !error.code?.startsWith?.('ERR_PARSE_ARGS')) throw error;
    console.error(`error: ${error.message}`);
    process.exit(1); // Without waiting for the steps that are still running.
  }
}
