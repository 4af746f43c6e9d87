// Find answers: construct's search, run in a worker made from the page's own
// module, so the page answers keys while it runs and Cancel ends it at once.

// ---- Finding answers

// The search's worker starts, takes the compiled maker and reads the default
// list while the author writes, so Find answers only searches.
let worker = null;
let answered = null;  // what to do with the answer of the search under way
let wordList = null;
let defaultWords = null;

function startWorker() {
  const text = ['studio-module', 'studio-bridge', 'studio-worker'].map((id) => $(id).textContent).join('\n;\n');
  const url = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
  const started = new Worker(url);
  URL.revokeObjectURL(url);
  started.onmessage = (event) => {
    if (event.data.warm) document.documentElement.dataset.searchReady = '';
    else if (event.data.progress) showProgress(event.data.progress);
    else answered?.(event.data);
  };
  started.onerror = (event) => { searching(false); setFindStatus(`The search stopped: ${event.message}`); };
  defaultWords ??= unpack('vorlix-words');
  // A search asked for before the list is unpacked waits for it: the worker
  // takes its messages in the order they are sent.
  started.prepared = defaultWords.then((words) => started.postMessage({ compiled: compiledMaker, words }));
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
  $('cancel-button').disabled = !running;
}

function findAnswers() {
  worker ??= startWorker();
  const request = { op: 'find', draft, use: wordsOf('use-words'), avoid: wordsOf('avoid-words'),
    seed: numberOf('seed'), minScore: numberOf('min-score'), minLength: numberOf('min-length'), ownList: !!wordList };
  const asked = structuredClone(draft);
  answered = (answer) => {
    answered = null;
    searching(false);
    foundAnswers(answer, asked);
  };
  searching(true);
  setFindStatus('Searching…');
  const searcher = worker;
  searcher.prepared.then(() => searcher.postMessage({ request, wordList }));
}

// The rows still empty take the answers found; the ones written stay.
function foundAnswers(answer, asked) {
  if (answer.error || answer.refusal) {
    setFindStatus(`No answers: ${answer.refusal ?? answer.error}`);
    return;
  }
  if (JSON.stringify(asked) !== JSON.stringify(draft)) {
    setFindStatus('The puzzle changed during the search: find answers again.');
    return;
  }
  change((next) => {
    answer.answers.forEach((found, index) => {
      next.rows[index] ??= { answer: '', clue: '' };
      if (!next.rows[index].answer.trim()) next.rows[index].answer = found;
    });
  });
  setFindStatus(`Answers found: ${answer.answers.join(' ')}. ${answer.warning ? `Word list: ${answer.warning}. ` : ''}` +
    'Write a clue for each.');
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
  $('find-button').addEventListener('click', findAnswers);
  $('cancel-button').addEventListener('click', cancelSearch);
  $('word-list').addEventListener('change', async () => {
    const file = $('word-list').files[0];
    wordList = file ? new Uint8Array(await file.arrayBuffer()) : null;
  });
}
