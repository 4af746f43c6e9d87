// Find answers: construct's search, run in a worker made from the page's own
// module, so the page answers keys while it runs and Cancel ends it at once.

// ---- Finding answers

// The search's worker starts, takes the compiled maker and reads the default
// list while the author writes, so Find answers only searches.
let worker = null;
let answered = null;  // what to do with the answer of the search under way
let wordList = null;
let wordListFile = null;  // the file wordList was read from, shown in its field
let defaultWords = null;

// A worker of the maker, made from the page's own scripts: nothing is fetched.
function startMakerWorker() {
  const text = ['studio-module', 'studio-bridge', 'studio-worker'].map((id) => $(id).textContent).join('\n;\n');
  const url = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
  const started = new Worker(url);
  URL.revokeObjectURL(url);
  return started;
}

function startWorker() {
  const started = startMakerWorker();
  started.onmessage = (event) => {
    if (event.data.warm) document.documentElement.dataset.searchReady = '';
    else if (event.data.progress) showProgress(event.data.progress);
    else answered?.(event.data);
  };
  started.onerror = (event) => { searching(false); setFindStatus(`The search stopped: ${event.message}`); };
  defaultWords ??= unpack('vorlix-words');
  // A search asked for before the list is unpacked waits for it: the worker
  // takes its messages in the order they are sent.
  // The search keeps WordNet's lemmas apart as the command line does: the
  // worker reads the dictionary too, after the list, still before any search.
  started.prepared = defaultWords.then((words) => started.postMessage({ compiled: compiledMaker, words,
    lexicon: carriesLexicon ? $('vorlix-lexicon').textContent : undefined }));
  return started;
}

// Once the studio is idle, so that its start is not slowed.
function warmWorker() {
  const start = () => { worker ??= startWorker(); };
  if (window.requestIdleCallback) requestIdleCallback(start, { timeout: 1000 });
  else setTimeout(start, 0);
}

const wordsOf = (id) => $(id).value.split(/[\s,;]+/).filter(Boolean);
const numberOf = (id) => Number.parseInt($(id).value, 10);

function searching(running) {
  $('find-button').disabled = running;
  $('another-button').disabled = running;
  $('cancel-button').disabled = !running;
}

// Find answers fills the rows without one; Another fill also replaces the
// answers the last search found, by a fill unlike theirs, in one press.
function findAnswers(another = false) {
  worker ??= startWorker();
  const request = { op: 'find', draft, another, use: wordsOf('use-words'), avoid: wordsOf('avoid-words'),
    seed: numberOf('seed'), minScore: numberOf('min-score'), minLength: numberOf('min-length'), ownList: !!wordList };
  const asked = structuredClone(draft);
  // The button pressed is disabled while the search runs, which would drop
  // the focus to the page; it comes back where the author was.
  const focused = document.activeElement;
  answered = (answer) => {
    answered = null;
    searching(false);
    foundAnswers(answer, asked, another);
    if (document.activeElement === document.body && focused?.isConnected) focused.focus();
  };
  searching(true);
  setFindStatus(another ? 'Searching for another fill…' : 'Searching…');
  const searcher = worker;
  searcher.prepared.then(() => searcher.postMessage({ request, wordList }));
}

// The rows the search may fill take the answers found, each clue kept with
// the answer it was written for, as the maker's library decides.
function foundAnswers(answer, asked, another) {
  if (answer.error || answer.refusal) {
    setFindStatus(`No answers: ${answer.refusal ?? answer.error}`);
    return;
  }
  if (JSON.stringify(asked) !== JSON.stringify(draft)) {
    setFindStatus('The puzzle changed during the search: find answers again.');
    return;
  }
  const taken = studioBridge.ask(maker, { op: 'take', draft, answers: answer.answers, another });
  if (taken.error) {
    setFindStatus(`No answers: ${taken.error}`);
    return;
  }
  const changed = JSON.stringify(taken.draft) !== JSON.stringify(draft);
  change((next) => Object.assign(next, taken.draft));
  if (another) $('seed').value = String(answer.seed);
  const aside = Object.keys(draft.cluesAside ?? {}).length;
  setFindStatus(`${another && !changed ? 'No other fill found: ' : 'Answers found: '}${answer.answers.join(' ')}. ` +
    `${answer.warning ? `Word list: ${answer.warning}. ` : ''}` +
    (aside ? `Clues set aside with their answers, back if the answers come back: ${Object.keys(draft.cluesAside).join(' ')}. ` : '') +
    'Write a clue for each.');
}

// A new puzzle starts the search's fields from the page's own defaults.
function resetFind() {
  if (answered) cancelSearch();
  for (const id of ['use-words', 'avoid-words', 'seed', 'min-score', 'min-length']) $(id).value = $(id).defaultValue;
  $('word-list').value = '';
  wordList = null;
  wordListFile = null;
  setFindStatus('');
  setStatus('');
}

function showProgress({ work, workLimit, answers, mostPlaced }) {
  const share = workLimit ? Math.min(99, Math.floor((100 * work) / workLimit)) : 0;
  setFindStatus(`Searching… ${mostPlaced} of ${answers} answers placed together so far; ${share}% of the search done.`);
}

function cancelSearch() {
  worker?.terminate();
  worker = null;
  answered = null;
  delete document.documentElement.dataset.searchReady;
  searching(false);
  setFindStatus('Search cancelled.');
  warmWorker();
}

function setFindStatus(text) { $('find-status').textContent = text; }

function watchFind() {
  $('find-button').addEventListener('click', () => findAnswers(false));
  $('another-button').addEventListener('click', () => findAnswers(true));
  $('cancel-button').addEventListener('click', () => {
    cancelSearch();
    $('find-button').focus();
  });
  $('word-list').addEventListener('change', async () => {
    const field = $('word-list');
    const file = field.files[0];
    const refusal = file && studioBridge.ask(maker, { op: 'wordListFits', size: file.size }).refusal;
    if (refusal) {
      // The list read before stays the search's, and its name in the field.
      const kept = new DataTransfer();
      if (wordListFile) kept.items.add(wordListFile);
      field.files = kept.files;
      setFindStatus(`Word list not read: ${file.name} is ${refusal}; the search keeps ` +
        `${wordListFile ? wordListFile.name : 'the default word list'}.`);
      return;
    }
    wordListFile = file ?? null;
    wordList = file ? new Uint8Array(await file.arrayBuffer()) : null;
  });
}
