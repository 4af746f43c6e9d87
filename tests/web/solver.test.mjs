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
    // The number is drawn in the square's top left corner, over the painter's square:
    // dark grey pixels inside its lines.
    const marks = await page.$eval('#diagram canvas', (canvas, at) => {
      const ratio = canvas.width / canvas.getBoundingClientRect().width, cell = at[2];
      const data = canvas.getContext('2d').getImageData(((at[0] - 1) * cell + 2) * ratio, ((at[1] - 1) * cell + 2) * ratio,
        cell * ratio / 2, cell * ratio / 3).data;
      let count = 0;
      for (let i = 0; i < data.length; i += 4)
        if (data[i] < 128 && Math.max(data[i], data[i + 1], data[i + 2]) - Math.min(data[i], data[i + 1], data[i + 2]) < 24) ++count;
      return count;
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
    title: 'Ransom <Where>', byline: 'A. Maker', author: 'A. Author, A Book', copyright: '\u00a9 2024 Someone', notes: 'Solve it.',
    completion: 'Well done!',
    clues: Array.from({ length: words }, (_, i) => `Whole clue ${i + 1}, `.repeat(i === 0 ? 12 : 1).trim()),
  };

  test('the puzzle\'s details show at the top, in the clues and in the bar', async () => {
    const page = await fresh(pageFile('Details.html', withDetails(html, details)));
    const heading = await page.$$eval('#heading > *', (parts) => parts.map((part) => (part.hidden ? null : part.textContent)));
    assert.deepEqual(heading, [details.title, 'by A. Maker', details.author, details.copyright, details.notes]);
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

describe('timer', () => {
  const shown = (page) => page.$eval('#timer-time', (time) => time.textContent);
  const seconds = (text) => text.split(':').reduce((total, part) => total * 60 + Number(part), 0);
  const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  // Headless tabs stay visible: the page is told it was hidden as a browser tells it.
  const setHidden = (page, hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  test('runs while seen, stops while hidden and paused, and survives a reload', async () => {
    const page = await fresh();
    await wait(1100);
    assert.equal(await shown(page), '0:01');
    await setHidden(page, true);
    const stored = await page.evaluate(() => JSON.parse(Object.entries(localStorage).find(([k]) => k.startsWith('vorlix-letters-'))[1]));
    assert.ok(stored.spentMs >= 1000, JSON.stringify(stored));
    await wait(1100);
    assert.equal(await shown(page), '0:01');
    await setHidden(page, false);
    await page.keyboard.press('F2');
    assert.equal(await shown(page), 'Paused');
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.equal(await shown(page), 'Paused');
    await page.click('#timer-button');
    assert.ok(seconds(await shown(page)) >= 1);
    await done(page);
  });

  test('the completion message names the time and the squares revealed', async () => {
    const page = await fresh(pageFile('Complete.html', withDetails(html, { completion: 'Well done!' })));
    const [col, row] = sample.puzzle.squareOf(1, 1);
    await clickSquare(page, 'diagram', col, row);
    await page.click('#letter-button');
    const text = sample.puzzle.solved();
    const at = (row - 1) * (sample.puzzle.cols + 2) + (col - 1);
    fs.writeFileSync(path.join(folder, 'nearly.ANTZS'), `${text.slice(0, at)} ${text.slice(at + 1)}`, 'latin1');
    await (await page.$('#load-file')).uploadFile(path.join(folder, 'nearly.ANTZS'));
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Letters loaded'));
    await clickSquare(page, 'diagram', col, row);
    await page.click('#letter-button');
    await page.click('#check-button');
    assert.match(await acceptMessage(page), /^Well done!\n\nSolved in 0:0\d, 1 square revealed\.$/);
    assert.match(await page.$eval('#timer-button', (button) => button.textContent), /^Timer \d+:\d\d$/);
    await done(page);
  });
});

describe('on a phone', () => {
  const sizes = [
    ['390 x 844', Phone], ['360 x 740', { ...Phone, width: 360, height: 740 }],
    ['844 x 390', { ...Phone, width: 844, height: 390 }],
  ];
  for (const [name, viewport] of sizes) {
    test(`${name}: the bars stay in view, the squares can be hit, a tapped clue stays put`, async () => {
      const page = await fresh(sampleUrl, viewport);
      const inView = () => page.evaluate(() => {
        const view = window.visualViewport, box = (id) => document.getElementById(id).getBoundingClientRect();
        const within = (rect) => rect.top >= view.offsetTop - 0.5 && rect.bottom <= view.offsetTop + view.height + 0.5;
        return { bar: within(box('bar')), tools: within(box('tools')), sideways: document.documentElement.scrollWidth > view.width + 0.5,
          cell: parseInt(getComputedStyle(document.getElementById('diagram')).getPropertyValue('--cell'), 10) };
      });
      const top = await inView();
      assert.deepEqual(top, { bar: true, tools: true, sideways: false, cell: top.cell });
      assert.ok(top.cell >= 24, `${top.cell} px squares`);
      await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
      assert.deepEqual(await inView(), top);

      await page.evaluate(() => document.querySelector('#clues li:nth-child(3)').scrollIntoView({ block: 'center' }));
      const before = await page.evaluate(() => [window.scrollY, document.querySelector('#clues li:nth-child(3)').getBoundingClientRect().top]);
      const clue = await (await page.$('#clues li:nth-child(3)')).boundingBox();
      await page.touchscreen.tap(clue.x + 20, clue.y + clue.height / 2);
      assert.equal(await page.$eval('#clues li:nth-child(3)', (li) => li.classList.contains('selected')), true);
      assert.deepEqual(await page.evaluate(() => [window.scrollY, document.querySelector('#clues li:nth-child(3)').getBoundingClientRect().top]), before);
      assert.match(await page.$eval('#selected-clue', (bar) => bar.textContent), /^C/);

      await page.tap('#menu-button');
      const tools = await page.$$eval('#tool-list button', (buttons) => buttons.map((button) => {
        const rect = button.getBoundingClientRect();
        return rect.top >= 0 && rect.bottom <= window.visualViewport.height && rect.left >= 0 && rect.right <= window.visualViewport.width;
      }));
      assert.ok(tools.length >= 5 && tools.every(Boolean), JSON.stringify(tools));
      await page.tap('#letter-button');
      assert.equal(await page.$eval('#tools', (bar) => bar.classList.contains('menu-open')), false);
      await page.tap('#menu-button');
      await page.tap('#heading');
      assert.equal(await page.$eval('#tools', (bar) => bar.classList.contains('menu-open')), false);
      await done(page);
    });
  }
});

describe('paper', () => {
  const Ransom = makeRecord({ cols: 17, rows: 12, words: 22 });
  // Nine clues over 80 characters, up to 328, as the published puzzle has.
  const ransomClues = Array.from({ length: 22 }, (_, i) => (i < 9
    ? `A long clue number ${i + 1} that runs on, as puzzles with quotations for clues do; `.repeat(4).slice(0, 120 + i * 26)
    : `Short clue ${i + 1}, of a few words`));
  const Largest = makeRecord({ cols: 31, rows: 21, words: 30, clue: (word) => `Clue ${word} `.padEnd(80, 'x') });

  async function printed(url, format, options = {}) {
    const page = await fresh(url);
    // A word selected and a letter typed: on paper neither shows in colour.
    await page.keyboard.press('Tab');
    await page.keyboard.type('Q');
    if (options.solution) {
      // The browser's own print dialog is left out; the PDF is the paper.
      await page.evaluate(() => { window.print = () => {}; });
      await page.click('#print-solution-button');
    }
    const file = path.join(folder, `printed-${format}.pdf`);
    fs.writeFileSync(file, await page.pdf({ format }));
    await page.emulateMediaType('print');
    const clueSize = await page.$eval('#clues .clue-text', (text) => parseFloat(getComputedStyle(text).fontSize));
    await done(page);
    const pages = Number(execFileSync('pdfinfo', [file]).toString().match(/Pages:\s+(\d+)/)[1]);
    return { file, pages, clueSize, text: execFileSync('pdftotext', ['-layout', file, '-']).toString() };
  }

  // No dark pixel within 5 mm of an edge: at 72 dots an inch, 14 dots.
  function marginsClear(file) {
    const gray = execFileSync('pdftoppm', ['-r', '72', '-gray', file]);
    let at = 0;
    const field = () => { while (/\s/.test(String.fromCharCode(gray[at]))) ++at; let s = ''; while (!/\s/.test(String.fromCharCode(gray[at]))) s += String.fromCharCode(gray[at++]); return s; };
    const pages = [];
    while (at < gray.length - 1) {
      assert.equal(field(), 'P5');
      const width = Number(field()), height = Number(field());
      field();
      ++at;
      const edge = 14;
      let dark = 0;
      for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x)
          if ((x < edge || y < edge || x >= width - edge || y >= height - edge) && gray[at + y * width + x] < 128) ++dark;
      pages.push(dark);
      at += width * height;
    }
    return pages;
  }

  // Pixels whose red, green and blue differ: anything but black, grey and white.
  function colouredPixels(file) {
    const image = execFileSync('pdftoppm', ['-r', '36', file]);
    let count = 0, at = image.indexOf('255\n') + 4;
    for (; at + 2 < image.length; at += 3)
      if (Math.max(image[at], image[at + 1], image[at + 2]) - Math.min(image[at], image[at + 1], image[at + 2]) > 40) ++count;
    return count;
  }

  for (const format of ['A4', 'Letter']) {
    test(`${format}: the sample and a puzzle of Ransom Where's shape take one page, the largest two`, async () => {
      const sampleCopy = await printed(sampleUrl, format);
      assert.equal(sampleCopy.pages, 1);
      assert.ok(sampleCopy.clueSize >= 8 * 96 / 72, `${sampleCopy.clueSize} px`);
      assert.match(sampleCopy.text, /Sample/);
      assert.match(sampleCopy.text, /Thoreau, Walden/);
      assert.match(sampleCopy.text, /\bA +Understood/);
      for (const number of sample.wordNumbers(1)) assert.match(sampleCopy.text, new RegExp(`\\b${number}\\b`));
      assert.deepEqual(marginsClear(sampleCopy.file), [0]);
      assert.equal(colouredPixels(sampleCopy.file), 0);

      const ransom = await printed(pageFile('Ransom.html', withDetails(withRecord(html, Ransom),
        { title: 'Ransom Where', author: 'Someone, Something', clues: ransomClues })), format);
      assert.equal(ransom.pages, 1, 'Ransom Where');
      assert.match(ransom.text, /Ransom Where/);
      assert.deepEqual(marginsClear(ransom.file), [0]);

      const largest = await printed(pageFile('Largest.html', withRecord(html, Largest)), format);
      assert.ok(largest.pages <= 2, `${largest.pages} pages`);
      assert.match(largest.text, /\bDD +Clue 30/);
      assert.ok(marginsClear(largest.file).every((dark) => dark === 0));
    });
  }

  test('the solution prints on a page of its own', async () => {
    const copy = await printed(sampleUrl, 'A4', { solution: true });
    assert.equal(copy.pages, 2);
    const solutionPage = copy.text.split('\f')[1];
    assert.match(solutionPage, /Sample: solution/);
    const answer = [];
    for (let position = 1; sample.puzzle.squareOf(position, 1); ++position) answer.push(sample.puzzle.solution(...sample.puzzle.squareOf(position, 1)));
    assert.match(solutionPage, new RegExp(`\\bA +${answer.join('')}\\b`));
  });
});

// WCAG's contrast ratio of two colours given as "rgb(r, g, b)".
function contrast(first, second) {
  const luminance = (css) => {
    const [r, g, b] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

async function pageIn(features) {
  context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  // Straight to the protocol: puppeteer does not know every media feature.
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', { features });
  await page.setViewport(Desktop);
  await page.goto(sampleUrl);
  await page.waitForSelector('html[data-ready]');
  return page;
}

describe('dark mode', () => {
  // Text 4.5:1 and lines 3:1 on what they are drawn on, in both schemes.
  for (const scheme of ['light', 'dark']) {
    test(`${scheme}: every text and line keeps its contrast`, async () => {
      const page = await pageIn([{ name: 'prefers-color-scheme', value: scheme }]);
      const colours = await page.evaluate(() => {
        const probe = document.createElement('i');
        document.body.append(probe);
        const read = (name) => { probe.style.color = `var(--${name})`; return getComputedStyle(probe).color; };
        const names = ['paint-face', 'paint-line', 'paint-letter', 'paint-highlight', 'paint-reveal', 'paint-cross', 'paint-mark',
          'paint-word', 'paint-pencil',
          'page', 'text', 'list', 'rule', 'selected', 'selected-text', 'heading'];
        return Object.fromEntries(names.map((name) => [name, read(name)]));
      });
      const pairs = [
        ['paint-letter', 'paint-face', 4.5], ['paint-letter', 'paint-highlight', 4.5], ['paint-mark', 'paint-face', 4.5],
        ['paint-mark', 'paint-highlight', 4.5], ['paint-reveal', 'paint-face', 4.5], ['text', 'page', 4.5], ['text', 'list', 4.5],
        ['paint-letter', 'paint-word', 4.5], ['paint-mark', 'paint-word', 4.5], ['paint-pencil', 'paint-face', 4.5],
        ['paint-pencil', 'paint-word', 4.5], ['paint-cross', 'paint-word', 3],
        ['selected-text', 'selected', 4.5], ['paint-line', 'paint-face', 3], ['paint-cross', 'paint-face', 3], ['rule', 'page', 3],
      ];
      for (const [fore, back, least] of pairs)
        assert.ok(contrast(colours[fore], colours[back]) >= least, `${fore} on ${back}: ${contrast(colours[fore], colours[back]).toFixed(2)}`);
      await done(page);
    });
  }

  test('forced colours draw the diagram in the system\'s colours', async () => {
    const page = await pageIn([{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }]);
    assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches));
    const [col, row] = sample.puzzle.squareOf(1, 1);
    const cell = await page.$eval('#diagram', (g) => parseInt(getComputedStyle(g).getPropertyValue('--cell'), 10));
    const face = (await pixels(page, 'diagram', (col - 1) * cell + cell / 2, (row - 1) * cell + 3, 1, 1))[0];
    const canvas = await page.evaluate(() => {
      const probe = document.createElement('i');
      probe.style.color = 'Canvas';
      document.body.append(probe);
      return getComputedStyle(probe).color.match(/\d+/g).slice(0, 3).map(Number);
    });
    assert.deepEqual(face, canvas);
    await done(page);
  });

  test('darkens the page and the diagram, and prints black on white', async () => {
    const page = await pageIn([{ name: 'prefers-color-scheme', value: 'dark' }]);
    const luminance = ([r, g, b]) => (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
    const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor.match(/\d+/g).map(Number));
    assert.ok(luminance(background) < 0.2, String(background));
    const [col, row] = sample.puzzle.squareOf(1, 1);
    const cell = await page.$eval('#diagram', (g) => parseInt(getComputedStyle(g).getPropertyValue('--cell'), 10));
    const face = await pixels(page, 'diagram', (col - 1) * cell + cell / 2, (row - 1) * cell + 3, 1, 1);
    assert.ok(luminance(face[0]) < 0.2, String(face[0]));
    const file = path.join(folder, 'dark.pdf');
    fs.writeFileSync(file, await page.pdf({ format: 'A4' }));
    const gray = execFileSync('pdftoppm', ['-r', '20', '-gray', file]);
    const dark = gray.subarray(gray.length - 100000).filter((value) => value < 128).length;
    assert.ok(dark < 100000 / 4, `${dark} dark pixels`);
    await done(page);
  });
});
