// The page around the compiled game: it turns presses, taps and keys into the
// game's calls, draws what the game paints onto the canvases at the screen's
// density, keeps the letters in the browser, and keeps every square's element
// named and placed over its square for screen readers. No rule of the puzzle
// lives here.
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const CanvasIds = { diagram: 0, author: 1, answer: 2 };
  const RedrawFlags = { author: 1, answer: 2, window: 4, clueLine: 8 };
  const Directions = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3 };
  const Messages = {
    incomplete: 'Puzzle has not been completed !',
    errors: 'There are errors in the solution !',
  };
  // Arial's ascent and cell height per em: the letters sit where Windows puts them.
  const FontAscent = 0.905, FontCell = 1.117;
  const CelebrationBatches = 120, CelebrationPauseMs = 10, CrossPauseMs = 5;
  const LargestCell = 36, SmallestCell = 10;
  const LargestProgressFile = 64 * 1024;

  let game = null;      // the compiled module
  let cellSize = 0;
  const canvases = [];  // by CanvasIds: {element, context, width}
  let puzzle = {};      // cols, rows, words, across, clueWords
  let letters = '';     // the progress text as last seen
  let storedText = null;
  let storageKey = '';
  let storageBlocked = false;
  let revealing = false;

  // ---- Bytes in and out of the module

  const bytesAt = (pointer) => game.HEAPU8.subarray(pointer, pointer + game._vx_text_size());
  const latin1 = (bytes) => { let s = ''; for (const b of bytes) s += String.fromCharCode(b); return s; };
  const decoder = new TextDecoder('windows-1252');
  const windowsText = (bytes) => decoder.decode(bytes);
  const textOf = (pointer) => windowsText(bytesAt(pointer));
  function putInput(bytes) {
    const pointer = game._vx_buffer(bytes.length);
    game.HEAPU8.set(bytes, pointer);
    return bytes.length;
  }
  function readRedraw(pointer) {
    const ints = game.HEAP32.subarray(pointer >> 2);
    const flags = ints[0], squares = [], words = [];
    let i = 3;
    for (let n = 0; n < ints[2]; ++n, i += 2) squares.push([ints[i], ints[i + 1]]);
    const wordCount = ints[i++];
    for (let n = 0; n < wordCount; ++n) words.push(ints[i++]);
    return { flags, selectLine: flags & RedrawFlags.clueLine ? ints[1] : null, squares, words };
  }

  // ---- The drawing interface, called by the compiled painter

  const colour = (c) => `rgb(${c & 255},${(c >> 8) & 255},${(c >> 16) & 255})`;
  const drawing = {
    rectangle(id, left, top, right, bottom, line, fill) {
      const c = canvases[id].context;
      c.fillStyle = colour(line);
      c.fillRect(left, top, right - left, bottom - top);
      c.fillStyle = colour(fill);
      c.fillRect(left + 1, top + 1, right - left - 2, bottom - top - 2);
    },
    line(id, x1, y1, x2, y2, lineColour, width) {
      const c = canvases[id].context;
      c.strokeStyle = colour(lineColour);
      c.lineWidth = width;
      c.beginPath();
      c.moveTo(x1, y1);
      c.lineTo(x2, y2);
      c.stroke();
    },
    text(id, x, y, text, textColour) {
      const canvas = canvases[id];
      canvas.context.fillStyle = colour(textColour);
      canvas.context.fillText(text, x, y + canvas.ascent);
    },
    textWidth(id, text) { return Math.round(canvases[id].context.measureText(text).width); },
  };

  // ---- Squares as elements, named as the view names them

  function makeGrid(grid, rowCount, colCount, idOf) {
    for (let row = 1; row <= rowCount; ++row) {
      const rowElement = document.createElement('div');
      rowElement.setAttribute('role', 'row');
      rowElement.style.setProperty('--r', row);
      for (let col = 1; col <= colCount; ++col) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.id = idOf(col, row);
        cell.style.setProperty('--c', col);
        rowElement.append(cell);
      }
      grid.append(rowElement);
    }
  }
  const diagramCell = (col, row) => $(`d${col}-${row}`);

  function nameDiagramSquare(col, row) {
    const cell = diagramCell(col, row);
    cell.setAttribute('aria-label', textOf(game._vx_diagram_square_name(col, row)));
  }
  function nameStrips() {
    for (let word = 1; word <= puzzle.words; ++word)
      $(`a${word}`).setAttribute('aria-label', textOf(game._vx_author_square_name(word)));
    for (let position = 1; position <= puzzle.across; ++position)
      $(`w${position}`).setAttribute('aria-label', textOf(game._vx_answer_square_name(position)));
  }
  function nameAll() {
    const names = textOf(game._vx_diagram_square_names()).split('\n');
    for (let row = 1; row <= puzzle.rows; ++row)
      for (let col = 1; col <= puzzle.cols; ++col) {
        const cell = diagramCell(col, row), name = names[(row - 1) * puzzle.cols + col - 1];
        cell.setAttribute('aria-label', name);
        if (name.endsWith('black square')) cell.setAttribute('aria-disabled', 'true');
      }
    nameStrips();
  }

  // The key field lies over the square that takes the keys, so a phone
  // opens its keyboard there and a screen reader finds the focus on it.
  function placeKeys() {
    const keys = $('keys');
    const square = game._vx_key_square();
    let home = $('player');
    if (square >= 20000) home = $(`w${square - 20000}`);
    else if (square >= 10000) home = diagramCell(Math.floor((square - 10000) / 100), square % 100);
    const hadFocus = document.activeElement === keys;
    if (keys.parentElement !== home) home.append(keys);
    keys.setAttribute('aria-label', home === $('player') ? 'Puzzle' : home.getAttribute('aria-label'));
    if (hadFocus) keys.focus({ preventScroll: home === $('player') });
  }

  function announce(changed) {
    if (changed.length === 0) return;
    const names = changed.slice(0, 5).map(([col, row]) => diagramCell(col, row).getAttribute('aria-label'));
    if (changed.length > 5) names.push(`and ${changed.length - 5} more`);
    $('announce').textContent = names.join('; ');
  }

  // ---- Clue list

  function fillClues() {
    const list = $('clues');
    list.replaceChildren();
    puzzle.clueWords.forEach((word, line) => {
      const item = document.createElement('li');
      item.textContent = textOf(game._vx_clue_line(word));
      item.addEventListener('click', () => { act(game._vx_choose_clue_line(line)); });
      list.append(item);
    });
  }
  function showSelectedClue() {
    const selected = game._vx_selected_clue_line();
    [...$('clues').children].forEach((item, line) => {
      item.classList.toggle('selected', line === selected);
      if (line === selected) item.setAttribute('aria-current', 'true');
      else item.removeAttribute('aria-current');
    });
  }

  // ---- What an action changed, brought up to date

  function changedSquares(before, after) {
    const changed = [], width = puzzle.cols + 2;
    for (let i = 0; i < after.length; ++i)
      if (before[i] !== after[i] && i % width < puzzle.cols) changed.push([(i % width) + 1, Math.floor(i / width) + 1]);
    return changed;
  }

  function act(pointer) {
    const redraw = readRedraw(pointer);
    const now = latin1(bytesAt(game._vx_progress_text()));
    const changed = changedSquares(letters, now);
    letters = now;
    for (const [col, row] of changed) nameDiagramSquare(col, row);
    if (changed.length || redraw.flags & (RedrawFlags.author | RedrawFlags.answer | RedrawFlags.window))
      nameStrips();
    // A changed letter may stand in any line: thirty lines cost nothing.
    const lines = new Set(redraw.words);
    if (changed.length || redraw.flags & RedrawFlags.window) puzzle.clueWords.forEach((word) => lines.add(word));
    const items = $('clues').children;
    puzzle.clueWords.forEach((word, line) => {
      if (lines.has(word)) items[line].textContent = textOf(game._vx_clue_line(word));
    });
    showSelectedClue();
    placeKeys();
    announce(changed);
    store();
  }

  // ---- Painting and sizing

  function chooseCellSize() {
    const width = document.documentElement.clientWidth - 16;
    const byWidth = Math.floor((width - 1) / puzzle.across);
    const byHeight = Math.floor((window.innerHeight * 0.62) / (puzzle.rows + 2));
    return Math.max(1, Math.min(byWidth, Math.max(SmallestCell, Math.min(byHeight, LargestCell))));
  }

  function sizeCanvas(id, grid, squaresWide, squaresHigh, fontHeight) {
    const element = grid.querySelector('canvas');
    const ratio = window.devicePixelRatio || 1;
    const width = squaresWide * cellSize + 1, height = squaresHigh * cellSize + 1;
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
    element.width = Math.round(width * ratio);
    element.height = Math.round(height * ratio);
    const context = element.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    const em = fontHeight / FontCell;
    context.font = `bold ${em}px Arial, "Liberation Sans", Helvetica, sans-serif`;
    context.textBaseline = 'alphabetic';
    grid.style.setProperty('--cell', `${cellSize}px`);
    canvases[id] = { element, context, ascent: Math.round(em * FontAscent) };
  }

  function layOut() {
    const size = chooseCellSize();
    if (size === cellSize && canvases.length && window.devicePixelRatio === layOut.ratio) return;
    cellSize = size;
    layOut.ratio = window.devicePixelRatio;
    const fontHeight = game._vx_set_cell_size(cellSize);
    sizeCanvas(CanvasIds.diagram, $('diagram'), puzzle.cols, puzzle.rows, fontHeight);
    sizeCanvas(CanvasIds.author, $('author'), puzzle.words, 1, fontHeight);
    sizeCanvas(CanvasIds.answer, $('answer'), puzzle.across, 1, fontHeight);
    paintAll();
  }

  function paintAll() {
    game._vx_paint_all();
    if (revealing) game._vx_paint_reveal();
  }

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
    const bytes = Uint8Array.from(stored, (ch) => ch.charCodeAt(0));
    const fits = ![...stored].some((ch) => ch.charCodeAt(0) > 255) && game._vx_progress_readable(putInput(bytes));
    if (fits) {
      game._vx_apply_progress(putInput(bytes));
      storedText = stored;
      return;
    }
    keepAside(stored);
  }

  // Letters that cannot be read are never written over: they move to a free
  // key of their own first, and the player is told where.
  function keepAside(stored) {
    for (let n = 1; n < 1000; ++n) {
      const key = `${storageKey}.unread${n > 1 ? n : ''}`;
      const there = storageGet(key);
      if (there === stored) break;
      if (there !== null) continue;
      try {
        localStorage.setItem(key, stored);
      } catch {
        storageBlocked = true;
        status('Letters stored for this puzzle could not be read, and there is no room to keep them aside: new letters are not stored.');
        return;
      }
      status(`Letters stored for this puzzle could not be read; they are kept under "${key}".`);
      return;
    }
  }

  function store() {
    if (storageBlocked || letters === storedText) return;
    try {
      localStorage.setItem(storageKey, letters);
      storedText = letters;
    } catch (error) {
      status(`The letters could not be stored in this browser (${error.name}): use Save Letters to keep them.`);
    }
  }

  // ---- Letters to and from a progress file, as the Windows player keeps them

  function pageTitle() {
    let name = decodeURIComponent(location.pathname.split('/').pop() || '');
    const dot = name.lastIndexOf('.');
    if (dot > 0) name = name.slice(0, dot);
    return (name || 'PUZZLE').replace(/[a-z]/g, (ch) => ch.toUpperCase());
  }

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
    act(game._vx_clear_selection());
    status(`Letters loaded from "${file.name}".`);
  }

  // ---- Messages, help and the commands

  function showMessage(text) {
    const dialog = $('message');
    $('message-title').textContent = document.title;
    $('message-text').textContent = text;
    dialog.showModal();
    return new Promise((resolve) => dialog.addEventListener('close', resolve, { once: true }));
  }

  function toggleHelp() {
    const help = $('help'), button = $('help-button');
    if (help.open) help.close(); else help.show();
    button.title = help.open ? 'Close Help' : 'Open Help';
    button.setAttribute('aria-expanded', String(help.open));
  }

  function fillHelp() {
    const box = $('help-text');
    let list = null;
    for (const line of textOf(game._vx_help()).split('\n').filter(Boolean)) {
      if (line.startsWith('#')) {
        const heading = document.createElement('h3');
        heading.textContent = line.slice(1);
        list = document.createElement('ul');
        box.append(heading, list);
      } else {
        const item = document.createElement('li');
        item.textContent = line;
        list.append(item);
      }
    }
  }

  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  async function checkAnswers() {
    const outcome = game._vx_check();
    if (outcome === 0) {
      await showMessage(Messages.incomplete);
    } else if (outcome === 2) {
      await celebrate();
    } else {
      await showMessage(Messages.errors);
      await pause(CrossPauseMs);
      game._vx_mark_errors();
    }
    focusPuzzle();
  }

  async function celebrate() {
    game._vx_celebration_seed(Date.now() >>> 0);
    for (let batch = 0; batch < CelebrationBatches; ++batch) {
      game._vx_celebration_batch();
      await pause(CelebrationPauseMs);
    }
    act(game._vx_clear_selection());
  }

  function startReveal() {
    if (revealing) return;
    revealing = true;
    $('reveal-button').classList.add('held');
    game._vx_paint_reveal();
  }
  function endReveal() {
    if (!revealing) return;
    revealing = false;
    $('reveal-button').classList.remove('held');
    paintAll();
  }

  // ---- Input

  const focusPuzzle = () => $('keys').focus({ preventScroll: true });
  const puzzleHasKeyboard = () => document.activeElement === $('keys');
  const dialogOpen = () => $('message').open;

  function typeText(text) {
    for (const ch of text) act(game._vx_type(ch.charCodeAt(0) < 256 ? ch.charCodeAt(0) : 0));
  }

  function onKeyDown(event) {
    if (dialogOpen() || event.altKey || event.isComposing) return;
    const key = event.key, onButton = event.target instanceof HTMLButtonElement;
    if (key === 'F1') {
      toggleHelp();
    } else if (event.ctrlKey || event.metaKey) {
      const letter = key.toLowerCase();
      if (letter === 'z') act(event.shiftKey ? game._vx_redo() : game._vx_undo());
      else if (letter === 'y') act(game._vx_redo());
      else return;
    } else if (onButton && (key === 'Enter' || key === ' ' || key === 'Tab')) {
      return;
    } else if (key === 'Tab') {
      if (!puzzleHasKeyboard()) return;
      act(game._vx_next_word(event.shiftKey ? 1 : 0));
    } else if (key === 'Escape') {
      if (!puzzleHasKeyboard()) return;
      $('help-button').focus();
    } else if (key in Directions) {
      act(game._vx_move(Directions[key]));
    } else if (key === 'Delete') {
      act(game._vx_delete());
    } else if (key === 'Backspace') {
      act(game._vx_type(8));
    } else if (key === 'Enter') {
      act(game._vx_type(13));
    } else if (key.length === 1) {
      typeText(key);
    } else {
      return;
    }
    event.preventDefault();
  }

  // Phone keyboards send no key codes: their letters arrive as text.
  function onBeforeInput(event) {
    if (event.inputType === 'deleteContentBackward') {
      act(game._vx_type(8));
      event.preventDefault();
    } else if (event.inputType === 'insertText' && event.data) {
      typeText(event.data);
      event.preventDefault();
    }
  }
  function onInput(event) {
    const keys = event.target;
    if (!keys.value) return;
    const text = keys.value;
    keys.value = '';
    typeText(text);
  }

  const offset = (event, element) => {
    const box = element.getBoundingClientRect();
    return [Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top)];
  };

  function wireSquares() {
    const diagram = $('diagram'), author = $('author'), answer = $('answer');
    diagram.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 && event.button !== 2) return;
      const [x, y] = offset(event, diagram);
      act(game._vx_press_diagram(x, y, event.button === 2 ? 1 : 0));
      focusPuzzle();
    });
    // A long press on a phone locates the letter, as a right click does.
    diagram.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      if (event.pointerType === 'mouse' || event.button === 2) return;
      const [x, y] = offset(event, diagram);
      act(game._vx_press_diagram(x, y, 1));
      focusPuzzle();
    });
    author.addEventListener('pointerup', (event) => {
      act(game._vx_release_author_strip(offset(event, author)[0]));
      focusPuzzle();
    });
    answer.addEventListener('pointerup', (event) => {
      act(game._vx_release_answer_strip(offset(event, answer)[0]));
      focusPuzzle();
    });
    // The key field keeps the focus through presses; a tap's click opens
    // the phone's keyboard, which only a click may do.
    for (const grid of [diagram, author, answer]) {
      grid.addEventListener('mousedown', (event) => event.preventDefault());
      grid.addEventListener('click', focusPuzzle);
    }
  }

  function wireTools() {
    // The tools act on the puzzle without taking its keyboard away.
    for (const button of $('tools').querySelectorAll('button'))
      button.addEventListener('mousedown', (event) => event.preventDefault());
    $('help-button').addEventListener('click', toggleHelp);
    $('check-button').addEventListener('click', checkAnswers);
    $('letter-button').addEventListener('click', () => act(game._vx_fill_letter()));
    $('word-button').addEventListener('click', () => act(game._vx_fill_word()));
    const reveal = $('reveal-button');
    reveal.addEventListener('pointerdown', (event) => {
      reveal.setPointerCapture(event.pointerId);
      startReveal();
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) reveal.addEventListener(type, endReveal);
    reveal.addEventListener('keydown', (event) => {
      if (event.key === ' ' || event.key === 'Enter') { event.preventDefault(); startReveal(); }
    });
    reveal.addEventListener('keyup', (event) => { if (event.key === ' ' || event.key === 'Enter') endReveal(); });
    reveal.addEventListener('blur', endReveal);
    reveal.addEventListener('contextmenu', (event) => event.preventDefault());
    $('save-button').addEventListener('click', saveLetters);
    $('load-button').addEventListener('click', () => $('load-file').click());
    $('load-file').addEventListener('change', (event) => {
      const file = event.target.files[0];
      event.target.value = '';
      if (file) loadLetters(file);
    });
    $('message').addEventListener('close', focusPuzzle);
  }

  // ---- Start

  function fail(message) {
    const paragraph = document.createElement('p');
    paragraph.className = 'failure';
    paragraph.setAttribute('role', 'alert');
    paragraph.textContent = message;
    document.body.replaceChildren(paragraph);
  }

  function recordBytes() {
    try {
      return Uint8Array.from(atob($('vorlix-record').textContent.replace(/\s+/g, '')), (ch) => ch.charCodeAt(0));
    } catch {
      return new Uint8Array(0);
    }
  }

  function loadPuzzle(pageName) {
    putInput(recordBytes());
    const nameBytes = new TextEncoder().encode(`${pageName}\0`);
    const name = game._malloc(nameBytes.length);
    game.HEAPU8.set(nameBytes, name);
    const fault = textOf(game._vx_load(name));
    game._free(name);
    return fault;
  }

  async function start() {
    performance.mark('vorlix-start');
    game = await createVorlix({ page: drawing });
    performance.mark('vorlix-module');
    const pageName = decodeURIComponent(location.pathname.split('/').pop() || 'index.html');
    const fault = loadPuzzle(pageName);
    if (fault) { fail(fault); return; }
    const author = textOf(game._vx_author()).trim();
    document.title = `${pageTitle()}  by ${author}`;
    puzzle = {
      cols: game._vx_cols(), rows: game._vx_rows(), words: game._vx_word_count(),
      clueWords: Array.from({ length: game._vx_clue_line_count() }, (_, line) => game._vx_clue_word(line)),
    };
    puzzle.across = Math.max(puzzle.cols, puzzle.words, game._vx_longest_word(), 1);
    storageKey = `vorlix-letters-${textOf(game._vx_progress_key())}`;
    restore();
    makeGrid($('diagram'), puzzle.rows, puzzle.cols, (col, row) => `d${col}-${row}`);
    makeGrid($('author'), 1, puzzle.words, (col) => `a${col}`);
    makeGrid($('answer'), 1, puzzle.across, (col) => `w${col}`);
    $('player').hidden = false;
    layOut();
    letters = latin1(bytesAt(game._vx_progress_text()));
    nameAll();
    fillClues();
    fillHelp();
    showSelectedClue();
    placeKeys();
    store();
    wireSquares();
    wireTools();
    document.addEventListener('keydown', onKeyDown);
    $('keys').addEventListener('beforeinput', onBeforeInput);
    $('keys').addEventListener('input', onInput);
    window.addEventListener('resize', () => requestAnimationFrame(layOut));
    focusPuzzle();
    document.documentElement.dataset.ready = 'true';
    performance.mark('vorlix-ready');
  }

  start().catch((error) => fail(`The puzzle could not be started: ${error.message}`));
})();
