// The browser player, driven in Debian's Chromium as a player would: the
// Windows player's scenarios, the letters kept in the browser and in files,
// a phone, a screen reader's view and the network. The game's rules are
// tested natively; these tests check that the page carries them out.
//   VORLIX_PAGE=build/native/Sample.html node --test tests/web/
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, beforeEach, afterEach, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  Desktop, Phone, acceptMessage, clickSquare, focusedIn, has, launch, nameOf, open, puzzleOf, recordOf,
  squarePixels, withRecord,
} from './browser.mjs';

const pagePath = path.resolve(process.env.VORLIX_PAGE ?? 'Sample.html');
const html = fs.readFileSync(pagePath, 'latin1');
const puzzle = puzzleOf(recordOf(html));
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlix-web-'));
const pageUrl = pathToFileURL(path.join(folder, 'Sample.html')).href;
fs.copyFileSync(pagePath, path.join(folder, 'Sample.html'));

// The page's grey for revealed letters is darker than the Windows player's, for contrast on white.
const Red = [255, 0, 0], Grey = [110, 110, 110], Yellow = [255, 255, 0];
const firstOpen = (() => {
  for (let row = 1; row <= puzzle.rows; ++row)
    for (let col = 1; col <= puzzle.cols; ++col) if (!puzzle.black(col, row)) return [col, row];
  return null;
})();
// An open square with an open square right of it.
const pairStart = (() => {
  for (let row = 1; row <= puzzle.rows; ++row)
    for (let col = 1; col < puzzle.cols; ++col)
      if (!puzzle.black(col, row) && !puzzle.black(col + 1, row)) return [col, row];
  return null;
})();

let browser, context, page;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); browser.removeProfile(); fs.rmSync(folder, { recursive: true, force: true }); });
beforeEach(async () => {
  context = await browser.createBrowserContext();
  page = await open(context, pageUrl);
});
afterEach(async () => {
  assert.deepEqual(page.errors, []);
  await context.close();
});

async function loadLetters(text) {
  const file = path.join(folder, 'letters.ANTZS');
  fs.writeFileSync(file, text, 'latin1');
  const input = await page.$('#load-file');
  await input.uploadFile(file);
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Letters loaded'));
}

