// The page's side of the compiled game: its constants and state, bytes in and
// out of the module's memory, and the drawing interface the painter calls.

const $ = (id) => document.getElementById(id);
const CanvasIds = { diagram: 0, author: 1, answer: 2 };
const RedrawFlags = { author: 1, answer: 2, window: 4, clueLine: 8, solved: 16, fullButWrong: 32 };
const Directions = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3 };
const Messages = {
  incomplete: 'Puzzle has not been completed !',
  errors: 'There are errors in the solution !',
};
// Arial's ascent and cell height per em: the letters sit where Windows puts
// them. Its digits and capitals stand this high.
const FontAscent = 0.905, FontCell = 1.117, FontCapHeight = 0.716;
const CelebrationBatches = 120, CelebrationPauseMs = 10, CrossPauseMs = 5;
const LargestCell = 44, SmallestCell = 24, ScrollBarRoom = 17, PageMargin = 8;
const LargestProgressFile = 64 * 1024;

let game = null;      // the compiled module
let cellSize = 0, pixelRatio = 0;
const canvases = [];  // by CanvasIds: {element, context, ascent}
let puzzle = {};      // cols, rows, words, across, clueWords, clueLetters (by word), notation
let details = {};     // the puzzle's own texts beside the record: title, author, clues, ...
let letters = '';     // the progress text as last seen
let storedText = null;
let storageKey = '';
let storageBlocked = false;
let revealing = false;
let autocheckRestored = false;
let printing = false;  // the canvases are drawn for paper, finer than for the screen
const PrintPixelRatio = 3;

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

// The painter's colours, as the page's style names them for the light, dark
// and forced colour schemes (--paint-*); a colour the style does not name
// (the celebration's) is drawn as it is. Each is resolved once per scheme.
const PaintNames = new Map([[0x000000, 'line'], [0xffffff, 'face'], [0x800000, 'letter'], [0x00ffff, 'highlight'],
  [0x808080, 'reveal'], [0xc0c0c0, 'empty'], [0x0000ff, 'cross'], [0xb0ffff, 'word'], [0xb08070, 'pencil']]);
let paints = null;
function palette() {
  if (paints) return paints;
  const probe = document.createElement('i');
  document.body.append(probe);
  paints = {};
  for (const name of [...PaintNames.values(), 'block', 'mark']) {
    probe.style.color = `var(--paint-${name})`;
    paints[name] = getComputedStyle(probe).color;
  }
  probe.remove();
  return paints;
}
function forgetPalette() { paints = null; }
function colour(c) {
  const name = PaintNames.get(c);
  if (name) return palette()[name];
  return `#${[c & 255, (c >> 8) & 255, (c >> 16) & 255].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
}
const drawing = {
  rectangle(id, left, top, right, bottom, line, fill) {
    const c = canvases[id].context;
    // Black squares come as black boxes, the grid's lines as boxes one pixel
    // thin: a dark scheme keeps the squares dark inside their lines.
    const block = line === fill && fill === 0 && right - left > 2 && bottom - top > 2;
    c.fillStyle = colour(line);
    c.fillRect(left, top, right - left, bottom - top);
    c.fillStyle = block ? palette().block : colour(fill);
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
