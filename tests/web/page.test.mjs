// The page on a puzzle of full size (18 columns, 17 rows, 22 clues with
// whole texts, made by vorlix-make from tests/web/fixtures): its names and
// titles, marks that fit their squares, paper with the browser's default of
// no background graphics, a phone held sideways, and the clue list by
// keyboard and in forced colours.
//   VORLIX_PAGE=build/native/Sample.html VORLIX_MAKE=build/native/maker/vorlix-make node --test tests/web/page.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import {
  Desktop, Phone, acceptMessage, clickSquare, launch, makeRecord, nameOf, open, puzzleOf, recordOf, withDetails,
  withRecord,
} from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const maker = path.resolve(process.env.VORLIX_MAKE ?? 'build/native/maker/vorlix-make');
const samplePage = fs.readFileSync(path.resolve(process.env.VORLIX_PAGE ?? 'Sample.html'), 'latin1');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlix-page-'));
execFileSync(maker, ['html', path.join(here, 'fixtures/gettysburg.txt'), path.join(folder, 'Gettysburg.html')], { stdio: 'pipe' });
const html = fs.readFileSync(path.join(folder, 'Gettysburg.html'), 'latin1');
const puzzle = puzzleOf(recordOf(html));
const details = JSON.parse(html.match(/<script type="application\/json" id="vorlix-puzzle">([^<]*)<\/script>/)[1]);

function pageFile(name, text = html) {
  fs.writeFileSync(path.join(folder, name), text, 'latin1');
  return pathToFileURL(path.join(folder, name)).href;
}
const fixtureUrl = pathToFileURL(path.join(folder, 'Gettysburg.html')).href;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); browser.removeProfile(); fs.rmSync(folder, { recursive: true, force: true }); });