describe('solving', () => {
  test('a click selects, typed letters show in the diagram, the strips and the clue list', async () => {
    const [col, row] = puzzle.squareOf(1, 1);  // word 1's first letter
    await clickSquare(page, 'diagram', col, row);
    assert.equal(await focusedIn(page), `d${col}-${row}`);
    assert.ok(has(await squarePixels(page, 'diagram', col, row), Yellow));
    await page.keyboard.type('q');
    assert.match(await nameOf(page, `d${col}-${row}`), new RegExp(`^square \\d+, clue A, row ${row}, column ${col}, letter Q$`));
    assert.match(await nameOf(page, 'a1'), /letter Q$/);
    assert.equal(await page.$eval('#clues li .blank', (blank) => blank.lastChild.textContent), 'Q');
    assert.match(await page.$eval('#announce', (a) => a.textContent), /letter Q/);
  });

  test('keys select: Right starts at the first open square, Tab the next word', async () => {
    await page.keyboard.press('ArrowRight');
    assert.equal(await focusedIn(page), `d${firstOpen[0]}-${firstOpen[1]}`);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focusedIn(page), 'w1');
    assert.equal(await page.$eval('#clues li.selected', (li) => [...li.parentElement.children].indexOf(li)), 1);
    // Letters typed into the word's answer strip are the diagram's squares.
    await page.keyboard.type('ab');
    for (const [position, letter] of [[1, 'A'], [2, 'B']]) {
      const [col, row] = puzzle.squareOf(position, 2);
      assert.match(await nameOf(page, `d${col}-${row}`), new RegExp(`letter ${letter}$`));
    }
    assert.equal(await focusedIn(page), 'w3');
  });

  test('Fill Letter, Fill Word, undo and redo', async () => {
    await clickSquare(page, 'diagram', ...pairStart);
    await page.click('#letter-button');
    const [col, row] = pairStart;
    // A square a hint filled is named so, not as a typed one.
    assert.match(await nameOf(page, `d${col}-${row}`), new RegExp(`letter ${puzzle.solution(col, row)}, revealed$`));
    // Fill Word fills the word of the square the cursor moved on to.
    await page.click('#word-button');
    const next = `d${col + 1}-${row}`;
    assert.match(await nameOf(page, next), new RegExp(`letter ${puzzle.solution(col + 1, row)}, revealed$`));
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    assert.match(await nameOf(page, next), /empty, revealed$/);
    assert.match(await nameOf(page, `d${col}-${row}`), /letter/);
    await page.keyboard.down('Control');
    await page.keyboard.press('y');
    await page.keyboard.up('Control');
    assert.match(await nameOf(page, next), /letter/);
    // The same from the tool bar, as on a phone.
    await page.click('#undo-button');
    assert.match(await nameOf(page, next), /empty, revealed$/);
    await page.click('#redo-button');
    assert.match(await nameOf(page, next), /letter/);
  });

  test('Show Solution shows grey letters while held, and Help opens and closes', async () => {
    const button = await page.$('#reveal-button');
    const box = await button.boundingBox();
    await page.mouse.move(box.x + 5, box.y + 5);
    await page.mouse.down();
    assert.ok(has(await squarePixels(page, 'diagram', ...firstOpen), Grey));
    await page.mouse.up();
    assert.ok(!has(await squarePixels(page, 'diagram', ...firstOpen), Grey));
    await page.click('#help-button');
    assert.ok(await page.$eval('#help', (help) => help.open && help.textContent.includes('LEFT CLICK on diagram')));
    // The page's own keys and gestures stand beside the Windows player's.
    assert.ok(await page.$eval('#help', (help) => ['F2 or the TIMER', 'LONG PRESS', 'TOOLS'].every((text) => help.textContent.includes(text))));
    await page.keyboard.press('F1');
    assert.ok(await page.$eval('#help', (help) => !help.open));
  });
});

describe('Check Answers', () => {
  test('an unfinished diagram is only reported', async () => {
    await page.click('#check-button');
    assert.equal(await acceptMessage(page), 'Puzzle has not been completed !');
  });

  test('wrong letters are reported, then crossed out; a solved diagram flashes and clears', async () => {
    const [col, row] = firstOpen;
    const wrong = puzzle.solution(col, row) === 'Z' ? 'Y' : 'Z';
    const text = puzzle.solved();
    const at = (row - 1) * (puzzle.cols + 2) + (col - 1);
    await loadLetters(text.slice(0, at) + wrong + text.slice(at + 1));
    await page.click('#check-button');
    assert.equal(await acceptMessage(page), 'There are errors in the solution !');
    await page.waitForFunction(() => true);
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.ok(has(await squarePixels(page, 'diagram', col, row), Red));
    assert.ok(!has(await squarePixels(page, 'diagram', col + 1, row), Red));

    await clickSquare(page, 'diagram', col, row);
    await page.keyboard.type(puzzle.solution(col, row));
    await page.click('#check-button');
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.ok(!(await page.$eval('#message', (m) => m.open)));
    await page.waitForFunction(() => !document.querySelector('#clues li.selected') &&
      document.getElementById('keys').parentElement.id === 'player', { timeout: 5000 });
    assert.match(await acceptMessage(page), /^Solved in \d+:\d\d, no square revealed\.$/);
  });
});

