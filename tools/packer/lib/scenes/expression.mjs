const TOKEN = /\d+\.?\d*(?:e[+-]?\d+)?|[A-Za-z_]\w*|\S/g;
const FUNCTIONS = new Map(Object.entries({ round: Math.round, floor: Math.floor, ceil: Math.ceil, min: Math.min, max: Math.max }));
const OPERATORS = new Map(Object.entries({
  '+': { rank: 1, apply: (a, b) => a + b },
  '-': { rank: 1, apply: (a, b) => a - b },
  '*': { rank: 2, apply: (a, b) => a * b },
  '/': { rank: 2, apply: (a, b) => a / b },
  '%': { rank: 2, apply: (a, b) => a % b },
  '^': { rank: 3, apply: (a, b) => a ** b, fromTheRight: true },
}));
const POWER_RANK = OPERATORS.get('^').rank;

/** Works out the arithmetic inside `${...}`. `valueOf` gives a parameter; `fail` throws. */
export function evaluate(text, valueOf, fail) {
  const tokens = text.match(TOKEN) ?? [];
  const malformed = () => fail(`cannot work out "\${${text}}"`);
  const accept = (token) => tokens[0] === token && tokens.shift();
  const closed = (value) => (accept(')') ? value : malformed());

  function operand() {
    if (accept('-')) return -expression(POWER_RANK);
    if (accept('(')) return closed(expression());
    const token = tokens.shift() ?? '';
    if (/^\d/.test(token)) return Number(token);
    if (!/^\w/.test(token)) malformed();
    if (FUNCTIONS.has(token) && accept('(')) {
      const values = [expression()];
      while (accept(',')) values.push(expression());
      return closed(FUNCTIONS.get(token)(...values));
    }
    const value = valueOf(token);
    return typeof value === 'number' ? value : fail(`"${token}" is ${JSON.stringify(value)}, not a number`);
  }

  function expression(lowestRank = 1) {
    let value = operand();
    while (OPERATORS.get(tokens[0])?.rank >= lowestRank) {
      const { rank, apply, fromTheRight } = OPERATORS.get(tokens.shift());
      value = apply(value, expression(fromTheRight ? rank : rank + 1));
    }
    return value;
  }

  const result = expression();
  if (tokens.length > 0 || !Number.isFinite(result)) malformed();
  return Number(result.toPrecision(15)); // So that 0.1 * 3 is 0.3, also inside a text.
}