// Each case in a context of its own, its page's errors checked at the end.
async function withPage(url, viewport, run) {
  const context = await browser.createBrowserContext();
  try {
    const page = await open(context, url, viewport);
    await run(page, context);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
}
const cellOf = (page, id = 'diagram') => page.$eval(`#${id}`, (grid) => parseInt(getComputedStyle(grid).getPropertyValue('--cell'), 10));

// The progress text of the solved diagram with one square left empty.
function nearlySolved(col, row) {
  const text = puzzle.solved(), at = (row - 1) * (puzzle.cols + 2) + (col - 1);
  return `${text.slice(0, at)} ${text.slice(at + 1)}`;
}
async function loadLetters(page, text) {
  const file = path.join(folder, 'letters.ANTZS');
  fs.writeFileSync(file, text, 'latin1');
  await (await page.$('#load-file')).uploadFile(file);
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Letters loaded'));
}

describe('names and titles', () => {
  test('the tab, the heading and the completion greeting use the title and the byline', async () => {
    const url = pageFile('renamed_file.html', withDetails(html, { ...details, byline: 'Ada Setter' }));
    await withPage(url, Desktop, async (page) => {
      assert.equal(details.title, 'A New Birth');
      assert.equal(await page.title(), 'A New Birth by Ada Setter');
      const heading = await page.$$eval('#heading > :not([hidden])', (parts) => parts.map((part) => part.textContent));
      assert.deepEqual(heading.slice(0, 3), ['A New Birth', 'by Ada Setter', 'Lincoln, Gettysburg Words']);
      const [col, row] = puzzle.squareOf(1, 1);
      await loadLetters(page, nearlySolved(col, row));
      await clickSquare(page, 'diagram', col, row);
      await page.keyboard.type(puzzle.solution(col, row));
      // The greeting comes by itself once the last square is filled, or at Check Answers.
      await new Promise((resolve) => setTimeout(resolve, 300));
      if (!(await page.$eval('#message', (message) => message.open))) await page.click('#check-button');
      await page.waitForSelector('#message[open]', { timeout: 5000 });
      assert.equal(await page.$eval('#message-title', (title) => title.textContent), 'A New Birth by Ada Setter');
      assert.match(await acceptMessage(page), /Solved in \d+:\d\d/);
      // On paper too: the byline stands under the title.
      fs.writeFileSync(path.join(folder, 'byline.pdf'), await page.pdf({ format: 'A4' }));
      const text = execFileSync('pdftotext', [path.join(folder, 'byline.pdf'), '-']).toString();
      assert.match(text, /A New Birth\s+by Ada Setter/);
    });
  });

  test('without a title, the file\'s name; a byline that says "by" is not given another', async () => {
    const { title, ...untitled } = details;
    await withPage(pageFile('Untitled.html', withDetails(html, { ...untitled, byline: 'By A. Maker' })), Desktop, async (page) => {
      assert.equal(await page.title(), 'UNTITLED by Lincoln, Gettysburg Words');
      assert.equal(await page.$eval('#puzzle-title', (h) => h.textContent), 'Untitled');
      assert.equal(await page.$eval('#puzzle-byline', (p) => p.textContent), 'By A. Maker');
      await page.click('#check-button');
      await page.waitForSelector('#message[open]');
      assert.equal(await page.$eval('#message-title', (h) => h.textContent), 'UNTITLED');
      await acceptMessage(page);
    });
    await withPage(pageFile('Plain.html', samplePage), Desktop, async (page) => {
      assert.equal(await page.$eval('#puzzle-byline', (p) => p.hidden), true);
    });
  });
});

describe('labels that fit', () => {
  // 31 columns and 30 clues: three-digit numbers beside doubled clue letters.
  const largest = pageFile('Largest.html', withRecord(samplePage, makeRecord({ cols: 31, rows: 21, words: 30 })));
  const sizes = [['24 px', { width: 800, height: 1200 }], ['34 px', { width: 1100, height: 1700 }], ['44 px', { width: 1400, height: 1700 }]];

  // The ink of a square's marks, and where its typed letter's ink begins,
  // in CSS pixels from the square's corner.
  async function squareInk(page, col, row) {
    await clickSquare(page, 'diagram', col, row);
    await page.keyboard.type('M');
    await page.keyboard.press('ArrowLeft');  // the square no longer the cursor's
    return page.evaluate((c, r) => {
      const grid = document.getElementById('diagram');
      const cell = parseInt(getComputedStyle(grid).getPropertyValue('--cell'), 10);
      const canvas = grid.querySelector('canvas');
      const ratio = canvas.width / canvas.getBoundingClientRect().width, size = Math.round(cell * ratio);
      const data = canvas.getContext('2d').getImageData(Math.round((c - 1) * cell * ratio),
        Math.round((r - 1) * cell * ratio), size, size).data;
      const ink = [];
      let letterTop = size;
      for (let y = 0; y < size; ++y)
        for (let x = 0; x < size; ++x) {
          const i = (y * size + x) * 4, [red, green, blue] = data.slice(i, i + 3);
          // The square's own lines, black along its top and left, are not marks.
          if (x < ratio || y < ratio) continue;
          // The marks are dark grey, the typed letter navy: on white or on the
          // highlight's yellow, a letter's pixel holds more blue than a mark's.
          const bluish = blue > (255 - red) / 3;
          if (red < 200 && Math.abs(red - green) < 16 && !bluish) ink.push([x / ratio, y / ratio]);
          if (blue - red > 60 && x > 2 * ratio && x < size - 2 * ratio) letterTop = Math.min(letterTop, y);
        }
      return { cell, ratio, ink, letterTop: letterTop / ratio };
    }, col, row);
  }

  // The widest run of columns (or rows) without ink between the first and
  // the last with ink.
  function widestGap(values, step) {
    const sorted = [...new Set(values)].sort((a, b) => a - b);
    let widest = 0;
    for (let i = 1; i < sorted.length; ++i) widest = Math.max(widest, sorted[i] - sorted[i - 1] - step);
    return widest;
  }

  for (const [name, viewport] of sizes) {
    test(`${name} squares: three digits and two letters clear of each other, the lines and the letter`, async () => {
      await withPage(largest, { ...viewport, deviceScaleFactor: 2 }, async (page) => {
        const cell = await cellOf(page);
        assert.equal(cell, Number(name.split(' ')[0]));
        const square = await page.$$eval('#diagram [role="gridcell"]', (cells) => cells.map((c) => [c.id, c.getAttribute('aria-label')])
          .find(([, label]) => /^square [02-9]{3}, clue ([A-Z])\1,/.test(label)));
        assert.ok(square, 'a square numbered in three digits, of a doubled clue letter');
        const [col, row] = square[0].slice(1).split('-').map(Number);
        const { ink, ratio, letterTop } = await squareInk(page, col, row);
        assert.ok(ink.length > 20, `${ink.length} pixels of marks`);
        const xs = ink.map(([x]) => x), ys = ink.map(([, y]) => y);
        const box = [Math.min(...xs), Math.min(...ys), Math.max(...xs) + 1 / ratio, Math.max(...ys) + 1 / ratio];
        assert.ok(box[0] >= 1.5 && box[1] >= 1.5 && box[2] <= cell - 1, `marks at ${box} in a ${cell} px square`);
        assert.ok(box[3] <= letterTop - 0.5, `marks down to ${box[3]}, the letter from ${letterTop}`);
        // Number and letter stand apart, side by side or one above the other,
        // by more than the room between a number's own digits.
        const apart = Math.max(widestGap(xs, 1 / ratio), widestGap(ys, 1 / ratio));
        assert.ok(apart >= Math.max(1.5, cell / 16), `${apart} px between number and letter`);
      });
    });
  }

  test('the numbers over the blanks: 9 px on screen, 6 pt on paper, centred over their blank', async () => {
    await withPage(fixtureUrl, Desktop, async (page) => {
      const measure = () => page.$$eval('#clues .blank', (blanks) => blanks.map((blank) => {
        const number = blank.querySelector('sup'), range = document.createRange();
        range.selectNodeContents(number);
        const text = range.getBoundingClientRect(), box = blank.getBoundingClientRect();
        return { size: parseFloat(getComputedStyle(number).fontSize), off: Math.abs(text.left + text.width / 2 - (box.left + box.width / 2)) };
      }));
      const screen = await measure();
      assert.ok(screen.length > 200);
      assert.ok(screen.every(({ size, off }) => size >= 9 && off <= 1), JSON.stringify(screen.find(({ size, off }) => size < 9 || off > 1)));
      await page.emulateMediaType('print');
      const paper = await measure();
      assert.ok(paper.every(({ size, off }) => size >= 6 * 96 / 72 && off <= 1), JSON.stringify(paper.find(({ size, off }) => size < 8 || off > 1)));
    });
  });
});

describe('paper, with background graphics off', () => {
  const pages = (file) => Number(execFileSync('pdfinfo', [file]).toString().match(/Pages:\s+(\d+)/)[1]);
  // Dark pixels of a page of the PDF, at 36 dots an inch.
  function darkPixels(file, pageNumber) {
    const gray = execFileSync('pdftoppm', ['-r', '36', '-gray', '-f', String(pageNumber), '-l', String(pageNumber), file]);
    const pixels = gray.subarray(gray.indexOf('255\n') + 4);
    return pixels.filter((value) => value < 100).length;
  }

  // Every line of the heading filled, as a published puzzle's is.
  const headed = pageFile('Headed.html', withDetails(html, { ...details, byline: 'Ada Setter', copyright: 'Public domain',
    notes: 'Write each answer in its blanks, then carry its letters to the diagram.' }));
  for (const format of ['A4', 'Letter']) {
    test(`${format}: the puzzle on one page, its clues whole in 8 pt or more, and the solution with its black squares`, async () => {
      await withPage(headed, Desktop, async (page) => {
        const file = path.join(folder, `puzzle-${format}.pdf`);
        fs.writeFileSync(file, await page.pdf({ format, printBackground: false }));
        assert.equal(pages(file), 1);
        // The blanks' numbers may come between a clue's last words in the text read back.
        const text = execFileSync('pdftotext', [file, '-']).toString().replace(/\d+/g, ' ').replace(/\s+/g, ' ');
        for (const clue of [details.clues[7], details.clues[9]]) assert.ok(text.includes(clue.slice(-60)), clue);
        // Black squares drawn as the picture they are: a third of the diagram's area is dark.
        assert.ok(darkPixels(file, 1) > 2000, `${darkPixels(file, 1)} dark pixels`);

        await page.emulateMediaType('print');
        const clueSize = await page.$eval('#clues .clue-text', (clue) => parseFloat(getComputedStyle(clue).fontSize));
        assert.ok(clueSize >= 8 * 96 / 72, `${clueSize} px`);
        await page.emulateMediaType(null);

        await page.evaluate(() => { window.print = () => {}; });
        await page.click('#print-solution-button');
        const solution = path.join(folder, `solution-${format}.pdf`);
        fs.writeFileSync(solution, await page.pdf({ format, printBackground: false }));
        assert.equal(pages(solution), 2);
        const blackSquares = puzzleSquares((col, row) => puzzle.black(col, row));
        // Each black square 6 mm a side: at 36 dots an inch some 70 dark pixels.
        assert.ok(darkPixels(solution, 2) > blackSquares * 50, `${darkPixels(solution, 2)} dark pixels for ${blackSquares} black squares`);
      });
    });
  }
  const puzzleSquares = (which) => {
    let count = 0;
    for (let row = 1; row <= puzzle.rows; ++row) for (let col = 1; col <= puzzle.cols; ++col) if (which(col, row)) ++count;
    return count;
  };
});

describe('a phone held sideways', () => {
  test('844 x 390: the pinned bars take a quarter of the height, the checks and Fill Letter one tap away', async () => {
    await withPage(fixtureUrl, { ...Phone, width: 844, height: 390 }, async (page) => {
      await clickSquare(page, 'diagram', ...puzzle.squareOf(1, 1), { tap: true });
      const bars = await page.evaluate(() => ['bar', 'tools'].map((id) => document.getElementById(id).getBoundingClientRect().height));
      assert.ok(bars[0] + bars[1] <= 390 / 4, `bars of ${bars} px`);
      const quick = await page.$$eval('#quick-tools button', (buttons) => buttons.map((button) => {
        const rect = button.getBoundingClientRect();
        return [button.id, rect.width > 0 && rect.top >= 0 && rect.bottom <= window.innerHeight];
      }));
      assert.deepEqual(quick.map(([id]) => id).sort(), ['check-letter', 'check-word', 'letter-button']);
      assert.ok(quick.every(([, seen]) => seen), JSON.stringify(quick));
      const [col, row] = puzzle.squareOf(1, 1);
      const wrong = puzzle.solution(col, row) === 'Z' ? 'Y' : 'Z';
      await page.keyboard.sendCharacter(wrong);
      await clickSquare(page, 'diagram', col, row, { tap: true });
      await page.tap('#check-letter');
      assert.match(await nameOf(page, `d${col}-${row}`), /wrong/);
      await page.tap('#letter-button');
      assert.match(await nameOf(page, `d${col}-${row}`), new RegExp(`letter ${puzzle.solution(col, row)}`));
      // The rest wait behind the menu.
      assert.equal(await page.$eval('#check-button', (button) => button.getBoundingClientRect().width), 0);
    });
  });
});

const puzzleWordLength = (word) => {
  let length = 0;
  while (puzzle.squareOf(length + 1, word)) ++length;
  return length;
};

describe('the clue list', () => {
  test('Esc leaves the puzzle for the list; the arrows, Home and End go through it; Enter types into the clue', async () => {
    await withPage(fixtureUrl, Desktop, async (page) => {
      await clickSquare(page, 'diagram', ...puzzle.squareOf(1, 1));
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'clues');
      const selected = () => page.$eval('#clues', (list) => [list.getAttribute('aria-activedescendant'),
        list.querySelector('[aria-selected="true"]')?.id]);
      await page.keyboard.press('Home');
      await page.keyboard.press('ArrowDown');
      assert.deepEqual(await selected(), ['clue-1', 'clue-1']);
      await page.keyboard.press('End');
      assert.deepEqual(await selected(), ['clue-21', 'clue-21']);
      assert.match(await page.$eval('#selected-clue', (bar) => bar.textContent), /^V/);
      await page.keyboard.press('Home');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowUp');
      assert.deepEqual(await selected(), ['clue-1', 'clue-1']);
      await page.keyboard.press('d');
      assert.deepEqual(await selected(), ['clue-3', 'clue-3']);
      // Tab goes on from the list, Shift+Tab comes back to it.
      await page.keyboard.press('Tab');
      assert.notEqual(await page.evaluate(() => document.activeElement.id), 'clues');
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'clues');

      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'keys');
      const answer = [];
      for (let position = 1; puzzle.squareOf(position, 4); ++position) answer.push(puzzle.solution(...puzzle.squareOf(position, 4)));
      await page.keyboard.type(answer.slice(0, 3).join(''));
      for (let position = 1; position <= 3; ++position) {
        const [col, row] = puzzle.squareOf(position, 4);
        assert.match(await nameOf(page, `d${col}-${row}`), new RegExp(`letter ${answer[position - 1]}$`));
      }

      const cdp = await page.createCDPSession();
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const list = nodes.find((node) => node.role?.value === 'listbox' && node.name?.value === 'Clues');
      assert.ok(list);
      const options = nodes.filter((node) => node.role?.value === 'option');
      assert.equal(options.length, 22);
      // Named by letter, text and the answer's letters so far, not by the blanks' numbers.
      const blanks = answer.map((letter, i) => (i < 3 ? letter : 'blank')).join(' ');
      assert.equal(options[3].name.value, `D: ${details.clues[3]}, ${answer.length} letters: ${blanks}`);
      assert.equal(options[4].name.value, `E: ${details.clues[4]}, ${puzzleWordLength(5)} letters`);
      assert.equal(options.filter((node) => node.properties?.some((p) => p.name === 'selected' && p.value.value)).length, 1);
    });
  });

  test('in forced colours the selected clue and the answer strip\'s unused squares are marked', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    await page.setViewport(Desktop);
    await page.goto(fixtureUrl);
    await page.waitForSelector('html[data-ready]');
    await page.$eval('#clues li:nth-child(3)', (li) => li.scrollIntoView({ block: 'center' }));
    await page.click('#clues li:nth-child(3)');
    const colours = await page.evaluate(() => {
      const style = (element) => getComputedStyle(element);
      const [selected, other] = [document.querySelector('#clues li.selected'), document.querySelector('#clues li:not(.selected)')];
      return { selected: style(selected).backgroundColor, other: style(other).backgroundColor, outline: style(selected).outlineStyle };
    });
    assert.notEqual(colours.selected, colours.other);
    assert.equal(colours.outline, 'solid');
    // The strip is as long as the longest word; clue C's is shorter.
    const cell = await cellOf(page, 'answer');
    const across = await page.$$eval('#answer [role="gridcell"]', (cells) => cells.length);
    const used = await page.$eval('#clues li.selected', (li) => li.querySelectorAll('.blank').length);
    assert.ok(used < across);
    const face = async (position) => page.$eval('#answer canvas', (canvas, at) => {
      const ratio = canvas.width / canvas.getBoundingClientRect().width;
      return [...canvas.getContext('2d').getImageData(Math.round(at * ratio), Math.round(3 * ratio), 1, 1).data.slice(0, 3)];
    }, (position - 1) * cell + cell / 2);
    const canvasColour = await page.evaluate(() => {
      const probe = document.createElement('i');
      probe.style.color = 'Canvas';
      document.body.append(probe);
      return getComputedStyle(probe).color.match(/\d+/g).slice(0, 3).map(Number);
    });
    const unused = await face(used + 1);
    assert.notDeepEqual(unused, canvasColour);
    assert.notDeepEqual(unused, await face(1));
    await context.close();
  });

  test('Show Solution says it is held, in its tooltip and in the Help', async () => {
    await withPage(fixtureUrl, Desktop, async (page) => {
      assert.match(await page.$eval('#reveal-button', (button) => button.title), /held.*long press/i);
      await page.keyboard.press('F1');
      assert.match(await page.$eval('#help-text', (help) => help.textContent), /SHOW SOLUTION[^\n]*HELD[^\n]*LONG PRESS/);
    });
  });
});
