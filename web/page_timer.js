// The puzzle's own texts beside the record (the heading, whole clues, the
// completion message) and the timer: the time spent on the puzzle, counted
// while the page is seen and the puzzle unsolved, kept with the letters.

// ---- The puzzle's details

const DetailTexts = ['title', 'byline', 'author', 'copyright', 'notes', 'completion'];

// Anything the element holds that is not what the page expects is left out,
// and the record's own texts stand in for it.
function readDetails(wordCount) {
  let parsed;
  try { parsed = JSON.parse($('vorlix-puzzle')?.textContent.trim() || '{}'); } catch { return {}; }
  if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) return {};
  const read = {};
  for (const key of DetailTexts) if (typeof parsed[key] === 'string' && parsed[key].trim()) read[key] = parsed[key];
  const clues = parsed.clues;
  if (Array.isArray(clues) && clues.length === wordCount && clues.every((clue) => typeof clue === 'string')) read.clues = clues;
  return read;
}

// The puzzle is named by its own title when it has one, by the file's name
// only when not; its maker's byline goes with the title wherever it stands.
const puzzleTitle = () => details.title ?? pageFileTitle();
function byline() {
  const text = details.byline?.trim();
  if (!text) return '';
  return /^by\s/i.test(text) ? text : `by ${text}`;
}
// Message boxes are titled as the Windows player titles them, by the file's
// name in capitals, unless the puzzle has a title of its own.
const messageTitle = () => details.title ?? pageTitle();
const withByline = (title) => [title, byline()].filter(Boolean).join(' ');

function nameTab(recordAuthor) {
  document.title = details.title ? withByline(details.title) : `${pageTitle()}  by ${recordAuthor}`;
}

function fillHeading(recordAuthor) {
  const texts = { title: puzzleTitle(), byline: byline(), author: details.author ?? recordAuthor,
    copyright: details.copyright, notes: details.notes };
  for (const [key, text] of Object.entries(texts)) {
    const element = $(`puzzle-${key}`);
    element.textContent = text ?? '';
    element.hidden = !text;
  }
}

// ---- The timer

const timer = { spentMs: 0, since: null, paused: false, solved: false, ticking: 0 };

function formatTime(ms) {
  const seconds = Math.floor(ms / 1000), h = Math.floor(seconds / 3600), m = Math.floor(seconds / 60) % 60, s = seconds % 60;
  const two = (n) => String(n).padStart(2, '0');
  return h ? `${h}:${two(m)}:${two(s)}` : `${m}:${two(s)}`;
}

const timeSpent = () => timer.spentMs + (timer.since === null ? 0 : performance.now() - timer.since);
const timerShouldRun = () => !timer.paused && !timer.solved && document.visibilityState === 'visible';

// Brought in line with the page's state whenever any of it changes.
function runTimer() {
  const running = timer.since !== null;
  if (running && !timerShouldRun()) {
    timer.spentMs = timeSpent();
    timer.since = null;
    clearInterval(timer.ticking);
  } else if (!running && timerShouldRun()) {
    timer.since = performance.now();
    timer.ticking = setInterval(showTime, 250);
  }
  showTime();
}

function showTime() {
  const time = $('timer-time'), shown = timer.paused ? 'Paused' : formatTime(timeSpent());
  if (time.textContent !== shown) time.textContent = shown;
  $('timer-button').setAttribute('aria-pressed', String(timer.paused));
}

function toggleTimer() {
  timer.paused = !timer.paused;
  runTimer();
  store();
}

function wireTimer() {
  $('timer-button').addEventListener('mousedown', (event) => event.preventDefault());
  $('timer-button').addEventListener('click', toggleTimer);
  document.addEventListener('visibilitychange', () => { runTimer(); store(); });
  window.addEventListener('pagehide', () => store());
  runTimer();
}

function completionText() {
  const revealed = game._vx_revealed_count();
  const hints = revealed === 0 ? 'no square revealed' : revealed === 1 ? '1 square revealed' : `${revealed} squares revealed`;
  const checked = game._vx_checked_count();
  const checks = checked === 0 ? '' : checked === 1 ? ', 1 square checked' : `, ${checked} squares checked`;
  const solved = `Solved in ${formatTime(timeSpent())}, ${hints}${checks}.`;
  return details.completion ? `${details.completion}\n\n${solved}` : solved;
}
