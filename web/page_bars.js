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

// The page keeps room for the bars under and over them, and scrolls a clue
// into view clear of them. Both are measured before either is set: a measure
// after a change lays the page out again. The room is set as the page's own
// padding, not as a variable every element would inherit and be styled anew
// for.
function makeRoomForBars() {
  const main = $('player').style, root = document.documentElement.style;
  const bar = $('bar').offsetHeight, tools = $('tools').offsetHeight;
  main.paddingTop = `${bar + PageMargin}px`;
  main.paddingBottom = `${tools + PageMargin}px`;
  root.scrollPaddingTop = `${bar + PageMargin / 2}px`;
  root.scrollPaddingBottom = `${tools + PageMargin / 2}px`;
}

function showBarClue() {
  const line = game._vx_selected_clue_line(), word = line >= 0 ? puzzle.clueWords[line] : 0;
  const bar = $('selected-clue');
  if (bar.word === word) return;
  bar.word = word;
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
  // A tool used closes the menu; Show Solution closes it when let go.
  for (const button of $('tools').querySelectorAll('button:not(#reveal-button):not(#menu-button)'))
    button.addEventListener('click', () => toggleMenu(false));
  $('reveal-button').addEventListener('pointerup', () => toggleMenu(false));
  // A tap anywhere else puts the menu away.
  document.addEventListener('pointerdown', (event) => {
    if (!$('tools').contains(event.target)) toggleMenu(false);
  });
}
