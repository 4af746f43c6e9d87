// The squares as elements over the canvases, named as the view names them;
// the clue list; what an action changed, brought up to date; sizing.

// ---- Squares as elements, named as the view names them

// Hundreds of elements in one piece of markup: the browser's parser makes
// them faster than one call each would.
function makeGrid(grid, rowCount, colCount, idOf) {
  let markup = '';
  for (let row = 1; row <= rowCount; ++row) {
    markup += `<div role="row" style="--r:${row}">`;
    for (let col = 1; col <= colCount; ++col) markup += `<div role="gridcell" id="${idOf(col, row)}" style="--c:${col}"><\/div>`;
    markup += '<\/div>';  // the escaped slash keeps the page's script element whole
  }
  grid.insertAdjacentHTML('beforeend', markup);
}
const diagramCell = (col, row) => $(`d${col}-${row}`);

// Screen readers hear of a name only when it changes.
function rename(element, name) {
  if (element.getAttribute('aria-label') !== name) element.setAttribute('aria-label', name);
}
function nameDiagramSquare(col, row) {
  rename(diagramCell(col, row), textOf(game._vx_diagram_square_name(col, row)));
}
function nameStrips() {
  for (let word = 1; word <= puzzle.words; ++word) rename($(`a${word}`), textOf(game._vx_author_square_name(word)));
  for (let position = 1; position <= puzzle.across; ++position)
    rename($(`w${position}`), textOf(game._vx_answer_square_name(position)));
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
  rename(keys, home === $('player') ? 'Puzzle' : home.getAttribute('aria-label'));
  // The pinned bar is always in view: scrolling to it would only move the page.
  if (hadFocus) keys.focus({ preventScroll: home === $('player') || $('bar').contains(home) });
}

function announce(changed) {
  if (changed.length === 0) return;
  const names = changed.slice(0, 5).map(([col, row]) => diagramCell(col, row).getAttribute('aria-label'));
  if (changed.length > 5) names.push(`and ${changed.length - 5} more`);
  $('announce').textContent = names.join('; ');
}

// ---- Clue list: one list box, a single stop for Tab, whose option is the
// game's selected clue

function fillClues() {
  const list = $('clues');
  fillClueList(list);
  // The keys go into a clue's word at once; on a phone the tap, being a
  // click, may open the keyboard.
  list.addEventListener('click', (event) => {
    const item = event.target.closest('#clues > li');
    if (item) takeClue([...list.children].indexOf(item));
  });
  list.addEventListener('keydown', onClueListKey);
}
function showSelectedClue() {
  showBarClue();
  const selected = game._vx_selected_clue_line(), list = $('clues');
  // Only what changed is written: screen readers hear of every change.
  [...list.children].forEach((item, line) => {
    const chosen = String(line === selected);
    if (item.getAttribute('aria-selected') === chosen) return;
    item.classList.toggle('selected', line === selected);
    item.setAttribute('aria-selected', chosen);
  });
  if (selected >= 0) list.setAttribute('aria-activedescendant', `clue-${selected}`);
  else list.removeAttribute('aria-activedescendant');
}

// A clue pressed, tapped or entered from the list takes the keys into its
// word.
function takeClue(line) {
  act(game._vx_choose_clue_line(line));
  focusPuzzle();
}

