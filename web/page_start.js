// The start: the record out of the page, the letters out of storage, then
// the first paint. A damaged record leaves only the validator's message.

// ---- Start

function fail(message) {
  const paragraph = document.createElement('p');
  paragraph.className = 'failure';
  paragraph.setAttribute('role', 'alert');
  paragraph.textContent = message;
  document.body.replaceChildren(paragraph);
}

// The bytes of one of the page's elements of base64: the browser's own
// decoder where it has one, a tenth of the time of a loop's.
function bytesOf(id) {
  const text = $(id).textContent.replace(/\s+/g, '');
  try {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
    const binary = atob(text), bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return new Uint8Array(0);
  }
}

function loadPuzzle(name) {
  putInput(bytesOf('vorlix-record'));
  const nameBytes = new TextEncoder().encode(`${name}\0`);
  const pointer = game._malloc(nameBytes.length);
  game.HEAPU8.set(nameBytes, pointer);
  const fault = textOf(game._vx_load(pointer));
  game._free(pointer);
  return fault;
}

async function start() {
  performance.mark('vorlix-start');
  game = await createVorlix({ page: drawing, wasmBinary: bytesOf('vorlix-module') });
  performance.mark('vorlix-module');
  const fault = loadPuzzle(pageName() || 'index.html');
  if (fault) { fail(fault); return; }
  const author = textOf(game._vx_author()).trim();
  puzzle = {
    cols: game._vx_cols(), rows: game._vx_rows(), words: game._vx_word_count(),
    clueWords: Array.from({ length: game._vx_clue_line_count() }, (_, line) => game._vx_clue_word(line)),
  };
  details = readDetails(puzzle.words);
  nameTab(author);
  fillHeading(author);
  puzzle.clueLetters = Array.from({ length: puzzle.words + 1 }, (_, word) => textOf(game._vx_clue_letter(word)));
  puzzle.across = Math.max(puzzle.cols, puzzle.words, game._vx_longest_word(), 1);
  storageKey = `vorlix-letters-${playedInFrame ? 'played-' : ''}${textOf(game._vx_progress_key())}`;
  restore();
  makeGrid($('diagram'), puzzle.rows, puzzle.cols, (col, row) => `d${col}-${row}`);
  makeGrid($('author'), 1, puzzle.words, (col) => `a${col}`);
  makeGrid($('answer'), 1, puzzle.across, (col) => `w${col}`);
  // Sized and painted while hidden: the window's size is then had without
  // laying the whole page out first.
  layOut();
  $('player').hidden = false;
  letters = latin1(bytesAt(game._vx_progress_text()));
  nameAll();
  fillClues();
  showSelectedClue();
  if (autocheckRestored) game._vx_set_autocheck(1);
  showToggles();
  placeKeys();
  store();
  wireSquares();
  wireTools();
  wireTimer();
  wireBars();
  wireColours();
  document.addEventListener('keydown', onKeyDown);
  $('keys').addEventListener('beforeinput', onBeforeInput);
  $('keys').addEventListener('input', onInput);
  $('keys').addEventListener('compositionend', onCompositionEnd);
  window.addEventListener('resize', () => requestAnimationFrame(layOut));
  focusPuzzle();
  document.documentElement.dataset.ready = 'true';
  performance.mark('vorlix-ready');
}

start().catch((error) => fail(`The puzzle could not be started: ${error.message}`));
