// Solving on the page as on the best acrostic pages, on a puzzle of real
// size: the quotation typed in one go, clues that take the keys, the
// cursor's clue in view, checks at any time, a diagram solved noticed, and
// the pencil.
//   VORLIX_PAGE=build/native/Sample.html node --test tests/web/play.test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  Desktop, Phone, acceptMessage, clickSquare, focusedIn, has, launch, makeRecord, nameOf, open, puzzleOf,
  squarePixels, withDetails, withRecord,
} from './browser.mjs';

const html = fs.readFileSync(path.resolve(process.env.VORLIX_PAGE ?? 'Sample.html'), 'latin1');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlix-play-'));

// The size of a published acrostic: 18 columns, 21 rows, 22 clues, some 290
// letters with a hyphen now and then.
const record = makeRecord({ cols: 18, rows: 21, words: 22, punctuate: (n) => n % 41 === 40 });
const puzzle = puzzleOf(record);
const url = (() => {
  const file = path.join(folder, 'Real Size.html');
  fs.writeFileSync(file, withDetails(withRecord(html, record), { title: 'Real Size', completion: 'Well done!' }), 'latin1');
  return pathToFileURL(file).href;
})();

// The quotation's letter squares in reading order.
const letterSquares = [];
for (let row = 1; row <= puzzle.rows; ++row)
  for (let col = 1; col <= puzzle.cols; ++col)
    if (!puzzle.black(col, row) && puzzle.solution(col, row) !== '-') letterSquares.push([col, row]);
const wordSquares = (word) => {
  const squares = [];
  for (let position = 1; puzzle.squareOf(position, word); ++position) squares.push(puzzle.squareOf(position, word));
  return squares;
};
const answerOf = (word) => wordSquares(word).map((square) => puzzle.solution(...square)).join('');
const wrongFor = (letter) => (letter === 'Z' ? 'Y' : 'Z');

const Red = [255, 0, 0], Yellow = [255, 255, 0], WordMark = [255, 255, 176], Pencil = [95, 111, 159], Navy = [0, 0, 128];

let browser, context;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); browser.removeProfile(); fs.rmSync(folder, { recursive: true, force: true }); });

async function fresh(viewport = Desktop) {
  context = await browser.createBrowserContext();
  return open(context, url, viewport);
}
async function done(page) {
  assert.deepEqual(page.errors, []);
  await context.close();
}
const storedLetters = (page) => page.evaluate(() =>
  JSON.parse(Object.entries(localStorage).find(([key]) => key.startsWith('vorlix-letters-'))[1]).letters);

// Letters as a progress file gives them: the solution, with squares changed.
async function loadLetters(page, changes) {
  let text = puzzle.solved();
  for (const [[col, row], letter] of changes) {
    const at = (row - 1) * (puzzle.cols + 2) + (col - 1);
    text = text.slice(0, at) + letter + text.slice(at + 1);
  }
  const file = path.join(folder, 'letters.ANTZS');
  fs.writeFileSync(file, text, 'latin1');
  await (await page.$('#load-file')).uploadFile(file);
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Letters loaded'));
}

describe('typing', () => {
  test('the whole quotation typed in one go from square 1 fills every square and brings the greeting', async () => {
    assert.ok(letterSquares.length >= 280 && letterSquares.length <= 300, `${letterSquares.length} letters`);
    const page = await fresh();
    await clickSquare(page, 'diagram', ...letterSquares[0]);
    await page.keyboard.type(letterSquares.map((square) => puzzle.solution(...square).toLowerCase()).join(''));
    assert.match(await acceptMessage(page), /^Well done!\n\nSolved in \d+:\d\d, no square revealed\.$/);
    assert.equal(await storedLetters(page), puzzle.solved());
    await done(page);
  });

  test('Backspace goes back the same way, across a row\'s end and a hyphen', async () => {
    const page = await fresh();
    const rowEnd = letterSquares.findIndex(([, row], i) => letterSquares[i + 1]?.[1] === row + 1);
    const squareBefore = ([col, row]) => (col > 1 ? [col - 1, row] : [puzzle.cols, row - 1]);
    const hyphen = letterSquares.findIndex((square, i) => i > 0 && puzzle.solution(...squareBefore(square)) === '-');
    for (const at of [rowEnd, hyphen - 1]) {
      await clickSquare(page, 'diagram', ...letterSquares[at]);
      await page.keyboard.type('ab');
      assert.equal(await focusedIn(page), `d${letterSquares[at + 2].join('-')}`);
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Backspace');
      assert.equal(await focusedIn(page), `d${letterSquares[at].join('-')}`);
      // Backspace changes no letter.
      assert.match(await nameOf(page, `d${letterSquares[at + 1].join('-')}`), /letter B$/);
    }
    await done(page);
  });
});

