// The acrostic notation on the page: square numbers and clue letters in the
// squares' corners, numbered blanks and clue letters in the clue list. The
// numbers are the game's; this only draws them.

// ---- Corner marks, drawn over the painter's squares on the same canvases:
// after every paint, on the squares it painted. A canvas of their own would
// cost the browser some megabytes more.

const MarkFont = 'Arial, "Liberation Sans", Helvetica, sans-serif';
const setMarkSize = (context, size) => { context.font = `${size}px ${MarkFont}`; };

// Each pair of marks' place in its square, as the view sets it, kept for
// the square size it was found for. Arial's digits are all of one width, so
// a number's length stands for it.
const markPlaces = { cellSize: 0, byText: new Map() };
const markKey = (number, letter) => `${number.length} ${letter}`;
function placeMarks(context, marks, letterInkTop) {
  if (markPlaces.cellSize !== cellSize) Object.assign(markPlaces, { cellSize, byText: new Map() });
  const missing = new Map();
  for (const [, , number, letter] of marks) {
    const key = markKey(number, letter);
    if (!markPlaces.byText.has(key)) missing.set(key, [number, letter]);
  }
  if (missing.size === 0) return;
  // Advance widths scale with the type: measured at one large size, each
  // number's length and each clue letter once.
  setMarkSize(context, 100);
  const widths = new Map([['', 0]]);
  const width = (text) => {
    const key = /^\d/.test(text) ? text.length : text;
    if (!widths.has(key)) widths.set(key, context.measureText(text).width / 100);
    return widths.get(key);
  };
  for (const [key, [number, letter]] of missing) {
    const pointer = game._vx_corner_marks(width(number), width(letter), FontCapHeight, letterInkTop);
    const [size, numberLeft, numberBaseline, letterLeft, letterBaseline] = Array.from(game.HEAP32.subarray(pointer >> 2, (pointer >> 2) + 5), (v) => v / 64);
    markPlaces.byText.set(key, { size, numberLeft, numberBaseline, letterLeft, letterBaseline });
  }
}

// Marks: [col, row, number or '', clue letter or '']. Drawn a type size at
// a time: setting the type costs more than the text.
function drawMarks(context, marks, letterInkTop) {
  placeMarks(context, marks, letterInkTop);
  const bySize = new Map();
  for (const mark of marks) {
    const place = markPlaces.byText.get(markKey(mark[2], mark[3]));
    if (!bySize.has(place.size)) bySize.set(place.size, []);
    bySize.get(place.size).push([mark, place]);
  }
  for (const [size, sized] of bySize) {
    setMarkSize(context, size);
    for (const [[col, row, number, letter], place] of sized) {
      const left = (col - 1) * cellSize, top = (row - 1) * cellSize;
      if (number) context.fillText(number, left + place.numberLeft, top + place.numberBaseline);
      if (letter) context.fillText(letter, left + place.letterLeft, top + place.letterBaseline);
    }
  }
}

function diagramNotation() {
  if (!puzzle.notation) puzzle.notation = textOf(game._vx_diagram_notation()).split('\n');
  return puzzle.notation;
}

// The marks of the given squares ([col, row] each), or of every square.
// A square listed twice is marked once: marks drawn over themselves darken.
function diagramMarks(squares = null) {
  const marks = [], notation = diagramNotation(), seen = new Set();
  const add = (col, row) => {
    const index = (row - 1) * puzzle.cols + col - 1, line = notation[index];
    if (!line || seen.has(index)) return;
    seen.add(index);
    const [number, letter] = line.split(' ');
    marks.push([col, row, number, letter]);
  };
  if (squares) for (const [col, row] of squares) add(col, row);
  else for (let row = 1; row <= puzzle.rows; ++row) for (let col = 1; col <= puzzle.cols; ++col) add(col, row);
  return marks;
}
const drawDiagramMarks = (marks) => drawCanvasMarks(CanvasIds.diagram, marks);

