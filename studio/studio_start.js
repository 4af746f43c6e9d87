// The start: the maker's module, the last draft back from storage, and every
// field, key and button wired to the draft.

// ---- Start

let maker = null;
let compiledMaker = null;  // the maker's compiled code, for the page and the search's worker

function setStatus(text, error = false) {
  $('status').textContent = text;
  $('status').classList.toggle('error', error);
}

function refresh() {
  show(studioBridge.ask(maker, { op: 'analyze', draft }), draft);
  markWordNet(draft);
  showSteps();
  document.title = draft.title ? `${draft.title} - Vorlix Studio` : 'Vorlix Studio';
}

function watchFields() {
  for (const field of document.querySelectorAll('[data-field]'))
    field.addEventListener('input', () => change((next) => { next[field.dataset.field] = readField(field); }, field.id));
  $('answers').addEventListener('input', (event) => {
    const { row, part } = event.target.dataset;
    if (!part) return;
    change((next) => {
      while (next.rows.length <= row) next.rows.push({ answer: '', clue: '' });
      const written = next.rows[row];
      written[part] = event.target.value;
      // An answer typed is the author's; a clue typed is its answer's.
      if (part === 'answer') written.found = false;
      else written.clueFor = written.answer;
    }, `${part}-${row}`);
  });
  $('undo-button').addEventListener('click', undo);
  $('redo-button').addEventListener('click', redo);
  $('new-button').addEventListener('click', () => startDraft(emptyDraft()));
  // At a phone's width the tools fold into a menu, which a tool's press closes.
  $('menu-button').addEventListener('click', () => {
    const open = document.querySelector('header').classList.toggle('menu-open');
    $('menu-button').setAttribute('aria-expanded', String(open));
  });
  $('tools').addEventListener('click', (event) => {
    if (!event.target.closest('button') || getComputedStyle($('menu-button')).display === 'none') return;
    document.querySelector('header').classList.remove('menu-open');
    $('menu-button').setAttribute('aria-expanded', 'false');
  });
  // The studio's own history serves every field, so one Ctrl+Z undoes the
  // last edit wherever it was made.
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    const key = event.key.toLowerCase();
    const redoKey = key === 'y' || (key === 'z' && event.shiftKey);
    if (key !== 'z' && !redoKey) return;
    event.preventDefault();
    if (redoKey) redo();
    else undo();
  });
}

async function start() {
  compiledMaker = await WebAssembly.compile(await unpack('studio-wasm'));
  maker = await studioBridge.start(compiledMaker);
  watchFields();
  watchFiles();
  watchFind();
  watchIdeas();
  restore();
  document.querySelector('main').hidden = false;
  document.documentElement.dataset.ready = '';
  warmWorker();
  warmIdeas();
}

start().catch((error) => setStatus(`Vorlix Studio could not start: ${error.message}`, true));
