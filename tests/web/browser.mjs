// Debian's Chromium driven through puppeteer-core, and what the tests read
// back from the page and its puzzle record.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const ChromiumArgs = ['--headless=new', '--no-sandbox', '--disable-gpu',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];

// A browser with a profile of its own, removed when it closes.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlix-chromium-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', userDataDir: profile, args: ChromiumArgs });
  browser.removeProfile = () => fs.rmSync(profile, { recursive: true, force: true });
  return browser;
}

export const Desktop = { width: 1000, height: 800 };
export const Phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

export async function open(context, url, viewport = Desktop) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector('html[data-ready], p.failure');
  return page;
}

// The record inside a page, and the facts the tests need from it.
export function recordOf(html) {
  const match = html.match(/<script type="application\/octet-stream" id="vorlix-record">([^<]*)<\/script>/);
  return Buffer.from(match[1], 'base64');
}
export function withRecord(html, record) {
  return html.replace(/(<script type="application\/octet-stream" id="vorlix-record">)[^<]*(<\/script>)/,
    `$1${record.toString('base64')}$2`);
}
export function puzzleOf(record) {
  const cols = record.readInt16LE(0), rows = record.readInt16LE(2);
  const solution = (col, row) => String.fromCharCode(record[4 + (col - 1) * 21 + (row - 1)]);
  const black = (col, row) => record[4 + (col - 1) * 21 + (row - 1)] === 219;
  const squareOf = (position, word) => {
    const code = record.readInt16LE(2608 + 2 * (position * 100 + word - 1));
    return code ? [Math.floor(code / 100), code % 100] : null;
  };
  // The progress text of a diagram filled with the solution.
  const solved = () => {
    let text = '';
    for (let row = 1; row <= rows; ++row) {
      for (let col = 1; col <= cols; ++col) text += black(col, row) ? ' ' : solution(col, row);
      text += '\r\n';
    }
    return text;
  };
  return { cols, rows, solution, black, squareOf, solved };
}

// The name of a square's element: "row 1, column 1, letter A".
export const nameOf = (page, id) => page.$eval(`#${id}`, (cell) => cell.getAttribute('aria-label'));
export const focusedIn = (page) => page.evaluate(() => document.activeElement.parentElement.id);

// The page's pixel (CSS coordinates) of a canvas, as red, green, blue.
export function pixels(page, gridId, left, top, width, height) {
  return page.$eval(`#${gridId} canvas`, (canvas, box) => {
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const data = canvas.getContext('2d').getImageData(Math.round(box[0] * ratio), Math.round(box[1] * ratio),
      Math.round(box[2] * ratio), Math.round(box[3] * ratio)).data;
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push([data[i], data[i + 1], data[i + 2]]);
    return out;
  }, [left, top, width, height]);
}
export async function squarePixels(page, gridId, col, row) {
  const cell = await page.$eval(`#${gridId}`, (grid) => parseInt(getComputedStyle(grid).getPropertyValue('--cell'), 10));
  return pixels(page, gridId, (col - 1) * cell + 2, (row - 1) * cell + 2, cell - 3, cell - 3);
}
export const has = (colours, [r, g, b]) => colours.some((c) => c[0] === r && c[1] === g && c[2] === b);

export async function clickSquare(page, gridId, col, row, options = {}) {
  const box = await page.$eval(`#${gridId}`, (grid) => {
    const rect = grid.getBoundingClientRect();
    return [rect.left, rect.top, parseInt(getComputedStyle(grid).getPropertyValue('--cell'), 10)];
  });
  const x = box[0] + (col - 1) * box[2] + box[2] / 2, y = box[1] + (row - 1) * box[2] + box[2] / 2;
  if (options.tap) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y, options);
}

// Waits for the message box and closes it with its OK button; gives its text.
export async function acceptMessage(page) {
  await page.waitForSelector('#message[open]');
  const text = await page.$eval('#message-text', (p) => p.textContent);
  await page.click('#message button');
  await page.waitForSelector('#message:not([open])');
  return text;
}

// The puzzle's details element, as vorlix-make html fills it.
export function withDetails(html, details) {
  // Written as ASCII: the page's file is handled here as Latin-1 bytes.
  const json = typeof details === 'string' ? details : JSON.stringify(details)
    .replace(/[<\u0080-\uffff]/g, (ch) => `\\u${ch.charCodeAt(0).toString(16).padStart(4, '0')}`);
  return html.replace(/(<script type="application\/json" id="vorlix-puzzle">)[^<]*(<\/script>)/, `$1${json}$2`);
}

// A record of the given shape that the validator takes: every fifth square
// black, the letter squares dealt to the words in turn, so each word's
// letters lie spread over the diagram as an acrostic's do. Open squares
// that punctuate(n) picks (n counting them from 0) are hyphens.
export function makeRecord({ cols, rows, words, clue = (word) => `Clue ${word}`, punctuate = () => false }) {
  const record = Buffer.alloc(11519);
  record.writeInt16LE(cols, 0);
  record.writeInt16LE(rows, 2);
  const text = (offset, value) => {
    const bytes = Buffer.from(value.slice(0, 80), 'latin1');
    record[offset] = bytes.length;
    bytes.copy(record, offset + 1);
  };
  let letter = 0, open = 0;
  for (let row = 1; row <= rows; ++row)
    for (let col = 1; col <= cols; ++col) {
      const square = (col - 1) * 21 + (row - 1);
      if ((row * cols + col) % 5 === 0) { record[4 + square] = 219; continue; }
      if (punctuate(open++)) { record[4 + square] = 45; continue; }
      const word = (letter % words) + 1, position = Math.floor(letter / words) + 1;
      record[4 + square] = 65 + ((letter * 7) % 26);
      record.writeInt16LE(position * 100 + word, 1306 + 2 * square);
      record.writeInt16LE(col * 100 + row, 2608 + 2 * (position * 100 + word - 1));
      ++letter;
    }
  let author = '';
  for (let word = 1; word <= words; ++word) {
    text(9008 + (word - 1) * 81, clue(word));
    const square = record.readInt16LE(2608 + 2 * (100 + word - 1));
    author += String.fromCharCode(record[4 + (Math.floor(square / 100) - 1) * 21 + (square % 100) - 1]);
  }
  text(11438, author);
  return record;
}
