// The page as solvers of acrostics expect it: the notation, the heading, the
// timer, a phone's bars, paper and dark mode. One browser for them all.
//   VORLIX_PAGE=build/native/Sample.html node --test tests/web/
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  Desktop, Phone, acceptMessage, clickSquare, launch, makeRecord, nameOf, open, pixels, puzzleOf, recordOf,
  withDetails, withRecord,
} from './browser.mjs';

const pagePath = path.resolve(process.env.VORLIX_PAGE ?? 'Sample.html');
const html = fs.readFileSync(pagePath, 'latin1');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlix-solver-'));

// A page of its own for each case, under the given file name.
function pageFile(name, text = html) {
  fs.writeFileSync(path.join(folder, name), text, 'latin1');
  return pathToFileURL(path.join(folder, name)).href;
}
const sampleUrl = pageFile('Sample.html');

// The notation counted here from the record alone, to hold the page's to.
function notationOf(record) {
  const puzzle = puzzleOf(record), numbers = new Map();
  let number = 0;
  for (let row = 1; row <= puzzle.rows; ++row)
    for (let col = 1; col <= puzzle.cols; ++col)
      if (!puzzle.black(col, row) && !"-'".includes(puzzle.solution(col, row))) numbers.set(`${col},${row}`, ++number);
  const wordNumbers = (word) => {
    const out = [];
    for (let position = 1; puzzle.squareOf(position, word); ++position) out.push(numbers.get(puzzle.squareOf(position, word).join(',')));
    return out;
  };
  return { puzzle, numbers, wordNumbers };
}
const sample = notationOf(recordOf(html));

let browser, context;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); browser.removeProfile(); fs.rmSync(folder, { recursive: true, force: true }); });

async function fresh(url = sampleUrl, viewport = Desktop) {
  context = await browser.createBrowserContext();
  return open(context, url, viewport);
}
async function done(page) {
  assert.deepEqual(page.errors, []);
  await context.close();
}

describe('notation', () => {
  test('squares, blanks and clues carry square numbers and clue letters', async () => {
    const page = await fresh();
    const [col, row] = sample.puzzle.squareOf(1, 1);
    const number = sample.numbers.get(`${col},${row}`);
    assert.equal(await nameOf(page, `d${col}-${row}`), `square ${number}, clue A, row ${row}, column ${col}, empty`);
    const first = await page.$eval('#clues li', (li) => ({
      letter: li.querySelector('.clue-letter').textContent,
      numbers: [...li.querySelectorAll('.blank sup')].map((sup) => Number(sup.textContent)),
    }));
    assert.deepEqual(first, { letter: 'A', numbers: sample.wordNumbers(1) });
    const letters = await page.$$eval('#clues .clue-letter', (spans) => spans.map((span) => span.textContent));
    assert.deepEqual(letters, letters.map((_, i) => String.fromCharCode(65 + i)));
    await page.click('#clues li:nth-child(2)');
    assert.match(await nameOf(page, 'w1'), new RegExp(`^square ${sample.wordNumbers(2)[0]}, column 1, `));
    // The number is drawn in the square's top left corner, over the painter's square.
    const corner = await pixels(page, 'diagram', 0, 0, 1, 1);
    assert.ok(corner.length > 0);
    const marks = await page.$eval('#diagram canvas.notation', (canvas, at) => {
      const ratio = canvas.width / canvas.getBoundingClientRect().width, cell = at[2];
      const data = canvas.getContext('2d').getImageData((at[0] - 1) * cell * ratio, (at[1] - 1) * cell * ratio,
        cell * ratio / 2, cell * ratio / 3).data;
      return data.filter((_, i) => i % 4 === 3 && data[i] > 128).length;
    }, [col, row, await page.$eval('#diagram', (g) => parseInt(getComputedStyle(g).getPropertyValue('--cell'), 10))]);
    assert.ok(marks > 5, `${marks} marked pixels`);
    await done(page);
  });

  test('words 27 to 30 are lettered AA to DD', async () => {
    const record = makeRecord({ cols: 31, rows: 21, words: 30 });
    const page = await fresh(pageFile('Thirty.html', withRecord(html, record)));
    const letters = await page.$$eval('#clues .clue-letter', (spans) => spans.map((span) => span.textContent));
    assert.deepEqual(letters.slice(24), ['Y', 'Z', 'AA', 'BB', 'CC', 'DD']);
    const [col, row] = puzzleOf(record).squareOf(1, 28);
    assert.match(await nameOf(page, `d${col}-${row}`), /^square \d+, clue BB, /);
    await done(page);
  });
});

describe('heading', () => {
  const words = (() => { let word = 0; while (sample.puzzle.squareOf(1, word + 1)) ++word; return word; })();
  const details = {
    title: 'Ransom <Where>', author: 'A. Author, A Book', copyright: '\u00a9 2024 Someone', notes: 'Solve it.',
    completion: 'Well done!',
    clues: Array.from({ length: words }, (_, i) => `Whole clue ${i + 1}, `.repeat(i === 0 ? 12 : 1).trim()),
  };

  test('the puzzle\'s details show at the top, in the clues and in the bar', async () => {
    const page = await fresh(pageFile('Details.html', withDetails(html, details)));
    const heading = await page.$$eval('#heading > *', (parts) => parts.map((part) => (part.hidden ? null : part.textContent)));
    assert.deepEqual(heading, [details.title, details.author, details.copyright, details.notes]);
    assert.equal(await page.$eval('#clues li .clue-text', (text) => text.textContent), details.clues[0]);
    await page.click('#clues li:first-child');
    assert.equal(await page.$eval('#selected-clue', (bar) => bar.textContent), `A${details.clues[0]}`);
    await done(page);
  });

  test('details that cannot be used leave the record\'s texts and the file\'s name', async () => {
    const recordClue = await (async () => {
      const page = await fresh();
      const clue = await page.$eval('#clues li .clue-text', (text) => text.textContent);
      await done(page);
      return clue;
    })();
    for (const [name, text] of [['Bad JSON.html', '{"title": '], ['Short.html', JSON.stringify({ clues: ['only one'] })],
      ['Empty.html', ''], ['List.html', '["title"]']]) {
      const page = await fresh(pageFile(name, withDetails(html, text)));
      assert.equal(await page.$eval('#puzzle-title', (h) => h.textContent), name.replace('.html', ''));
      assert.equal(await page.$eval('#puzzle-author', (p) => p.textContent), 'Thoreau, Walden');
      assert.equal(await page.$eval('#puzzle-copyright', (p) => p.hidden), true);
      assert.equal(await page.$eval('#clues li .clue-text', (text) => text.textContent), recordClue);
      await done(page);
    }
  });
});
