// The pinned bars: the selected clue with its answer strip at the top, the
// tools at the bottom, both kept inside the visual viewport (a phone's
// keyboard shrinks it, not the window), and the tools' menu on small screens.

function pinBars() {
  const view = window.visualViewport, root = document.documentElement.style;
  if (view) {
    root.setProperty('--pin-top', `${Math.max(0, view.offsetTop)}px`);
    root.setProperty('--pin-bottom', `${Math.max(0, window.innerHeight - view.offsetTop - view.height)}px`);
  }
}

// The page keeps room for the bars under and over them.
function makeRoomForBars() {
  const main = $('player').style;
  main.setProperty('--bar-height', `${$('bar').offsetHeight}px`);
  main.setProperty('--tools-height', `${$('tools').offsetHeight}px`);
}

function showBarClue() {
  const line = game._vx_selected_clue_line(), word = line >= 0 ? puzzle.clueWords[line] : 0;
  const bar = $('selected-clue');
  bar.querySelector('.clue-letter').textContent = word ? puzzle.clueLetters[word] : '';
  bar.querySelector('.clue-text').textContent = word ? clueTextOf(word) : '';
}

function toggleMenu(open = !$('tools').classList.contains('menu-open')) {
  $('tools').classList.toggle('menu-open', open);
  $('menu-button').setAttribute('aria-expanded', String(open));
}

function wireBars() {
  const view = window.visualViewport;
  // Pinned where the style puts them until the visual viewport moves: asking
  // it at the start would lay the page out an extra time.
  if (view) for (const type of ['resize', 'scroll']) view.addEventListener(type, pinBars);
  // Measured once laid out, in the same frame: asking at once would lay the
  // whole page out an extra time at the start.
  const bars = new ResizeObserver(makeRoomForBars);
  bars.observe($('bar'));
  bars.observe($('tools'));
  $('menu-button').addEventListener('click', () => toggleMenu());
  // A tool used from the menu closes it; Show Solution closes it when let go.
  for (const button of $('tool-list').querySelectorAll('button:not(#reveal-button)'))
    button.addEventListener('click', () => toggleMenu(false));
  $('reveal-button').addEventListener('pointerup', () => toggleMenu(false));
}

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
