// Files in and out: any puzzle the maker reads, by picker or by dropping it;
// the puzzle text, the web page, the Windows program, iPuz and the record,
// downloaded under the title's name; and the page played inside the studio.

// ---- Files

// The bytes of one of the page's elements of bytes.
const unpack = (id) => studioBridge.unpack($(id).textContent);
let pageTemplate = null, player = null;
const playerPage = () => (pageTemplate ??= unpack('vorlix-page-template'));
const windowsPlayer = () => (player ??= unpack('vorlix-player'));
const carriesPlayer = () => $('vorlix-player').textContent.trim() !== '';

// The command line's way: each problem as FILE:LINE: message.
function withName(name, message) {
  return message.split('\n').map((line) => (/^\d+: /.test(line) ? `${name}:${line}` : `${name}: ${line}`)).join('\n');
}

async function openFile(file) {
  // Refused unread, as reading a huge file would hang the tab; the draft open stays.
  const refusal = studioBridge.ask(maker, { op: 'openFits', size: file.size }).refusal;
  if (refusal) {
    setStatus(withName(file.name, refusal), true);
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const answer = studioBridge.ask(maker, { op: 'open' }, bytes);
  if (answer.error) {
    setStatus(withName(file.name, answer.error), true);
    return;
  }
  const opened = { ...emptyDraft(), ...answer.draft };
  if (!opened.title) opened.title = file.name.replace(/\.[^.]*$/, '');
  startDraft(opened);
  setStatus(`${file.name} opened; the draft before it is kept in the list of drafts.`);
}

function fileName(extension) {
  const base = (draft.title || draft.author || 'Puzzle').replace(/[\\/:*?"<>|\u0000-\u001f]+/g, ' ').trim();
  return `${base || 'Puzzle'}.${extension}`;
}

function download(bytes, name, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// The bytes of one kind of file, with what it leaves out, or nothing with
// the reason shown.
function made(kind, input) {
  const answer = studioBridge.ask(maker, { op: 'make', kind, draft }, input);
  if (!answer.error) return { bytes: studioBridge.output(maker), notes: answer.notes ?? [] };
  const problems = (answer.problems ?? []).map((problem) => problem.message);
  setStatus([`Not made: ${answer.error}.`, ...problems].join('\n'), true);
  return null;
}

const none = async () => undefined;
const Kinds = {
  text: ['txt', 'text/plain', none],
  page: ['html', 'text/html', playerPage],
  program: ['exe', 'application/octet-stream', windowsPlayer],
  ipuz: ['ipuz', 'application/json', none],
  apz: ['apz', 'application/xml', none],
  jpz: ['jpz', 'application/xml', none],
  record: ['rec', 'application/octet-stream', none],
};

async function save(kind) {
  const [extension, type, input] = Kinds[kind];
  const file = made(kind, await input());
  if (!file) return;
  download(file.bytes, fileName(extension), type);
  setStatus([`${fileName(extension)} made.`, ...file.notes.map((note) => `Note: ${note}.`)].join('\n'));
}

async function play() {
  const file = made('page', await playerPage());
  if (!file) return;
  $('play-frame').name = fileName('html');
  $('play-frame').srcdoc = new TextDecoder().decode(file.bytes);
  $('play').showModal();
}

function watchFiles() {
  $('open-button').addEventListener('click', () => $('open-file').click());
  $('open-file').addEventListener('change', () => {
    const file = $('open-file').files[0];
    $('open-file').value = '';
    if (file) openFile(file);
  });
  let dragging = 0;
  document.addEventListener('dragenter', (event) => { event.preventDefault(); $('drop').hidden = !++dragging; });
  document.addEventListener('dragleave', () => { $('drop').hidden = !--dragging; });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    dragging = 0;
    $('drop').hidden = true;
    const file = event.dataTransfer.files[0];
    if (file) openFile(file);
  });
  for (const kind of Object.keys(Kinds)) $(`${kind}-button`).addEventListener('click', () => save(kind));
  $('play-button').addEventListener('click', play);
  if (!carriesPlayer()) {
    $('program-button').disabled = true;
    $('program-note').hidden = false;
  }
}
