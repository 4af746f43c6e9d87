// The browser player's figures, each beside its goal, as rows for
// scripts/bench.sh: cold starts to the first full paint and the browser's
// memory against an empty page opened the same way in the same run, each
// start of the page paired with one of the empty page's, a key to
// the next painted frame, a print to PDF, and the page's size.
//   node bench/page_bench.mjs build/native/Sample.html [FULL-SIZE.html]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { writeEmptyPage, withPage, median, row } from './browser_bench.mjs';

const ColdStarts = 7, Keys = 40;
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlix-bench-'));
const pagePath = path.join(folder, 'Sample.html');
fs.copyFileSync(process.argv[2], pagePath);
const emptyPath = writeEmptyPage(folder);
// A puzzle of full size beside the sample, when given.
const fullPath = process.argv[3] && path.join(folder, 'Full.html');
if (fullPath) fs.copyFileSync(process.argv[3], fullPath);

// Wall-clock time of the first frame painted after the page is whole: for the
// puzzle, once its script has drawn it; for the empty page, once it is parsed.
const PaintWatch = `(() => {
  const painted = () => requestAnimationFrame(() => setTimeout(() => {
    window.vorlixPainted = performance.timeOrigin + performance.now(); }));
  const whole = () => document.documentElement.dataset.ready || document.title === 'empty';
  const wait = () => (whole() ? painted() : setTimeout(wait, 1));
  document.addEventListener('DOMContentLoaded', wait);
})();`;

// Proportional set size of the browser and every process below it.
function browserPss(rootPid) {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone meanwhile */ }
  }
  const family = new Set([rootPid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, parent] of parents)
      if (family.has(parent) && !family.has(pid)) { family.add(pid); grown = true; }
  }
  let kib = 0;
  for (const pid of family) {
    try {
      const match = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+) kB/m);
      if (match) kib += Number(match[1]);
    } catch { /* gone meanwhile */ }
  }
  return kib / 1024;
}

async function coldStart(file) {
  const started = Date.now();
  return withPage(file, async (page, browser) => {
    await page.waitForFunction(() => window.vorlixPainted, { polling: 5 });
    const painted = await page.evaluate(() => window.vorlixPainted);
    await new Promise((resolve) => setTimeout(resolve, 500));
    return { paint: painted - started, pss: browserPss(browser.process().pid) };
  }, (page) => page.evaluateOnNewDocument(PaintWatch));
}

// The sample ready for keys.
const withReadyPage = (measure) => withPage(pagePath, async (page) => {
  await page.waitForSelector('html[data-ready]');
  return measure(page);
});

const keyToFrame = () => withReadyPage(async (page) => {
  await page.evaluate(() => {
    window.keyFrames = [];
    window.addEventListener('keydown', (event) => {
      requestAnimationFrame(() => setTimeout(() => window.keyFrames.push(performance.now() - event.timeStamp)));
    }, true);
  });
  await page.keyboard.press('ArrowRight');
  for (let key = 0; key < Keys; ++key) {
    await page.keyboard.press(key % 5 === 4 ? 'Tab' : String.fromCharCode(65 + (key % 26)));
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
  await page.waitForFunction((n) => window.keyFrames.length >= n, {}, Keys + 1);
  return page.evaluate(() => window.keyFrames);
});

// The time a print of the sample to an A4 PDF takes: the page's layout for
// paper, its canvases drawn again finer, and Chromium's PDF.
const printTime = () => withReadyPage(async (page) => {
  const times = [];
  for (let run = 0; run < 5; ++run) {
    const started = performance.now();
    await page.pdf({ format: 'A4' });
    times.push(performance.now() - started);
  }
  return times;
});

// Each start against the empty page's just before it: the machine's load,
// shared with others, drifts less within a pair than across the run.
function startRows(name, starts, empty) {
  const extra = (key) => median(starts.map((r, i) => r[key] - empty[i][key]));
  const signed = (value, digits) => `${value < 0 ? '' : '+'}${value.toFixed(digits)}`;
  const paint = median(starts.map((r) => r.paint)), emptyPaint = median(empty.map((r) => r.paint));
  row(`${name}: cold start to first full paint (median of ${ColdStarts} pairs)`,
    `${paint.toFixed(0)} ms (empty page ${emptyPaint.toFixed(0)} ms, ${signed(extra('paint'), 0)})`,
    '+50 ms or less', extra('paint') <= 50);
  const pss = median(starts.map((r) => r.pss)), emptyPss = median(empty.map((r) => r.pss));
  row(`${name}: PSS of all browser processes`,
    `${pss.toFixed(0)} MiB (empty page ${emptyPss.toFixed(0)} MiB, ${signed(extra('pss'), 1)})`,
    '+25 MiB or less', extra('pss') <= 25);
}

try {
  const page = [], empty = [], full = [];
  for (let run = 0; run < ColdStarts; ++run) {
    empty.push(await coldStart(emptyPath));
    page.push(await coldStart(pagePath));
    if (fullPath) full.push(await coldStart(fullPath));
  }
  startRows('Web page', page, empty);
  if (fullPath) startRows('Web page of 18 x 17 squares, 22 clues', full, empty);
  // A browser that fails here costs this figure, not the table.
  const frames = await keyToFrame().catch((error) => error);
  if (frames instanceof Error) {
    row('Web page: key to next painted frame', `not measured: ${frames.message}`, 'under 16 ms', false);
  } else {
    const keyMedian = median(frames), keyWorst = Math.max(...frames);
    row('Web page: key to next painted frame (median, worst)', `${keyMedian.toFixed(1)} ms, ${keyWorst.toFixed(1)} ms`,
      'under 16 ms', keyMedian < 16);
  }
  const prints = await printTime().catch((error) => error);
  if (prints instanceof Error) row('Web page: print to an A4 PDF', `not measured: ${prints.message}`, 'under 1000 ms', false);
  else row('Web page: print to an A4 PDF (median of 5)', `${median(prints).toFixed(0)} ms`, 'under 1000 ms', median(prints) < 1000);
  const size = fs.statSync(pagePath).size;
  row('Web page: size of Sample.html', `${(size / 1024).toFixed(0)} KiB`, 'under 200 KB', size < 200 * 1000);
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}
