// What the browser benchmarks share: a page opened in a browser of its own,
// the empty page they are measured against, and their rows of figures.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, Desktop } from '../tests/web/browser.mjs';

// The floor: a page that holds nothing, opened the same way in the same run.
export function writeEmptyPage(folder) {
  const file = path.join(folder, 'empty.html');
  fs.writeFileSync(file, '<!DOCTYPE html><html><head><meta charset="utf-8"><title>empty</title></head><body></body></html>');
  return file;
}

// A fresh browser on the desktop, handed to measure as the file's page and
// closed after, whatever measure does. prepare runs before the file opens.
export async function withPage(file, measure, prepare = async () => {}) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport(Desktop);
    await prepare(page);
    await page.goto(pathToFileURL(file).href);
    // Awaited here, before the browser closes below.
    return await measure(page, browser);
  } finally {
    await browser.close();
    browser.removeProfile();
  }
}

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b), middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

export const row = (figure, measured, goal, within) =>
  console.log([figure, measured, goal, within ? 'yes' : 'NO'].join('\t'));