describe('clues', () => {
  test('a clicked clue takes the keys into its word, then on to the next clue', async () => {
    const page = await fresh();
    await page.click('#clues li:nth-child(5)');
    assert.equal(await focusedIn(page), 'w1');
    await page.keyboard.type(answerOf(5));
    for (const [i, square] of wordSquares(5).entries())
      assert.match(await nameOf(page, `d${square.join('-')}`), new RegExp(`letter ${answerOf(5)[i]}$`));
    // On to clue F, the next with an empty square.
    assert.match(await page.$eval('#selected-clue', (bar) => bar.textContent), /^F/);
    assert.equal(await focusedIn(page), 'w1');
    await done(page);
  });

  test('390 x 844 with touch: a tapped clue raises the keyboard and its answer goes in', async () => {
    const page = await fresh(Phone);
    await page.evaluate(() => document.querySelector('#clues li:nth-child(3)').scrollIntoView({ block: 'center' }));
    const clue = await (await page.$('#clues li:nth-child(3)')).boundingBox();
    await page.touchscreen.tap(clue.x + 20, clue.y + clue.height / 2);
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'INPUT');
    assert.equal(await focusedIn(page), 'w1');
    for (const letter of answerOf(3)) await page.keyboard.sendCharacter(letter);
    for (const [i, square] of wordSquares(3).entries())
      assert.match(await nameOf(page, `d${square.join('-')}`), new RegExp(`letter ${answerOf(3)[i]}$`));
    await done(page);
  });

  test('the cursor\'s clue is in the bar and marked in the list, its squares lighter than the cursor', async () => {
    const page = await fresh();
    const [cursor, ...others] = [wordSquares(7)[1], wordSquares(7)[0], wordSquares(7)[2]];
    await clickSquare(page, 'diagram', ...cursor);
    assert.equal(await page.$eval('#selected-clue .clue-letter', (letter) => letter.textContent), 'G');
    assert.equal(await page.$eval('#selected-clue .clue-text', (text) => text.textContent), 'Clue 7');
    assert.deepEqual(await page.$$eval('#clues li', (items) => items.map((li) => li.getAttribute('aria-selected'))),
      Array.from({ length: 22 }, (_, i) => String(i === 6)));
    const { nodes } = await (await page.createCDPSession()).send('Accessibility.getFullAXTree');
    const selected = nodes.filter((node) => node.properties?.some((p) => p.name === 'selected' && p.value.value));
    assert.deepEqual(selected.map((node) => node.name?.value.split(',')[0]), ['G: Clue 7']);
    assert.ok(has(await squarePixels(page, 'diagram', ...cursor), Yellow));
    for (const square of others) assert.ok(has(await squarePixels(page, 'diagram', ...square), WordMark));
    // The answer strip shows the word, on the cursor's letter.
    assert.ok(has(await squarePixels(page, 'answer', 2, 1), Yellow));
    assert.ok(has(await squarePixels(page, 'answer', 1, 1), WordMark));
    // The author-title strip's squares carry their clue's letter.
    assert.match(await nameOf(page, 'a7'), /^clue G, column 7, empty$/);
    await done(page);
  });
});

