// Colour schemes and paper: the canvases drawn again when the scheme
// changes, a print in black on white with the diagram as one picture, and
// the solution's own page.

// The canvases follow the colour scheme, and print in black on white.
function wireColours() {
  const repaint = () => { forgetPalette(); if (cellSize) paintAll(); };
  for (const query of ['(prefers-color-scheme: dark)', '(forced-colors: active)'])
    window.matchMedia(query).addEventListener('change', repaint);
  const print = (paper) => {
    printing = paper;
    document.documentElement.classList.toggle('printing', paper);
    forgetPalette();
    layOut();
    paintAll();
  };
  window.addEventListener('beforeprint', () => {
    print(true);
    copyForPrint();
  });
  window.addEventListener('afterprint', () => {
    document.body.classList.remove('print-solution');
    print(false);
  });
}

// The solution's own page follows the puzzle's, when asked for. Its squares
// are drawn as a picture: a printer left to its default prints no
// backgrounds, and black squares drawn as backgrounds would come out white.
const SolutionSquarePixels = 60;
function fillSolution() {
  const lines = textOf(game._vx_solution()).split('\n');
  const grid = $('solution-grid'), s = SolutionSquarePixels;
  grid.style.setProperty('--cols', puzzle.cols);
  grid.style.setProperty('--rows', puzzle.rows);
  grid.width = puzzle.cols * s + 2;
  grid.height = puzzle.rows * s + 2;
  const context = grid.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, grid.width, grid.height);
  context.fillStyle = '#000';
  context.font = `bold ${Math.round(s * 0.59)}px Arial, "Liberation Sans", Helvetica, sans-serif`;
  context.textAlign = 'center';
  context.textBaseline = 'middle';
  lines.slice(0, puzzle.rows).forEach((line, row) => {
    [...line].forEach((ch, col) => {
      if (ch === '#') context.fillRect(col * s, row * s, s + 2, s + 2);
      else context.fillText(ch, col * s + 1 + s / 2, row * s + 1 + s / 2 + s * 0.04);
    });
  });
  for (let col = 0; col <= puzzle.cols; ++col) context.fillRect(col * s, 0, 2, grid.height);
  for (let row = 0; row <= puzzle.rows; ++row) context.fillRect(0, row * s, grid.width, 2);
  $('solution').querySelector('h2').textContent = `${$('puzzle-title').textContent}: solution`;
  $('solution-answers').replaceChildren(...lines.slice(puzzle.rows, puzzle.rows + puzzle.words).map((answer, i) => {
    const item = document.createElement('li');
    item.textContent = `${puzzle.clueLetters[i + 1]}  ${answer}`;
    return item;
  }));
}
function printSolution() {
  fillSolution();
  document.body.classList.add('print-solution');
  window.print();
}

// Paper gets the diagram as one picture: a canvas drawn in many steps can
// reach the printer with only its last steps.
function copyForPrint() {
  const grid = $('diagram'), under = grid.querySelector('canvas:not(.print-copy)');
  let copy = grid.querySelector('canvas.print-copy');
  if (!copy) {
    copy = document.createElement('canvas');
    copy.className = 'print-copy';
    copy.setAttribute('aria-hidden', 'true');
    grid.append(copy);
  }
  copy.width = under.width;
  copy.height = under.height;
  const context = copy.getContext('2d');
  context.drawImage(under, 0, 0);
}
