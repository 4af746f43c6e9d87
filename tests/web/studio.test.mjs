// Vorlix Studio, driven in Debian's Chromium as an author would: open another
// tool's acrostic, write a puzzle from nothing, find its answers, make its
// page and its Windows program, and never lose the draft. The maker's rules
// are tested natively; these tests check that the studio carries them out.
//   VORLIX_MAKE=build/native/maker/vorlix-make node --test tests/web/studio.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launch, open } from './browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const maker = path.resolve(process.env.VORLIX_MAKE ?? path.join(root, 'build/native/maker/vorlix-make'));
const fixtures = path.join(root, 'tests/native/acrostics');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlix-studio-'));
const downloads = path.join(folder, 'downloads');
fs.mkdirSync(downloads);

// Any Windows program as long as a player stands for one: "MZ", the PE
// header of an executable image with no sections, and filler.
const playerPath = path.join(folder, 'player.exe');
const player = Buffer.alloc(700000, 7);
player.fill(0, 0, 0x40 + 24);
player.write('MZ', 0, 'latin1');
player.writeUInt32LE(0x40, 0x3c);
player.write('PE\0\0', 0x40, 'latin1');
player.writeUInt16LE(0x0002, 0x40 + 22);
fs.writeFileSync(playerPath, player);
const make = (...args) => execFileSync(maker, args, { encoding: 'latin1' });
make('studio', path.join(folder, 'studio.html'), '--player', playerPath);
make('studio', path.join(folder, 'bare.html'));
const studioUrl = pathToFileURL(path.join(folder, 'studio.html')).href;

const Quotation = 'Four score and seven years ago our fathers brought forth on this continent, a new\n' +
  'nation, conceived in Liberty, and dedicated to the proposition that all men are\n' +
  'created equal. Now we are engaged in a great civil war, testing whether that\n' +
  'nation, or any nation so conceived and so dedicated, can long endure.';

let browser, context, page;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); browser.removeProfile(); fs.rmSync(folder, { recursive: true, force: true }); });
beforeEach(async () => {
  context = await browser.createBrowserContext();
  page = await open(context, studioUrl);
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
});
afterEach(async () => {
  assert.deepEqual(page.errors, []);
  await context.close();
});

const valueOf = (selector) => page.$eval(selector, (field) => field.value);
const textOf = (selector) => page.$eval(selector, (element) => element.textContent);
const answers = () => page.$$eval('#answers input.answer', (fields) => fields.map((field) => field.value));

// The element an accessible name leads to, as a screen reader finds it.
async function named(name, role) {
  const found = await page.$$(`::-p-aria([name="${name}"][role="${role}"])`);
  assert.equal(found.length, 1, `one ${role} named "${name}"`);
  return found[0];
}

async function openFile(file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), (await named('Open', 'button')).click()]);
  await chooser.accept([file]);
}

