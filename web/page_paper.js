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

// The solution's own page follows the puzzle's, when asked for.
function fillSolution() {
  const lines = textOf(game._vx_solution()).split('\n');
  const grid = $('solution-grid');
  grid.style.setProperty('--cols', puzzle.cols);
  let markup = '';
  for (const line of lines.slice(0, puzzle.rows))
    for (const ch of line) markup += ch === '#' ? '<span class="black"><\/span>' : `<span>${escapeHtml(ch)}<\/span>`;
  grid.innerHTML = markup;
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
  const grid = $('diagram'), [under, marks] = grid.querySelectorAll('canvas:not(.print-copy)');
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
  if (marks) context.drawImage(marks, 0, 0);
}
