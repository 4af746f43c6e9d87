// Vorlix Studio's figures, each beside its goal, as rows for scripts/bench.sh:
// its size, cold starts to ready against an empty page opened the same way in
// the same run, a keystroke in a 300-letter quotation to the updated count and
// diagram, Find answers for the Gettysburg Address against the same search
// natively (by the optimised maker, when given), and Clue ideas to the list
// of senses shown.
//   node bench/studio_bench.mjs build/native/maker/vorlix-make build/mingw32/app/VorlixPlayer.exe \
//     build/bench-native/maker/vorlix-make
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { writeEmptyPage, withPage, median, row } from './browser_bench.mjs';

const ColdStarts = 7, Keys = 40, Searches = 5;
const [maker, player, nativeMaker] = process.argv.slice(2);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlix-studio-bench-'));
const studioPath = path.join(folder, 'studio.html');
execFileSync(maker, ['studio', studioPath, ...(player ? ['--player', player] : [])]);
const emptyPath = writeEmptyPage(folder);

const Gettysburg = 'Four score and seven years ago our fathers brought forth on this continent, a new ' +
  'nation, conceived in Liberty, and dedicated to the proposition that all men are ' +
  'created equal. Now we are engaged in a great civil war, testing whether that ' +
  'nation, or any nation so conceived and so dedicated, can long endure.';

// The address run on until it holds 300 letters.
const Letters300 = (() => {
  let text = '', letters = 0;
  for (const character of `${Gettysburg} ${Gettysburg}`) {
    if (letters === 300) break;
    text += character;
    if (/[a-z]/i.test(character)) ++letters;
  }
  return text;
})();

// Launch to ready: the studio's module started and its draft shown; the empty
// page once parsed.
async function coldStart(file) {
  const started = Date.now();
  return withPage(file, async (page) => {
    await page.waitForFunction(() => document.documentElement.dataset.ready !== undefined ||
      document.title === 'empty', { polling: 5 });
    return Date.now() - started;
  });
}

const withStudio = (run) => withPage(studioPath, async (page) => {
  await page.waitForSelector('html[data-ready]');
  return run(page);
});

// Each key's input event runs the maker's analysis and redraws the counts and
// the diagram before it returns; the layout they need is forced here too.
const keystrokes = (page) => page.evaluate((keys, text) => {
  const field = document.getElementById('quotation');
  field.value = text;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  const times = [];
  for (let key = 0; key < keys; ++key) {
    const started = performance.now();
    field.value += key % 6 === 5 ? ' ' : 'e';
    field.dispatchEvent(new Event('input', { bubbles: true }));
    void document.getElementById('diagram').offsetHeight;
    times.push(performance.now() - started);
  }
  return times;
}, Keys, Letters300);

// Ready to the search's worker warm: started, handed the compiled maker, the
// dictionary and the default list read, which the studio does while the
// author writes.
const warming = (page) => page.evaluate(async () => {
  const started = performance.now();
  while (document.documentElement.dataset.searchReady === undefined) await new Promise((resolve) => setTimeout(resolve, 2));
  return performance.now() - started;
});