// The file a button downloads, once it is whole.
async function downloaded(buttonName, fileName) {
  const file = path.join(downloads, fileName);
  fs.rmSync(file, { force: true });
  await (await named(buttonName, 'button')).click();
  for (let waited = 0; !fs.existsSync(file); waited += 50) {
    if (waited > 10000) assert.fail(`${fileName} not downloaded: ${await textOf('#status')}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return file;
}

async function findAnswers() {
  await (await named('Find answers', 'button')).click();
  await page.waitForFunction(() => !document.getElementById('find-button').disabled, { timeout: 30000 });
  return textOf('#find-status');
}

// Every field the selector finds holds the text, as if pasted there.
const paste = (selector, text) => page.$$eval(selector, (fields, pasted) => {
  for (const field of fields) {
    field.value = pasted;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }
}, text);

async function writePuzzle() {
  await (await named('Title', 'textbox')).type('Gettysburg');
  await (await named('Author and title', 'textbox')).type('Lincoln Gettysburg Address');
  await paste('#quotation', Quotation);
}

describe('opening', () => {
  test('an APZ file shows its quotation and answers; a faulty file is named and loses nothing', async () => {
    await openFile(path.join(fixtures, 'ed.apz'));
    await page.waitForFunction(() => document.getElementById('author').value !== '');
    assert.match(await valueOf('#quotation'), /ED'S DEAD-END/);
    assert.deepEqual(await answers(), ['EDS', 'DEADEND']);
    assert.match(await textOf('#count-summary'), /ready to make/);

    const faulty = path.join(folder, 'faulty.txt');
    fs.writeFileSync(faulty, 'Columns: 40\nAuthor: Ed\nQuotation: Ed\n');
    await openFile(faulty);
    await page.waitForFunction(() => document.getElementById('status').classList.contains('error'));
    assert.equal(await textOf('#status'), "faulty.txt:1: Columns must be a number from 1 to 31, not '40'");
    assert.deepEqual(await answers(), ['EDS', 'DEADEND']);
    // Every other tool's format the maker reads, through the browser's XML parser too.
    for (const [file, answer] of [['ed.jpz', 'EDS'], ['ed-kotwords.jpz', 'EDS'], ['ed.ipuz', 'EDS'],
      ['ed.json', 'EDS'], ['ed-zipped.jpz', null]]) {
      await page.$eval('#status', (status) => { status.textContent = ''; });
      await openFile(path.join(fixtures, file));
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      if (answer) assert.equal((await answers())[0], answer, file);
      else assert.match(await textOf('#status'), /^ed-zipped\.jpz: the file is zip-compressed.*unzip it first/);
    }
  });

  test('a puzzle text dropped on the page opens, clues still missing and all', async () => {
    await page.evaluate(() => {
      const transfer = new DataTransfer();
      transfer.items.add(new File(['Author: Ed\nQuotation: Ed\'s dead-end\nWords:\n  EDS =\n  DEADEND = b\n'], 'ed.txt'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    });
    await page.waitForFunction(() => document.getElementById('author').value === 'Ed');
    assert.deepEqual(await answers(), ['EDS', 'DEADEND']);
    assert.equal(await valueOf('#title'), 'ed');
    assert.match(await textOf('#problems'), /the word EDS has no clue/);
  });
});

describe('writing', () => {
  test('counts and marks follow every keystroke, nothing refused', async () => {
    await (await named('Author and title', 'textbox')).type('Ed');
    await (await named('Quotation', 'textbox')).type("Ed's dead-end");
    assert.match(await textOf('#count-summary'), /^10 letters in the quotation, 0 used.*needing answers: E D/);
    assert.equal(await valueOf('#columns'), '');
    assert.match(await page.$eval('#columns', (field) => field.placeholder), /automatic \(17\)/);
    const [first, second] = await page.$$('#answers input.answer');
    await first.type('XEDS');
    assert.match(await textOf('#row-marks-0'), /should begin with E/);
    assert.equal(await page.$eval('#answers tbody tr', (row) => row.classList.contains('wrong')), true);
    await first.click({ clickCount: 3 });
    await first.type('EDS');
    await second.type('DEADENDS');
    assert.match(await textOf('#count-summary'), /1 overdrawn/);
    assert.equal(await page.$eval('#counts tbody tr:last-child td.over', (cell) => cell.textContent), '1');
    // Undo takes back the last edit, wherever it was; redo brings it again.
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    assert.deepEqual(await answers(), ['EDS', '']);
    await (await named('Redo', 'button')).click();
    assert.deepEqual(await answers(), ['EDS', 'DEADENDS']);
    await (await named('Columns', 'spinbutton')).type('5');
    assert.equal(await page.$$eval('#diagram span', (squares) => squares.length), 15);
  });

  test('the draft comes back on reload and stays in the list beside a new one', async () => {
    await (await named('Title', 'textbox')).type('Kept');
    await (await named('Quotation', 'textbox')).type('Nothing lost');
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.equal(await valueOf('#title'), 'Kept');
    assert.equal(await valueOf('#quotation'), 'Nothing lost');
    await (await named('New puzzle', 'button')).click();
    assert.equal(await valueOf('#quotation'), '');
    await (await named('Edit draft Kept', 'button')).click();
    assert.equal(await valueOf('#quotation'), 'Nothing lost');
  });
});

describe('finding answers and making the puzzle', () => {
  test('the Gettysburg Address filled, clued, made into a page and a Windows program', async () => {
    await writePuzzle();
    assert.match(await findAnswers(), /^Answers found/);
    const found = await answers();
    assert.equal(found.length, 24);
    assert.ok(found.every((answer, index) => answer[0] === 'LINCOLNGETTYSBURGADDRESS'[index]));
    for (const clue of await page.$$('#answers input.clue')) await clue.type('A clue');
    assert.match(await textOf('#count-summary'), /ready to make/);

    await (await named('Copyright', 'textbox')).type('Public domain');
    const pageFile = await downloaded('Make web page', 'Gettysburg.html');
    assert.match(make('dump', pageFile), /^Title: Gettysburg$[^]*^Copyright: Public domain$/m);
    make('extract', pageFile, path.join(folder, 'page.rec'));
    assert.equal(make('validate', path.join(folder, 'page.rec')), 'OK\n');
    const played = await context.newPage();
    await played.goto(pathToFileURL(pageFile).href);
    await played.waitForSelector('html[data-ready]');
    await played.close();

    const programFile = await downloaded('Make Windows program', 'Gettysburg.exe');
    assert.equal(make('validate', programFile), 'OK\n');
    const textFile = await downloaded('Save puzzle text', 'Gettysburg.txt');
    make('bind', playerPath, textFile, path.join(folder, 'bound.exe'));
    assert.ok(fs.readFileSync(programFile).equals(fs.readFileSync(path.join(folder, 'bound.exe'))),
      'the program is the one vorlix-make bind makes');

    await (await named('Play', 'button')).click();
    const frame = await (await page.waitForSelector('#play-frame')).contentFrame();
    await frame.waitForSelector('html[data-ready]');
    // Played here too, a clicked clue takes the keys into its word.
    await (await frame.$('#clues li')).click();
    assert.equal(await frame.evaluate(() => document.activeElement.parentElement.id), 'w1');
    await page.keyboard.type('a');
    assert.match(await frame.$eval('#w1', (cell) => cell.getAttribute('aria-label')), /, letter A$/);
  });

  test('a search of an impossible quotation cancelled: nothing arrives after, the rows stay, the next one runs', async () => {
    await (await named('Author and title', 'textbox')).type('Zed');
    await (await named('Quotation', 'textbox')).type('Ed is dead');
    await (await page.$$('#answers input.answer'))[1].type('EDS');
    // Both clicks in one task, so the cancel always comes before the search's
    // answer, however soon the worker refuses.
    await page.waitForSelector('html[data-search-ready]');
    await page.evaluate(() => {
      document.getElementById('find-button').click();
      document.getElementById('cancel-button').click();
    });
    assert.equal(await textOf('#find-status'), 'Search cancelled.');
    assert.equal(await page.$eval('#find-button', (button) => button.disabled), false);
    // A warm worker takes the cancelled one's place, and nothing of the
    // cancelled search arrives after.
    await page.waitForSelector('html[data-search-ready]');
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await textOf('#find-status'), 'Search cancelled.');
    assert.deepEqual(await answers(), ['', 'EDS', '']);
    assert.match(await findAnswers(), /^No answers: .*Z/);

    await paste('#answers input.answer', '');
    await paste('#author', 'Lincoln Gettysburg Address');
    await paste('#quotation', Quotation);
    assert.match(await findAnswers(), /^Answers found/);
  });

  test('letters that cannot be answered are refused in plain words', async () => {
    await (await named('Author and title', 'textbox')).type('Zed');
    await (await named('Quotation', 'textbox')).type('Ed is dead');
    assert.match(await findAnswers(), /^No answers: .*Z/);
  });

  test('what to change is named by the fields an author sees, not by the command line\'s options', async () => {
    await (await named('Author and title', 'textbox')).type('Ed');
    await (await named('Quotation', 'textbox')).type('Ed is dead');
    await page.$eval('#min-length', (field) => { field.value = '9'; });
    assert.equal(await findAnswers(), 'No answers: 8 letters of the quotation are left for 2 answers of at least 9 ' +
      'letters; try a lower Minimum length or shorter answers written');
  });

  test('a studio without a player says so at its Make Windows program button', async () => {
    await page.goto(pathToFileURL(path.join(folder, 'bare.html')).href);
    await page.waitForSelector('html[data-ready]');
    const button = await named('Make Windows program', 'button');
    assert.equal(await button.evaluate((element) => element.disabled), true);
    assert.match(await textOf('#program-note'), /carries no Windows player/);
  });
});
