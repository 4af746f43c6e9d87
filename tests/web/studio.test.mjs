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
import { Phone, clickSquare, launch, open } from './browser.mjs';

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
    assert.equal(await valueOf('#quotation'), "Ed's dead-end.", 'the quotation as written');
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

  test("the published APZ keeps its quotation's words, completion and byline through every file the studio makes", async () => {
    await openFile(path.join(fixtures, 'ed-crosswordnexus.apz'));
    await page.waitForFunction(() => document.getElementById('author').value !== '');
    const quotation = '"Ed\u2019s \u2014 dead-end!"', completion = '\u201cEd\u2019s \u2014 dead-end!\u201d [...]';
    assert.equal(await valueOf('#quotation'), quotation);
    assert.equal(await valueOf('#byline'), 'Vorlix tests');
    assert.match(await valueOf('#completion'), /^Ed\n\n\u201cEd\u2019s \u2014 dead-end!\u201d \[\.\.\.\]$/);
    assert.match(await textOf('#count-summary'), /ready to make/);
    for (const [button, extension] of [['Save APZ', 'apz'], ['Save JPZ', 'jpz'], ['Save iPuz', 'ipuz'],
      ['Make web page', 'html'], ['Make Windows program', 'exe']]) {
      const dumped = execFileSync(maker, ['dump', await downloaded(button, `Ed's Acrostic.${extension}`)], { encoding: 'utf8' });
      assert.match(dumped, /^Byline: Vorlix tests$/m, button);
      assert.ok(dumped.includes(`Quotation:\n  ${quotation}\n`), `${button}: ${dumped}`);
      assert.ok(dumped.includes(`  ${completion}\n`), `${button}: ${dumped}`);
    }
    assert.match(await textOf('#status'), /Note: the Windows window does not show the title.*byline/);
    // The program opened again gives everything back.
    await (await named('New puzzle', 'button')).click();
    await openFile(path.join(downloads, "Ed's Acrostic.exe"));
    await page.waitForFunction(() => document.getElementById('author').value !== '');
    assert.deepEqual(await Promise.all(['#quotation', '#byline'].map(valueOf)), [quotation, 'Vorlix tests']);
    assert.match(await valueOf('#completion'), /dead-end!\u201d \[\.\.\.\]$/);

    // The byline is the author's to write, and stays in the draft.
    await (await named('Byline', 'textbox')).click({ clickCount: 3 });
    await page.keyboard.type('Ed and the tests');
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.equal(await valueOf('#byline'), 'Ed and the tests');
    assert.match(make('dump', await downloaded('Save puzzle text', "Ed's Acrostic.txt")), /^Byline: Ed and the tests$/m);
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

describe('nothing lost by a click', () => {
  const drafts = () => page.$$eval('#drafts li', (items) => items.map((item) => item.textContent.replace(/ \(.*/, '')));
  const undo = async () => (await named('Undo', 'button')).click();

  test('Delete is undone like any edit, the draft being edited with its own steps', async () => {
    await (await named('Title', 'textbox')).type('First');
    await (await named('New puzzle', 'button')).click();
    assert.deepEqual(await drafts(), ['First'], 'an untouched new puzzle is no draft');
    await (await named('Title', 'textbox')).type('Second');
    await (await named('Quotation', 'textbox')).type('Kept two');
    assert.deepEqual(await drafts(), ['Second', 'First']);

    await (await named('Delete draft First', 'button')).click();
    assert.deepEqual(await drafts(), ['Second']);
    assert.match(await textOf('#status'), /^Draft "First" deleted: Undo brings it back/);
    await undo();
    assert.deepEqual(await drafts(), ['Second', 'First']);

    await (await named('Delete draft Second', 'button')).click();
    assert.equal(await valueOf('#quotation'), '');
    assert.deepEqual(await drafts(), ['First']);
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    assert.equal(await valueOf('#quotation'), 'Kept two');
    assert.equal(await valueOf('#title'), 'Second');
    await undo();
    assert.equal(await valueOf('#quotation'), '', 'its own steps of undo came back with it');
    await (await named('Redo', 'button')).click();
    await (await named('Redo', 'button')).click();
    assert.deepEqual(await drafts(), ['First'], 'redo deletes it again');
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.deepEqual(await drafts(), ['First']);
  });

  test('New puzzle starts from the defaults', async () => {
    const fields = ['#use-words', '#avoid-words', '#seed', '#min-score', '#min-length'];
    const defaults = await Promise.all(fields.map(valueOf));
    await (await named('Author and title', 'textbox')).type('Ed');
    await (await named('Quotation', 'textbox')).type('Ed is dead');
    await paste('#use-words', 'COMPENSATION');
    await paste('#avoid-words', 'EDS');
    await paste('#seed', '7');
    await paste('#min-score', '30');
    await paste('#min-length', '3');
    const list = path.join(folder, 'list.txt');
    fs.writeFileSync(list, 'eds\n');
    await (await page.$('#word-list')).uploadFile(list);
    assert.match(await findAnswers(), /^No answers: COMPENSATION/);

    await (await named('New puzzle', 'button')).click();
    assert.deepEqual(await Promise.all(fields.map(valueOf)), defaults);
    assert.equal(await page.$eval('#word-list', (field) => field.files.length), 0);
    assert.equal(await textOf('#find-status'), '');
    assert.equal(await textOf('#status'), '');
    await writePuzzle();
    assert.match(await findAnswers(), /^Answers found/);
  });

  test('A word list too large for the maker is refused unread, and the list before it stays', async () => {
    await writePuzzle();
    const small = path.join(folder, 'small.txt');
    fs.writeFileSync(small, 'eds\n');
    const huge = path.join(folder, 'huge.txt');
    fs.writeFileSync(huge, Buffer.alloc(32 * 1024 * 1024 + 1, 'a'));
    await (await page.$('#word-list')).uploadFile(small);
    await (await page.$('#word-list')).uploadFile(huge);
    await page.waitForFunction(() => document.getElementById('find-status').textContent !== '');
    assert.equal(await textOf('#find-status'),
      'Word list not read: huge.txt is too large for a word list (over 32 MiB); the search keeps small.txt.');
    assert.equal(await page.$eval('#word-list', (field) => field.files[0]?.name), 'small.txt');
    assert.match(await findAnswers(), /^No answers: no word of the list begins with/, 'the small list searched');
    fs.rmSync(huge);
  });

  test('Another fill replaces the found answers in one press, and each clue stays with its answer', async () => {
    await writePuzzle();
    assert.match(await findAnswers(), /^Answers found/);
    const first = await answers();
    const [own, found] = await page.$$('#answers input.answer');
    const [ownClue, foundClue] = await page.$$('#answers input.clue');
    // The first answer typed again by hand is the author's own.
    await own.click({ clickCount: 3 });
    await own.type(first[0]);
    await ownClue.type('Mine');
    await foundClue.type(`For ${first[1]}`);
    await (await named('Another fill', 'button')).click();
    await page.waitForFunction(() => !document.getElementById('another-button').disabled, { timeout: 30000 });
    assert.match(await textOf('#find-status'), /^Answers found/);
    const second = await answers();
    assert.equal(second[0], first[0], "the author's answer stays");
    assert.notDeepEqual(second, first);
    assert.equal(await valueOf('#answers input.clue[data-row="0"]'), 'Mine');
    const clue = await valueOf('#answers input.clue[data-row="1"]');
    assert.equal(clue, second[1] === first[1] ? `For ${first[1]}` : '', 'no clue of another answer');
    assert.doesNotMatch(await textOf('#answers'), /written for/);
    assert.notEqual(await valueOf('#seed'), '0');
    // One press of Undo takes the whole fill back, with its clues.
    await (await named('Undo', 'button')).click();
    assert.deepEqual(await answers(), [first[0], ...first.slice(1)]);
    assert.equal(await valueOf('#answers input.clue[data-row="1"]'), `For ${first[1]}`);
  });

  test('an empty file is refused by its name and loses nothing', async () => {
    await (await named('Title', 'textbox')).type('Kept');
    const empty = path.join(folder, 'empty.ipuz');
    fs.writeFileSync(empty, '');
    await openFile(empty);
    await page.waitForFunction(() => document.getElementById('status').classList.contains('error'));
    assert.equal(await textOf('#status'), 'empty.ipuz: the file is empty');
    assert.equal(await valueOf('#title'), 'Kept');
  });

  test('a file larger than the maker reads is refused unread, and the draft stays as it was', async () => {
    await writePuzzle();
    await page.evaluate(() => {
      const read = Blob.prototype.arrayBuffer;
      window.bytesRead = 0;
      Blob.prototype.arrayBuffer = function () { window.bytesRead += this.size; return read.call(this); };
    });
    const huge = path.join(folder, 'huge.exe');
    fs.writeFileSync(huge, Buffer.alloc(16 * 1024 * 1024 + 1, 'a'));
    await openFile(huge);
    await page.waitForFunction(() => document.getElementById('status').classList.contains('error'));
    assert.equal(await textOf('#status'), 'huge.exe: too large for a puzzle, a puzzle program or a page (over 16 MiB)');
    assert.equal(await page.evaluate(() => window.bytesRead), 0, 'nothing of it read');
    assert.equal(await valueOf('#title'), 'Gettysburg');
    assert.equal(await valueOf('#quotation'), Quotation);
    assert.deepEqual(await page.$$eval('#drafts li', (items) => items.length), 1, 'no draft started');
    fs.rmSync(huge);
  });
});

describe('clue ideas', () => {
  test('for a base form, an inflection and a phrase; nothing written until one is chosen', async () => {
    await (await named('Author and title', 'textbox')).type('Ueh');
    await paste('#quotation', 'Uncoil eyelets, hot water bottle');
    const fields = await page.$$('#answers input.answer');
    for (const [index, answer] of ['UNCOIL', 'EYELETS', 'HOT WATER BOTTLE'].entries()) await fields[index].type(answer);
    const ideas = async (answer, row) => {
      await (await named(`Clue ideas for ${answer}`, 'button')).click();
      await page.waitForFunction((at) => document.querySelector(`#row-ideas-${at} button.idea`), {}, row);
      return page.$eval(`#row-ideas-${row}`, (list) => list.innerText);
    };
    assert.match(await ideas('UNCOIL', 0), /^uncoil$[^]*^verb unwind or untwist$/m);
    assert.match(await ideas('HOT WATER BOTTLE', 2), /^hot-water bottle$[^]*^noun a stoppered receptacle.*\(hot-water bag\)$/m);
    assert.match(await ideas('EYELETS', 1), /^eyelet \(EYELETS is a form of it\)$[^]*^noun a small hole/m);
    assert.deepEqual(await page.$$eval('.ideas', (lists) => lists.map((list) => list.hidden)), [true, false, true],
      'one list open at a time');
    assert.deepEqual(await page.$$eval('#answers input.clue', (clues) => clues.map((clue) => clue.value)), ['', '', ''],
      'nothing is written without the author choosing');

    await page.click('#row-ideas-1 button.idea');
    assert.match(await valueOf('#answers input.clue[data-row="1"]'), /^A small hole/);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.row), '1');
    assert.equal(await page.$eval('#row-ideas-1', (list) => list.hidden), true);
    await page.keyboard.type(', say');
    assert.match(await valueOf('#answers input.clue[data-row="1"]'), /, say$/);
    // A clue naming its answer, or the answer's lemma, is marked.
    const clues = await page.$$('#answers input.clue');
    await clues[0].type('Uncoiled, as a rope');
    await clues[2].type('A hot water bottle');
    await page.waitForFunction(() => document.getElementById('row-wordnet-2').textContent !== '');
    assert.deepEqual(await page.$$eval('#answers .wordnet-marks', (marks) => marks.map((mark) => mark.textContent)),
      ['gives the answer away', '', 'gives the answer away']);
    await paste('#answers input.clue[data-row="1"]', 'An eyelet');
    await page.waitForFunction(() => document.getElementById('row-wordnet-1').textContent !== '');
    // Answers of one lemma are marked, each naming the other.
    await paste('#answers input.answer[data-row="2"]', 'EYELET');
    await page.waitForFunction(() => document.getElementById('row-wordnet-2').textContent.includes('lemma'));
    assert.equal(await textOf('#row-wordnet-1'), 'gives the answer away; shares the lemma eyelet with C');
    // Escape closes a list, the focus back on its button.
    await (await named('Clue ideas for UNCOIL', 'button')).click();
    await page.waitForSelector('#row-ideas-0 button.idea');
    await page.focus('#row-ideas-0 button.idea');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#row-ideas-0', (list) => list.hidden), true);
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Clue ideas for UNCOIL');
  });
});

describe('limits', () => {
  test('are marked while typing, each at its field, in words', async () => {
    await (await named('Author and title', 'textbox')).type('Ed');
    await paste('#quotation', 'abcdefg '.repeat(84));
    assert.equal(await textOf('#quotation-marks'), '');
    await page.focus('#quotation');
    await page.keyboard.press('End');
    await page.keyboard.type('abcdefg');
    assert.match(await textOf('#quotation-marks'), /at most 21 fit: 7 letters too many/);
    assert.match(await textOf('#count-summary'), /^595 letters in the quotation/);

    await paste('#quotation', 'Ed is dead');
    await paste('#author', '');
    await (await named('Author and title', 'textbox')).type('Z');
    assert.equal(await textOf('#author-marks'), 'an answer begins with Z, and the quotation has no Z');
    assert.equal(await page.$eval('#author', (field) => field.getAttribute('aria-invalid')), 'true');
    await paste('#quotation', 'e'.repeat(40));
    await paste('#author', 'e'.repeat(33));
    assert.equal(await textOf('#author-marks'), '33 initials, 3 more than the 30 answers a puzzle holds');
    assert.equal(await textOf('#row-marks-30'), 'beyond the 30 answers a puzzle holds');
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

describe('a phone and the played puzzle', () => {
  test('at 390 px the clue box takes the width, the tools fold into a menu, the focus stays after Find answers', async () => {
    await page.close();
    page = await open(context, studioUrl, Phone);
    await writePuzzle();
    const width = await page.$eval('#answers input.clue', (field) => field.getBoundingClientRect().width);
    assert.ok(width > 300, `the clue box is ${width} px wide`);
    assert.equal(await page.$eval('#tools', (tools) => tools.getBoundingClientRect().height), 0);
    await (await named('Menu', 'button')).tap();
    assert.ok(await page.$eval('#tools', (tools) => tools.getBoundingClientRect().height) < 200);
    assert.ok(await (await named('New puzzle', 'button')).evaluate((button) => button.checkVisibility()));
    await (await named('Menu', 'button')).tap();
    await (await named('Find answers', 'button')).tap();
    await page.waitForFunction(() => !document.getElementById('find-button').disabled, { timeout: 30000 });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'find-button');
  });

  test("Play captions its messages with the puzzle's title, shows its Help whole and keeps its letters apart", async () => {
    await openFile(path.join(fixtures, 'ed.apz'));
    await page.waitForFunction(() => document.getElementById('author').value !== '');
    await (await named('Play', 'button')).click();
    const frame = await (await page.waitForSelector('#play-frame')).contentFrame();
    await frame.waitForSelector('html[data-ready]');
    await frame.$eval('#check-button', (button) => button.click());
    await frame.waitForSelector('#message[open]');
    assert.equal(await frame.$eval('#message-title', (title) => title.textContent), "Ed's Acrostic");
    await frame.$eval('#message button', (button) => button.click());
    await frame.$eval('#help-button', (button) => button.click());
    assert.ok(await frame.$eval('#help-title', (title) => {
      const box = title.getBoundingClientRect();
      return title.contains(document.elementFromPoint(box.left + 5, box.top + box.height / 2));
    }), 'nothing lies over the title of Help');
    await frame.$eval('#help-button', (button) => button.click());

    const offset = await page.$eval('#play-frame', (frame) => [frame.getBoundingClientRect().left, frame.getBoundingClientRect().top]);
    const mouse = { click: (x, y, options) => page.mouse.click(x + offset[0], y + offset[1], options) };
    await clickSquare({ $eval: frame.$eval.bind(frame), mouse }, 'diagram', 1, 1);
    await page.keyboard.type('E');
    assert.match(await frame.$eval('#d1-1', (square) => square.getAttribute('aria-label')), /letter E/);
    const played = () => page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('vorlix-letters')));
    await page.waitForFunction(() => Object.keys(localStorage).some((key) => key.startsWith('vorlix-letters-played-')));
    await page.$eval('#play form button', (button) => button.click());
    const pageFile = await downloaded('Make web page', "Ed's Acrostic.html");
    const made = await context.newPage();
    await made.goto(pathToFileURL(pageFile).href);
    await made.waitForSelector('html[data-ready]');
    assert.equal((await played()).length, 2, 'the played letters and the page\'s, apart');
    assert.doesNotMatch(await made.$eval('#d1-1', (square) => square.getAttribute('aria-label')), /letter E/);
    await made.close();
  });
});