// Click to answers shown, each of seeds 0 to 4 once, the worker warm before the first.
const searches = (page) => page.evaluate(async (runs, text) => {
  const set = (id, value) => {
    const field = document.getElementById(id);
    field.value = value;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  };
  set('author', 'Lincoln Gettysburg Address');
  set('quotation', text);
  const times = [];
  for (let run = 0; run < runs; ++run) {
    document.getElementById('seed').value = run;
    document.querySelectorAll('#answers input.answer').forEach((field) => {
      field.value = '';
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
    const started = performance.now();
    document.getElementById('find-button').click();
    await new Promise((resolve) => {
      const check = () => (document.getElementById('find-button').disabled ? setTimeout(check, 2) : resolve());
      check();
    });
    times.push(performance.now() - started);
    if (!document.getElementById('find-status').textContent.startsWith('Answers found')) return null;
  }
  return times;
}, Searches, Gettysburg);

// The same search natively, seeds 0 to 4, by the optimised command line:
// each run's time less that of a run whose search is refused at once, which
// is the program's start and its reading of the default list, as the
// studio's worker has them done before Find answers.
function nativeSearches() {
  const run = (author, quotation, seed, refused = false) => {
    const question = path.join(folder, 'question.txt');
    fs.writeFileSync(question, `Author: ${author}\nQuotation:\n  ${quotation}\nWords:\n`);
    const started = process.hrtime.bigint();
    const ran = spawnSync(nativeMaker, ['construct', question, path.join(folder, 'answers.txt'), '--seed', String(seed)]);
    if (ran.status !== (refused ? 1 : 0)) throw new Error(`native construct: ${ran.stderr}`);
    return Number(process.hrtime.bigint() - started) / 1e6;
  };
  const start = median(Array.from({ length: 5 }, () => run('Ed', "Ed's dead-end", 0, true)));
  return Array.from({ length: Searches }, (_, seed) => Math.max(0, run('Lincoln Gettysburg Address', Gettysburg, seed) - start));
}

// A draft whose answers are inflections, a lemma's base form and phrases,
// typed in at once; each Clue ideas button pressed in turn, timed from the
// press to the list shown. The first press comes as soon as the answers are
// in, while the ideas' worker may still be starting and unpacking the
// dictionary.
const Ideas = ['EYELETS', 'UNCOIL', 'DEIFIED', 'HOT WATER BOTTLE', 'STATESMEN', 'TATTOOED', 'SEA LEVEL'];
const ideas = (page, pause = 0) => page.evaluate(async (words, pause) => {
  const set = (field, value) => {
    field.value = value;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  };
  set(document.getElementById('author'), words.map((word) => word[0]).join(''));
  set(document.getElementById('quotation'), words.join(' '));
  document.querySelectorAll('#answers input.answer').forEach((field, index) => set(field, words[index]));
  await new Promise((resolve) => setTimeout(resolve, pause));
  const times = [];
  for (const word of words) {
    const button = [...document.querySelectorAll('.ideas-button')].find((each) => each.dataset.word === word);
    const started = performance.now();
    button.click();
    while (document.documentElement.dataset.ideasShown !== word) await new Promise((resolve) => setTimeout(resolve, 1));
    times.push(performance.now() - started);
    if (!document.getElementById(`row-ideas-${button.dataset.row}`).querySelector('button.idea')) throw new Error(`no senses of ${word}`);
    button.click();
  }
  return times;
}, Ideas, pause);

try {
  const size = fs.statSync(studioPath).size;
  row(`Studio: size${player ? ', with the Windows player' : ''}, with its dictionary`, `${(size / 1024).toFixed(0)} KiB`,
    'under 4 MB', size < 4e6);
  if (player) {
    // The player's own share, base64 in the page, is the program's size and a third.
    const barePath = path.join(folder, 'bare.html');
    execFileSync(maker, ['studio', barePath]);
    const bare = fs.statSync(barePath).size;
    row('Studio: size without the player', `${(bare / 1024).toFixed(0)} KiB`, 'under 4 MB', bare < 4e6);
  }
  const studio = [], empty = [];
  for (let run = 0; run < ColdStarts; ++run) {
    empty.push(await coldStart(emptyPath));
    studio.push(await coldStart(studioPath));
  }
  const ready = median(studio), emptyReady = median(empty);
  row(`Studio: cold start to ready (median of ${ColdStarts})`,
    `${ready.toFixed(0)} ms (empty page ${emptyReady.toFixed(0)} ms, +${(ready - emptyReady).toFixed(0)})`,
    '+300 ms or less', ready - emptyReady <= 300);
  const keys = await withStudio(keystrokes).catch((error) => error);
  if (keys instanceof Error) row('Studio: keystroke to count and diagram', `not measured: ${keys.message}`, 'under 16 ms', false);
  else row('Studio: keystroke in a 300-letter quotation to count and diagram (median, worst)',
    `${median(keys).toFixed(1)} ms, ${Math.max(...keys).toFixed(1)} ms`, 'under 16 ms', median(keys) < 16);
  const warm = await withStudio(warming).catch((error) => error);
  if (warm instanceof Error) row('Studio: search ready after the studio', `not measured: ${warm.message}`, 'before Find answers', false);
  else row('Studio: search ready after the studio (worker start, dictionary and default list read)', `${warm.toFixed(0)} ms`,
    'in the background', true);
  const found = await withStudio(async (page) => {
    await page.waitForSelector('html[data-search-ready]');
    return searches(page);
  }).catch((error) => error);
  if (!Array.isArray(found)) row('Studio: Find answers, Gettysburg', `not measured: ${found?.message ?? 'no fill'}`, 'under 1 s', false);
  else row(`Studio: Find answers, Gettysburg, 24 answers (median of ${Searches}, worst)`,
    `${median(found).toFixed(0)} ms, ${Math.max(...found).toFixed(0)} ms`, 'under 1000 ms', median(found) < 1000);
  if (Array.isArray(found) && nativeMaker) {
    const native = nativeSearches(), total = (times) => times.reduce((sum, time) => sum + time, 0);
    const ratio = total(found) / Math.max(1, total(native));
    row(`Studio: Find answers, Gettysburg, seeds 0 to ${Searches - 1} in WebAssembly against native construct`,
      `${total(found).toFixed(0)} ms against ${total(native).toFixed(0)} ms, ${ratio.toFixed(2)} times ` +
      `(per seed ${found.map((time) => time.toFixed(0)).join(' ')} against ${native.map((time) => time.toFixed(0)).join(' ')})`,
      'at most 2 times', ratio <= 2);
  }
  const shown = await withStudio(ideas).catch((error) => error);
  // An author types an answer before asking about it: a second past the
  // answers, the worker has started and read the dictionary.
  const typed = await withStudio((page) => ideas(page, 1000)).catch((error) => error);
  if (!Array.isArray(shown) || !Array.isArray(typed)) {
    row('Studio: Clue ideas to the list shown', `not measured: ${(shown.message ?? typed.message)}`, 'under 100 ms', false);
  } else {
    const [first, ...later] = shown;
    row('Studio: Clue ideas to the list shown, pressed with the answers (worker started, dictionary read)',
      `${first.toFixed(0)} ms`, 'under 100 ms', first < 100);
    row('Studio: Clue ideas to the list shown, pressed a second after the answers', `${typed[0].toFixed(0)} ms`,
      'under 100 ms', typed[0] < 100);
    row(`Studio: Clue ideas to the list shown, later presses (median of ${later.length}, worst)`,
      `${median(later).toFixed(1)} ms, ${Math.max(...later).toFixed(1)} ms`, 'under 100 ms', Math.max(...later) < 100);
  }
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}
