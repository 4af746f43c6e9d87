// Find answers: construct's search, run in a worker made from the page's own
// module, so the page answers keys while it runs and Cancel ends it at once.

// ---- Finding answers

let worker = null;
let wordList = null;

function startWorker() {
  const text = ['studio-module', 'studio-bridge', 'studio-worker'].map((id) => $(id).textContent).join('\n;\n');
  const url = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
  const started = new Worker(url);
  URL.revokeObjectURL(url);
  started.postMessage({ words: $('vorlix-words').textContent });
  return started;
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
  worker.onmessage = (event) => {
    if (event.data.progress) {
      showProgress(event.data.progress);
      return;
    }
    searching(false);
    foundAnswers(event.data, asked);
  };
  worker.onerror = (event) => { searching(false); setFindStatus(`The search stopped: ${event.message}`); };
  searching(true);
  setFindStatus('Searching…');
  worker.postMessage({ request, wordList });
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
  searching(false);
  setFindStatus('Search cancelled.');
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