describe('checks', () => {
  test('Check Letter and Check Word cross wrong letters, named wrong, until they change', async () => {
    const page = await fresh();
    const [first, second, third] = wordSquares(4);
    const id = (square) => `d${square.join('-')}`;
    await clickSquare(page, 'diagram', ...first);
    await page.keyboard.type(wrongFor(puzzle.solution(...first)));
    await clickSquare(page, 'diagram', ...first);
    await page.click('#check-letter');
    assert.ok(has(await squarePixels(page, 'diagram', ...first), Red));
    assert.match(await nameOf(page, id(first)), /, wrong$/);
    await page.keyboard.type(puzzle.solution(...first));
    assert.ok(!has(await squarePixels(page, 'diagram', ...first), Red));
    assert.doesNotMatch(await nameOf(page, id(first)), /wrong/);

    await clickSquare(page, 'diagram', ...second);
    await page.keyboard.type(puzzle.solution(...second));
    await clickSquare(page, 'diagram', ...third);
    await page.keyboard.type(wrongFor(puzzle.solution(...third)));
    // Typing moved the cursor on into another clue's square: back to this word.
    await clickSquare(page, 'diagram', ...second);
    await page.click('#check-word');
    assert.ok(has(await squarePixels(page, 'diagram', ...third), Red));
    assert.match(await nameOf(page, id(third)), /, wrong$/);
    for (const square of [first, second]) assert.ok(!has(await squarePixels(page, 'diagram', ...square), Red));
    // The bar's answer strip shows the word, crossed where the diagram is.
    assert.deepEqual(await Promise.all([1, 2, 3].map(async (position) => has(await squarePixels(page, 'answer', position, 1), Red))),
      [false, false, true]);
    // Check Answers keeps its messages.
    await page.click('#check-button');
    assert.equal(await acceptMessage(page), 'Puzzle has not been completed !');
    await done(page);
  });

  test('Autocheck crosses a wrong letter as it is typed, and the checked squares count in the greeting', async () => {
    const page = await fresh();
    const [last] = letterSquares.slice(-1), [col, row] = letterSquares[3];
    await loadLetters(page, [[last, ' ']]);
    await page.click('#autocheck');
    assert.equal(await page.$eval('#autocheck', (button) => button.getAttribute('aria-pressed')), 'true');
    await clickSquare(page, 'diagram', col, row);
    await page.keyboard.type(wrongFor(puzzle.solution(col, row)));
    assert.ok(has(await squarePixels(page, 'diagram', col, row), Red));
    assert.match(await nameOf(page, `d${col}-${row}`), /, wrong$/);
    await clickSquare(page, 'diagram', col, row);
    await page.keyboard.type(puzzle.solution(col, row));
    assert.ok(!has(await squarePixels(page, 'diagram', col, row), Red));
    await clickSquare(page, 'diagram', ...last);
    await page.keyboard.type(puzzle.solution(...last));
    assert.match(await acceptMessage(page),
      new RegExp(`^Well done!\\n\\nSolved in \\d+:\\d\\d, no square revealed, ${letterSquares.length} squares checked\\.$`));
    await done(page);
  });

  test('a diagram filled with a wrong letter is told once, without marking', async () => {
    const page = await fresh();
    const [last] = letterSquares.slice(-1);
    await loadLetters(page, [[last, ' ']]);
    await clickSquare(page, 'diagram', ...last);
    const right = puzzle.solution(...last), wrong = wrongFor(right);
    await page.keyboard.type(wrong);
    assert.equal(await acceptMessage(page), 'There are errors in the solution !');
    assert.ok(!has(await squarePixels(page, 'diagram', ...last), Red));
    // Still full and wrong: nothing more is said.
    await page.keyboard.type(['Q', 'J'].find((letter) => letter !== right && letter !== wrong));
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(await page.$eval('#message', (message) => message.open), false);
    await done(page);
  });
});

describe('pencil and names', () => {
  test('pencil letters are lighter, named pencil, kept across a reload with the checks, and replaced in pen', async () => {
    const page = await fresh();
    const [col, row] = letterSquares[10], right = puzzle.solution(col, row), wrong = wrongFor(right);
    await page.click('#pencil');
    await page.click('#autocheck');
    await clickSquare(page, 'diagram', col, row);
    await page.keyboard.type(wrong.toLowerCase());
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.equal(await nameOf(page, `d${col}-${row}`).then((name) => name.replace(/^.*, letter /, '')), `${wrong}, pencil, wrong`);
    for (const toggle of ['pencil', 'autocheck'])
      assert.equal(await page.$eval(`#${toggle}`, (button) => button.getAttribute('aria-pressed')), 'true', toggle);
    const pixels = await squarePixels(page, 'diagram', col, row);
    assert.ok(has(pixels, Pencil) && !has(pixels, Navy) && has(pixels, Red));
    // Letters stay as a progress file keeps them: the pencil is not among them.
    assert.equal((await storedLetters(page)).split('\r\n')[row - 1][col - 1], wrong);
    await page.click('#pencil');
    await clickSquare(page, 'diagram', col, row);
    await page.keyboard.type(right);
    assert.match(await nameOf(page, `d${col}-${row}`), new RegExp(`letter ${right}$`));
    const inPen = await squarePixels(page, 'diagram', col, row);
    assert.ok(has(inPen, Navy) && !has(inPen, Pencil) && !has(inPen, Red));
    await done(page);
  });

  test('squares Show Solution gave away are named revealed', async () => {
    const page = await fresh();
    const box = await (await page.$('#reveal-button')).boundingBox();
    await page.mouse.move(box.x + 5, box.y + 5);
    await page.mouse.down();
    await page.mouse.up();
    assert.match(await nameOf(page, `d${letterSquares[0].join('-')}`), /empty, revealed$/);
    await done(page);
  });
});
