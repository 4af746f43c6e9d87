// Messages, Help and the tools; keys, presses and taps turned into the
// game's calls.

// ---- Messages, help and the commands

function showMessage(text, title = messageTitle()) {
  const dialog = $('message');
  // A newer message replaces one still open.
  if (dialog.open) dialog.close();
  $('message-title').textContent = title;
  $('message-text').textContent = text;
  dialog.showModal();
  return new Promise((resolve) => dialog.addEventListener('close', resolve, { once: true }));
}

function toggleHelp() {
  const help = $('help'), button = $('help-button');
  // Filled when first asked for: the start has better things to do.
  if (!$('help-text').firstChild) fillHelp();
  if (help.open) help.close(); else help.show();
  button.title = help.open ? 'Close Help' : 'Open Help';
  button.setAttribute('aria-expanded', String(help.open));
}

// The page's own keys and gestures, beside the Windows player's.
const PageHelp = [
  '#ON THIS PAGE',
  'TAP a square to highlight entry and open the keyboard',
  'LONG PRESS on diagram to locate letter in acrostic',
  'TAP a CLUE: the bar at the top shows it with its answer',
  'SWIPE a diagram wider than the screen to see the rest',
  'TYPE on: the cursor runs through the quotation, and from a word to the next clue to fill',
  'BACKSPACE goes back the same way',
  'CHECK LETTER and CHECK WORD cross out wrong letters at the cursor',
  'AUTOCHECK checks each letter as it is typed',
  'PENCIL enters letters lighter, to be replaced in pen',
  'ARROW keys move; TAB and SHIFT+TAB choose the next word',
  'CTRL+Z undoes, CTRL+Y redoes; UNDO and REDO on a phone',
  'F1 opens and closes this Help',
  'F2 or the TIMER pauses and shows the timer',
  'ESC leaves the puzzle for the CLUES: ARROW keys, HOME and END go through them, ENTER types into one',
  'TAB from the CLUES goes on to the buttons',
  'TOOLS opens the tools on a small screen',
  'PRINT gives a paper copy; PRINT SOLUTION adds the solution',
  'SAVE LETTERS and LOAD LETTERS move letters to and from Windows',
];

function fillHelp() {
  const box = $('help-text');
  let list = null;
  for (const line of [...textOf(game._vx_help()).split('\n').filter(Boolean), ...PageHelp]) {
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

// The greeting of a solved diagram, whether Check Answers found it or the
// last letter typed made it; Check Answers pressed while it is under way
// waits for it rather than greeting twice.
let greeting = null;
function greet() {
  if (!greeting) {
    greeting = (async () => {
      timer.solved = true;
      runTimer();
      store();
      await celebrate();
      await showMessage(completionText(), withByline(messageTitle()));
    })().finally(() => { greeting = null; });
  }
  return greeting;
}

async function checkAnswers() {
  const outcome = game._vx_check();
  if (outcome === 0) {
    await showMessage(Messages.incomplete);
  } else if (outcome === 2) {
    await greet();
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
  game._vx_mark_reveal();
  store();
  // What it shows is given away, and named so.
  nameAll();
  $('reveal-button').classList.add('held');
  game._vx_paint_reveal();
}
function endReveal() {
  if (!revealing) return;
  revealing = false;
  $('reveal-button').classList.remove('held');
  paintAll();
}

// The toggles: the game keeps them, the buttons show them.
function showToggles() {
  $('autocheck').setAttribute('aria-pressed', String(game._vx_autocheck() === 1));
  $('pencil').setAttribute('aria-pressed', String(game._vx_pencil() === 1));
}
function setAutocheck(on) {
  const redraw = game._vx_set_autocheck(on ? 1 : 0);
  showToggles();
  act(redraw);
}
function setPencil(on) {
  game._vx_set_pencil(on ? 1 : 0);
  showToggles();
  store();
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
  } else if (key === 'F2') {
    toggleTimer();
  } else if (event.ctrlKey || event.metaKey) {
    const letter = key.toLowerCase();
    if (letter === 'z') act(event.shiftKey ? game._vx_redo() : game._vx_undo());
    else if (letter === 'y') act(game._vx_redo());
    else return;
  } else if (event.target === $('clues')) {
    return;  // the list's own keys
  } else if (onButton && (key === 'Enter' || key === ' ' || key === 'Tab')) {
    return;
  } else if (key === 'Tab') {
    if (!puzzleHasKeyboard()) return;
    act(game._vx_next_word(event.shiftKey ? 1 : 0));
  } else if (key === 'Escape') {
    if (!puzzleHasKeyboard()) return;
    $('clues').focus();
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
// Text a keyboard composes (predictive keyboards do) counts once it is done:
// the field is emptied only when no composition is running in it.
function onInput(event) {
  const keys = event.target;
  if (event.isComposing || !keys.value) return;
  const text = keys.value;
  keys.value = '';
  typeText(text);
}
function onCompositionEnd(event) {
  event.target.value = '';
  typeText(event.data || '');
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
  $('check-letter').addEventListener('click', () => act(game._vx_check_letter()));
  $('check-word').addEventListener('click', () => act(game._vx_check_word()));
  $('autocheck').addEventListener('click', () => setAutocheck(!game._vx_autocheck()));
  $('pencil').addEventListener('click', () => setPencil(!game._vx_pencil()));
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
  $('undo-button').addEventListener('click', () => act(game._vx_undo()));
  $('redo-button').addEventListener('click', () => act(game._vx_redo()));
  $('print-button').addEventListener('click', () => window.print());
  $('print-solution-button').addEventListener('click', printSolution);
  $('save-button').addEventListener('click', saveLetters);
  $('load-button').addEventListener('click', () => $('load-file').click());
  $('load-file').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) loadLetters(file);
  });
  $('message').addEventListener('close', focusPuzzle);
}
