// Clue ideas: beside each answer, the senses WordNet gives its word, its
// lemma and its phrases, looked up by the maker in a worker of its own. That
// worker starts, and unpacks the dictionary, as soon as the studio is ready
// and the page idle (or at the first press, if that comes sooner), so the
// studio opens as quickly as without them and the first press rarely waits
// on the dictionary; a search under way never holds them up.
// Nothing goes into a clue until the author chooses.

// ---- Clue ideas

let ideasWorker = null;
const ideasAsked = new Map();  // request number to the promise's resolve
let ideasNumber = 0;

function startIdeasWorker() {
  const started = startMakerWorker();
  started.onmessage = (event) => {
    const { number, answer } = event.data;
    ideasAsked.get(number)?.(answer);
    ideasAsked.delete(number);
  };
  started.onerror = (event) => {
    for (const resolve of ideasAsked.values()) resolve({ error: event.message });
    ideasAsked.clear();
    ideasWorker = null;
  };
  started.postMessage({ compiled: compiledMaker, lexicon: $('vorlix-lexicon').textContent });
  return started;
}

function warmIdeas() {
  if (!carriesLexicon) return;
  // The next task, not the page's idle time: an author who opens the studio
  // to write clues presses at once, and the worker's work is off this thread.
  setTimeout(() => { ideasWorker ??= startIdeasWorker(); }, 0);
}

function askIdeasWorker(request) {
  ideasWorker ??= startIdeasWorker();
  const number = ++ideasNumber;
  return new Promise((resolve) => {
    ideasAsked.set(number, resolve);
    ideasWorker.postMessage({ number, request });
  });
}
const askIdeas = (word) => askIdeasWorker({ op: 'ideas', word });

// A clue that names its answer, or the answer's lemma, is marked beside it,
// and so is an answer that shares a lemma with another; the ideas' worker,
// which holds the dictionary, tells which. The answer to an earlier draft
// than the last asked about is not shown.
let wordNetMarksAsked = 0;
async function markWordNet(written) {
  if (!carriesLexicon) return;
  const rows = written.rows.map(({ answer, clue }) => ({ answer, clue }));
  const asked = ++wordNetMarksAsked;
  const answer = rows.filter((row) => row.answer.trim()).length > 1 || rows.some((row) => row.answer.trim() && row.clue.trim())
    ? await askIdeasWorker({ op: 'wordNetMarks', rows }) : { marks: [] };
  if (asked !== wordNetMarksAsked || answer.error) return;
  document.querySelectorAll('#answers .wordnet-marks').forEach((mark, index) => {
    const text = (answer.marks[index] ?? []).join('; ');
    if (mark.textContent !== text) mark.textContent = text;
  });
}

function closeIdeas(row) {
  const list = $(`row-ideas-${row}`), button = list?.closest('tr').querySelector('.ideas-button');
  if (!list || list.hidden) return;
  list.hidden = true;
  list.replaceChildren();
  button.setAttribute('aria-expanded', 'false');
}

async function toggleIdeas(button) {
  const row = Number(button.dataset.row), list = $(`row-ideas-${row}`);
  if (!list.hidden) {
    closeIdeas(row);
    return;
  }
  const word = button.dataset.word;
  document.querySelectorAll('.ideas-button[aria-expanded="true"]').forEach((open) => closeIdeas(Number(open.dataset.row)));
  list.hidden = false;
  button.setAttribute('aria-expanded', 'true');
  list.replaceChildren(element('p', { className: 'note', textContent: `Looking up ${word}…` }));
  const answer = await askIdeas(word);
  // The author may have closed the list, or changed the answer, meanwhile.
  if (list.hidden || button.dataset.word !== word) return;
  showIdeas(list, row, word, answer);
  document.documentElement.dataset.ideasShown = word;
}

function showIdeas(list, row, word, answer) {
  if (answer.error) {
    list.replaceChildren(element('p', { className: 'marks', textContent: `No clue ideas: ${answer.error}` }));
    return;
  }
  const groups = answer.entries.map((entry) => element('li', {}, [
    element('span', { className: 'entry', textContent: entry.heading }),
    element('ul', {}, entry.senses.map((sense) => {
      const choose = element('button', { type: 'button', className: 'idea' }, [
        element('span', { className: 'pos', textContent: sense.partOfSpeech }), ' ', sense.gloss,
        ...(sense.synonyms.length ? [element('span', { className: 'synonyms', textContent: ` (${sense.synonyms.join(', ')})` })] : []),
        ...(sense.givesAway ? [element('span', { className: 'marks', textContent: ' (gives the answer away as it stands)' })] : [])]);
      choose.addEventListener('click', () => chooseIdea(row, sense.clue));
      return element('li', {}, [choose]);
    })),
  ]));
  const heading = element('p', { className: 'note', textContent: groups.length
    ? `Senses of ${word}: choose one to put it in the clue, then make it your own.`
    : `WordNet has no senses of ${word}.` });
  list.replaceChildren(heading, ...(groups.length ? [element('ul', { className: 'entries' }, groups)] : []));
}

function chooseIdea(row, clue) {
  closeIdeas(row);
  change((next) => {
    while (next.rows.length <= row) next.rows.push({ answer: '', clue: '' });
    next.rows[row].clue = clue;
    next.rows[row].clueFor = next.rows[row].answer;
  });
  const field = document.querySelector(`#answers input.clue[data-row="${row}"]`);
  field.focus();
  field.setSelectionRange(field.value.length, field.value.length);
}

function watchIdeas() {
  $('answers').addEventListener('click', (event) => {
    const button = event.target.closest('.ideas-button');
    if (button) toggleIdeas(button);
  });
  $('answers').addEventListener('keydown', (event) => {
    const list = event.target.closest('.ideas');
    if (event.key !== 'Escape' || !list) return;
    const button = list.closest('tr').querySelector('.ideas-button');
    closeIdeas(Number(button.dataset.row));
    button.focus();
  });
}
