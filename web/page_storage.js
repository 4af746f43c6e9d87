// The letters in the browser, written at every change as one whole progress
// text, and to and from progress files as the Windows player keeps them.

// ---- Storage: one whole progress text, written at every change

function status(text) { $('status').textContent = text; }

function storageGet(key) {
  try { return localStorage.getItem(key); } catch { return undefined; }
}

function restore() {
  const stored = storageGet(storageKey);
  if (stored === undefined) {
    storageBlocked = true;
    status('This browser keeps no letters for this page: use Save Letters to keep them.');
    return;
  }
  if (stored === null) return;
  const saved = savedOf(stored);
  const bytes = Uint8Array.from(saved?.letters ?? '', (ch) => ch.charCodeAt(0));
  const fits = saved && ![...saved.letters].some((ch) => ch.charCodeAt(0) > 255) &&
    game._vx_progress_readable(putInput(bytes));
  if (fits) {
    game._vx_apply_progress(putInput(bytes));
    putInput(new TextEncoder().encode(saved.revealed));
    game._vx_set_revealed_marks(saved.revealed.length);
    game._vx_set_square_marks(putInput(new TextEncoder().encode(saved.marks)));
    // Switched on once the canvases are there: it draws what it judges.
    autocheckRestored = saved.autocheck;
    game._vx_set_pencil(saved.pencil ? 1 : 0);
    Object.assign(timer, { spentMs: saved.spentMs, paused: saved.paused, solved: saved.solved });
    storedText = stored;
    return;
  }
  keepAside(stored);
}

// What is kept under the puzzle's key: the letters as a progress text, with
// the time spent, the squares hints gave away and the timer's state. Letters
// kept alone, as earlier pages kept them, still count.
function savedOf(stored) {
  if (!stored.startsWith('{')) return { letters: stored, spentMs: 0, revealed: '', marks: '', paused: false, solved: false };
  let saved;
  try { saved = JSON.parse(stored); } catch { return null; }
  if (typeof saved?.letters !== 'string') return null;
  const spentMs = Number.isFinite(saved.spentMs) && saved.spentMs >= 0 ? saved.spentMs : 0;
  const text = (value) => (typeof value === 'string' ? value : '');
  return { letters: saved.letters, spentMs, revealed: text(saved.revealed), marks: text(saved.marks),
    paused: saved.paused === true, solved: saved.solved === true, autocheck: saved.autocheck === true,
    pencil: saved.pencil === true };
}
// The checks' and the pencil's marks go beside the letters: a progress file
// keeps letters alone, as the Windows player reads them.
function savedText() {
  return JSON.stringify({ letters, spentMs: Math.floor(timeSpent()), revealed: textOf(game._vx_revealed_marks()),
    marks: textOf(game._vx_square_marks()), paused: timer.paused, solved: timer.solved,
    autocheck: game._vx_autocheck() === 1, pencil: game._vx_pencil() === 1 });
}

// Letters that cannot be read are never written over: they move to a free
// key of their own first, and the player is told where.
function keepAside(stored) {
  for (let n = 1; n < 1000; ++n) {
    const key = `${storageKey}.unread${n > 1 ? n : ''}`;
    const there = storageGet(key);
    if (there !== null && there !== stored) continue;
    try {
      if (there === null) localStorage.setItem(key, stored);
    } catch {
      break;
    }
    status(`Letters stored for this puzzle could not be read; they are kept under "${key}".`);
    return;
  }
  storageBlocked = true;
  status('Letters stored for this puzzle could not be read, and there is no room to keep them aside: new letters are not stored.');
}

function store() {
  if (storageBlocked) return;
  const text = savedText();
  if (text === storedText) return;
  try {
    localStorage.setItem(storageKey, text);
    storedText = text;
  } catch (error) {
    status(`The letters could not be stored in this browser (${error.name}): use Save Letters to keep them.`);
  }
}

// ---- Letters to and from a progress file, as the Windows player keeps them

// A page played inside another, as the studio plays the puzzle it makes, is
// written into a frame: it is named by the frame, and keeps its letters
// apart from the page file made of the same puzzle.
const playedInFrame = location.href === 'about:srcdoc';

// The page's file name, as the address gives it.
function pageName() {
  if (playedInFrame) return window.frameElement?.name ?? '';
  const name = location.pathname.split('/').pop();
  try { return decodeURIComponent(name); } catch { return name; }
}

// The page's file name without its extension, as the heading shows it.
function pageFileTitle() {
  const name = pageName(), dot = name.lastIndexOf('.');
  return (dot > 0 ? name.slice(0, dot) : name) || 'Puzzle';
}

// The same in capitals, as the Windows player names its progress files.
const pageTitle = () => pageFileTitle().replace(/[a-z]/g, (ch) => ch.toUpperCase());

function saveLetters() {
  const bytes = Uint8Array.from(letters, (ch) => ch.charCodeAt(0));
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = `${pageTitle()}.ANTZS`;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

async function loadLetters(file) {
  if (file.size > LargestProgressFile) {
    status(`"${file.name}" is too large to be a progress file: nothing was loaded.`);
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  game._vx_apply_progress(putInput(bytes));
  paintAll();
  // Loaded letters are in pen and not yet judged: every name may change.
  nameAll();
  act(game._vx_clear_selection());
  status(`Letters loaded from "${file.name}".`);
}