describe('letters kept', () => {
  test('a reload keeps the letters, and unreadable stored letters are kept aside', async () => {
    await clickSquare(page, 'diagram', ...firstOpen);
    await page.keyboard.type('k');
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    const [col, row] = firstOpen;
    assert.match(await nameOf(page, `d${col}-${row}`), /letter K$/);
    // The letters follow the puzzle, not the file's name.
    fs.copyFileSync(path.join(folder, 'Sample.html'), path.join(folder, 'Renamed.html'));
    const other = recordOf(html);
    other[9008 + 1] ^= 1;  // a letter of the first clue
    fs.writeFileSync(path.join(folder, 'Other.html'), withRecord(html, other), 'latin1');
    for (const [name, letter] of [['Renamed.html', /letter K$/], ['Other.html', /empty$/]]) {
      const copy = await open(context, pathToFileURL(path.join(folder, name)).href);
      assert.match(await nameOf(copy, `d${col}-${row}`), letter, name);
      await copy.close();
    }

    const key = await page.evaluate(() => Object.keys(localStorage)
      .find((k) => k.startsWith('vorlix-letters-') && localStorage.getItem(k).includes('K')));
    // Written while no page of the puzzle is open: an open page writes its
    // letters back when it is hidden.
    await page.close();
    fs.writeFileSync(path.join(folder, 'blank.html'), '<!DOCTYPE html><title>blank</title>');
    const blank = await context.newPage();
    await blank.goto(pathToFileURL(path.join(folder, 'blank.html')).href);
    await blank.evaluate((k) => localStorage.setItem(k, 'not letters'), key);
    await blank.close();
    page = await open(context, pageUrl);
    assert.match(await nameOf(page, `d${col}-${row}`), /empty$/);
    assert.equal(await page.evaluate((k) => localStorage.getItem(`${k}.unread`), key), 'not letters');
    assert.match(await page.$eval('#status', (s) => s.textContent), /could not be read/);
    const stored = await page.evaluate((k) => localStorage.getItem(k), key);
    assert.equal(JSON.parse(stored).letters.split('\r\n').length, puzzle.rows + 1);
  });

  test('letters saved to a progress file load into a fresh browser', async () => {
    const downloads = fs.mkdtempSync(path.join(folder, 'downloads-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
    await clickSquare(page, 'diagram', ...firstOpen);
    await page.keyboard.type('w');
    await page.click('#save-button');
    const file = path.join(downloads, 'SAMPLE.ANTZS');
    for (let i = 0; i < 50 && !fs.existsSync(file); ++i) await new Promise((resolve) => setTimeout(resolve, 100));
    const saved = fs.readFileSync(file, 'latin1');
    const lines = saved.split('\r\n');
    assert.equal(lines.length, puzzle.rows + 1);
    assert.equal(lines[firstOpen[1] - 1][firstOpen[0] - 1], 'W');

    const other = await browser.createBrowserContext();
    const fresh = await open(other, pageUrl);
    await (await fresh.$('#load-file')).uploadFile(file);
    await fresh.waitForFunction(() => document.getElementById('status').textContent.startsWith('Letters loaded'));
    assert.match(await nameOf(fresh, `d${firstOpen[0]}-${firstOpen[1]}`), /letter W$/);
    await other.close();
  });
});

describe('the page', () => {
  test('on a phone: stacked, no sideways scrolling, sharp, and a tap takes the keyboard', async () => {
    const phone = await open(context, pageUrl, Phone);
    const layout = await phone.evaluate(() => ({
      scroll: document.documentElement.scrollWidth, width: document.documentElement.clientWidth,
      tops: ['diagram', 'author', 'clues'].map((id) => document.getElementById(id).getBoundingClientRect().top),
      canvas: [document.querySelector('#diagram canvas').width, document.querySelector('#diagram canvas').getBoundingClientRect().width],
    }));
    assert.ok(layout.scroll <= layout.width, JSON.stringify(layout));
    assert.deepEqual([...layout.tops].sort((a, b) => a - b), layout.tops);
    assert.equal(layout.canvas[0], Math.round(layout.canvas[1] * 3));
    await clickSquare(phone, 'diagram', ...firstOpen, { tap: true });
    assert.equal(await focusedIn(phone), `d${firstOpen[0]}-${firstOpen[1]}`);
    assert.equal(await phone.evaluate(() => document.activeElement.tagName), 'INPUT');
    // A phone's keyboard sends text, not keys.
    await phone.keyboard.sendCharacter('m');
    assert.match(await nameOf(phone, `d${firstOpen[0]}-${firstOpen[1]}`), /letter M$/);
    assert.deepEqual(phone.errors, []);
  });

  test('plays the same from a static web host', async () => {
    const server = http.createServer((request, response) => {
      response.writeHead(200, { 'Content-Type': 'text/html' });
      response.end(fs.readFileSync(path.join(folder, 'Sample.html')));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
      const hosted = await open(context, `http://127.0.0.1:${server.address().port}/puzzles/Sample.html`);
      await clickSquare(hosted, 'diagram', ...firstOpen);
      await hosted.keyboard.type('h');
      await hosted.reload();
      await hosted.waitForSelector('html[data-ready]');
      assert.match(await nameOf(hosted, `d${firstOpen[0]}-${firstOpen[1]}`), /letter H$/);
      assert.deepEqual(hosted.errors, []);
    } finally {
      server.close();
    }
  });

  test('prints on one page, without the tools', async () => {
    const pdf = Buffer.from(await page.pdf({ format: 'A4' })).toString('latin1');
    assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1);
    await page.emulateMediaType('print');
    assert.equal(await page.$eval('#tools', (tools) => getComputedStyle(tools).display), 'none');
  });

  test('screen readers find named grids, squares over their squares, a list and the tools', async () => {
    await clickSquare(page, 'diagram', ...firstOpen);
    const cdp = await page.createCDPSession();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const named = (role, name) => nodes.find((n) => n.role?.value === role && n.name?.value === name);
    for (const grid of ['Diagram', 'Author and title', 'Answer']) assert.ok(named('grid', grid), grid);
    for (const tool of ['Help', 'Check Answers', 'Fill Letter', 'Fill Word', 'Show Solution'])
      assert.ok(named('button', tool), tool);
    assert.ok(named('listbox', 'Clues'));
    assert.ok(nodes.filter((n) => n.role?.value === 'option').length >= 1);
    const [col, row] = firstOpen;
    const cell = nodes.find((n) => n.role?.value === 'gridcell' && n.name?.value.endsWith(`row ${row}, column ${col}, empty`));
    assert.ok(cell);
    const focused = nodes.find((n) => n.role?.value === 'textbox' && n.properties?.some((p) => p.name === 'focused' && p.value.value));
    assert.equal(focused.name.value, cell.name.value);
    const { model } = await cdp.send('DOM.getBoxModel', { backendNodeId: cell.backendDOMNodeId });
    const grid = await page.$eval('#diagram', (g) => [g.getBoundingClientRect().left, g.getBoundingClientRect().top,
      parseInt(getComputedStyle(g).getPropertyValue('--cell'), 10)]);
    assert.deepEqual([model.content[0], model.content[1]], [grid[0] + (col - 1) * grid[2], grid[1] + (row - 1) * grid[2]]);
    assert.ok(named('gridcell', 'row 1, column 2, black square') || nodes.some((n) => /black square$/.test(n.name?.value ?? '')));
  });

  test('makes no network request, and a damaged record shows only the validator\'s message', async () => {
    const requests = [];
    const other = await browser.createBrowserContext();
    const watched = await other.newPage();
    const refused = [];
    watched.on('request', (request) => requests.push(request.url()));
    watched.on('console', (message) => /Content Security Policy/.test(message.text()) && refused.push(message.text()));
    await watched.setViewport(Desktop);
    await watched.goto(pageUrl);
    await watched.waitForSelector('html[data-ready]');
    await clickSquare(watched, 'diagram', ...firstOpen);
    await watched.keyboard.type('a');
    await watched.click('#check-button');
    await acceptMessage(watched);
    assert.deepEqual(requests, [pageUrl]);
    assert.deepEqual(refused, []);

    const record = recordOf(html);
    record.writeInt16LE(40, 0);
    fs.writeFileSync(path.join(folder, 'Damaged.html'), withRecord(html, record), 'latin1');
    const damaged = await open(other, pathToFileURL(path.join(folder, 'Damaged.html')).href);
    const body = await damaged.evaluate(() => document.body.innerText.trim());
    assert.match(body, /^The puzzle in "Damaged.html" is damaged: /);
    assert.equal(await damaged.evaluate(() => document.body.children.length), 1);
    await other.close();
  });
});