// The word whose answer holds a diagram square, from its clue letter; 0 for none.
function wordOfSquare(col, row) {
  const line = diagramNotation()[(row - 1) * puzzle.cols + col - 1] ?? '';
  return Math.max(0, puzzle.clueLetters.indexOf(line.slice(line.indexOf(' ') + 1)));
}

// A word's blanks: [{number, letter}], the letter a space when empty.
function blanksOf(word) {
  return textOf(game._vx_word_blanks(word)).split('\n').filter(Boolean)
    .map((line) => ({ number: line.slice(0, line.indexOf(' ')), letter: line.slice(line.indexOf(' ') + 1) }));
}

function drawNotation() {
  drawDiagramMarks(diagramMarks());
  drawAuthorNotation();
  drawAnswerNotation();
}
function drawCanvasMarks(id, marks) {
  const { context, letterInkTop } = canvases[id];
  context.save();
  context.textBaseline = 'alphabetic';
  context.fillStyle = palette().mark;
  drawMarks(context, marks, letterInkTop);
  context.restore();
}
function drawAuthorNotation() {
  drawCanvasMarks(CanvasIds.author, Array.from({ length: puzzle.words }, (_, i) => [i + 1, 1, '', puzzle.clueLetters[i + 1]]));
}
function drawAnswerNotation() {
  const word = game._vx_current_word();
  drawCanvasMarks(CanvasIds.answer, word ? blanksOf(word).map((blank, i) => [i + 1, 1, blank.number, '']) : []);
}

// ---- The clue list: the clue's letter, its text, then its numbered blanks

function clueTextOf(word) {
  return details.clues?.[word - 1] ?? textOf(game._vx_clue_text(word));
}

// A word's blanks, each with its square's number over it.
function blanksMarkup(entries) {
  let markup = '';
  for (const { number, letter } of entries)
    markup += `<span class="blank"><sup>${number}<\/sup>${letter === ' ' ? '&nbsp;' : escapeHtml(letter)}<\/span>`;
  return markup;
}
function fillBlanks(blanks, word) {
  const entries = blanksOf(word), markup = blanksMarkup(entries);
  blanks.spoken = spokenBlanks(entries);
  rename(blanks.parentElement, clueName(word, blanks.spoken));
  if (blanks.markup === markup) return;
  blanks.markup = markup;
  blanks.innerHTML = markup;
}
// A clue as a screen reader says it: its letter and text, then its answer's
// length and letters, without the blanks' numbers.
function spokenBlanks(entries) {
  const spoken = `${entries.length} letters`;
  if (entries.every(({ letter }) => letter === ' ')) return spoken;
  return `${spoken}: ${entries.map(({ letter }) => (letter === ' ' ? 'blank' : letter)).join(' ')}`;
}
const clueName = (word, spoken) => `${puzzle.clueLetters[word]}: ${clueTextOf(word)}, ${spoken}`;
const escapeHtml = (text) => text.replace(/[&<>"]/g, (ch) => `&#${ch.charCodeAt(0)};`);

// Every clue as one piece of markup, an option of the list each: the
// browser's parser makes them faster than a call for each part would. Each
// clue's blanks keep what they were made of, so a change redraws only them.
function fillClueList(list) {
  const made = [];
  let markup = '';
  puzzle.clueWords.forEach((word, line) => {
    const entries = blanksOf(word), blanks = { markup: blanksMarkup(entries), spoken: spokenBlanks(entries) };
    made.push(blanks);
    markup += `<li role="option" id="clue-${line}" aria-selected="false" aria-label="${escapeHtml(clueName(word, blanks.spoken))}">` +
      `<span class="clue-letter">${escapeHtml(puzzle.clueLetters[word])}<\/span>` +
      `<span class="clue-text">${escapeHtml(clueTextOf(word))}<\/span><span class="blanks">${blanks.markup}<\/span><\/li>`;
  });
  list.innerHTML = markup;
  [...list.children].forEach((item, line) => Object.assign(item.lastChild, made[line]));
}