// The arrows, Home and End go through the clues, each chosen as it is
// reached; a letter goes to the next clue of that letter.
function onClueListKey(event) {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const count = puzzle.clueWords.length, current = game._vx_selected_clue_line();
  const key = event.key;
  let line;
  if (key === 'ArrowDown') line = current + 1;
  else if (key === 'ArrowUp') line = current < 0 ? 0 : current - 1;
  else if (key === 'Home') line = 0;
  else if (key === 'End') line = count - 1;
  else if (key === 'Enter' || key === ' ') line = Math.max(current, 0);
  else if (/^[a-z]$/i.test(key)) line = nextClueOfLetter(key.toUpperCase(), current);
  else return;
  event.preventDefault();
  if (count === 0 || line < 0) return;
  line = Math.min(line, count - 1);
  if (key === 'Enter' || key === ' ') { takeClue(line); return; }
  act(game._vx_choose_clue_line(line));
  $('clues').children[line].scrollIntoView({ block: 'nearest' });
}
function nextClueOfLetter(letter, current) {
  const count = puzzle.clueWords.length;
  for (let step = 1; step <= count; ++step) {
    const line = (current + step + count) % count;
    if (puzzle.clueLetters[puzzle.clueWords[line]].startsWith(letter)) return line;
  }
  return -1;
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
  // Squares drawn again may have changed their marks, not only their letters.
  for (const [col, row] of changed) nameDiagramSquare(col, row);
  for (const [col, row] of redraw.squares) nameDiagramSquare(col, row);
  if (changed.length || redraw.flags & (RedrawFlags.author | RedrawFlags.answer | RedrawFlags.window))
    nameStrips();
  // A changed letter's blank stands in the line of its square's word.
  const lines = new Set(redraw.words);
  if (redraw.flags & RedrawFlags.window) puzzle.clueWords.forEach((word) => lines.add(word));
  for (const [col, row] of changed) lines.add(wordOfSquare(col, row));
  const items = $('clues').children;
  puzzle.clueWords.forEach((word, line) => {
    if (lines.has(word)) fillBlanks(items[line].querySelector('.blanks'), word);
  });
  // The painter drew these squares anew, without their marks.
  if (redraw.flags & RedrawFlags.window) drawDiagramMarks(diagramMarks());
  else if (redraw.squares.length) drawDiagramMarks(diagramMarks(redraw.squares));
  if (redraw.flags & (RedrawFlags.author | RedrawFlags.window)) drawAuthorNotation();
  if (redraw.flags & (RedrawFlags.answer | RedrawFlags.window)) drawAnswerNotation();
  showSelectedClue();
  // Phones have no Ctrl+Z: the page offers undo and redo as buttons.
  $('undo-button').disabled = !game._vx_can_undo();
  $('redo-button').disabled = !game._vx_can_redo();
  placeKeys();
  announce(changed);
  store();
  if (redraw.flags & RedrawFlags.solved) greet();
  else if (redraw.flags & RedrawFlags.fullButWrong) showMessage(Messages.errors);
}

// ---- Painting and sizing

// Squares a finger can hit: a diagram wider than the screen scrolls in its
// own area rather than shrink below that.
function chooseCellSize() {
  // The window's width, less a scroll bar's room, asks for no layout.
  const width = window.innerWidth - 16 - ScrollBarRoom;
  const byWidth = Math.floor((width - 1) / puzzle.across);
  const byHeight = Math.floor((window.innerHeight * 0.62) / (puzzle.rows + 2));
  return Math.max(SmallestCell, Math.min(byWidth, byHeight, LargestCell));
}

function sizeCanvas(id, grid, squaresWide, squaresHigh, fontHeight) {
  const element = grid.querySelector('canvas');
  const ratio = printing ? PrintPixelRatio : window.devicePixelRatio || 1;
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
  const ascent = Math.round(em * FontAscent);
  // Where a typed letter's ink begins: the corner marks stay above it.
  const letterInkTop = cellSize - fontHeight + ascent - FontCapHeight * em;
  canvases[id] = { element, context, ascent, letterInkTop };
}

function layOut() {
  const size = chooseCellSize(), ratio = printing ? PrintPixelRatio : window.devicePixelRatio;
  if (size === cellSize && ratio === pixelRatio) return;
  cellSize = size;
  pixelRatio = ratio;
  const fontHeight = game._vx_set_cell_size(cellSize);
  sizeCanvas(CanvasIds.diagram, $('diagram'), puzzle.cols, puzzle.rows, fontHeight);
  $('diagram').style.setProperty('--cols', puzzle.cols);
  $('diagram').style.setProperty('--rows', puzzle.rows);
  sizeCanvas(CanvasIds.author, $('author'), puzzle.words, 1, fontHeight);
  sizeCanvas(CanvasIds.answer, $('answer'), puzzle.across, 1, fontHeight);
  paintAll();
}

function paintAll() {
  game._vx_paint_all();
  if (revealing) game._vx_paint_reveal();
  drawNotation();
}
