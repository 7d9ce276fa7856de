import { SourceError } from '../errors.mjs';
import { Table } from '../table.mjs';

const RANGE = /^(-?\d+)\.\.(-?\d+)$/;

/** Reads the three ways to write `rows:` and gives one Map of column to value for each row. */
export function readRows(rows, place, owner) {
  const fail = (message) => {
    throw new SourceError(place, owner, 'rows', message);
  };
  if (rows == null) return [];
  if (rows instanceof Table) return fromColumns(rows, fail);
  if (Array.isArray(rows) && rows.every((row) => row instanceof Table)) return rows;
  if (!Array.isArray(rows) || !rows.every(Array.isArray)) fail('expected a list of lists under a heading, a list of maps or a map of columns');

  const [heading, ...body] = rows;
  return body.map((cells) => {
    if (cells.length > heading.length) fail(`${JSON.stringify(cells)} has more cells than the heading`);
    return new Map(cells.map((cell, i) => [heading[i], cell]));
  });
}

function fromColumns(table, fail) {
  const columns = [...table].map(([name, cells]) => [name, cellsOf(cells) ?? fail(`column "${name}" must be a list or a range such as 1..6`)]);
  const count = columns[0]?.[1].length ?? 0;
  if (columns.some(([, cells]) => cells.length !== count)) fail('the columns differ in length');
  return Array.from({ length: count }, (_, i) => new Map(columns.map(([name, cells]) => [name, cells[i]])));
}

function cellsOf(column) {
  if (column == null || Array.isArray(column)) return column ?? [];
  const range = RANGE.exec(column);
  if (!range) return undefined;
  const [first, last] = [Number(range[1]), Number(range[2])];
  return Array.from({ length: Math.max(0, last - first + 1) }, (_, i) => first + i);
}
