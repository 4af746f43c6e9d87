// What the maker says about the draft, shown: the diagram, the letter counts,
// a row per initial and the problems, each where the author typed. The marks
// come from the maker; this only places them.

// ---- Shown

const $ = (id) => document.getElementById(id);
const Alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
// A studio made without the dictionary offers no clue ideas.
const carriesLexicon = document.getElementById('vorlix-lexicon').firstChild !== null;

function element(tag, properties = {}, children = []) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// Squares are kept from key to key; only those whose letter or labels changed
// are made again, so typing in a long quotation stays quick.
function showSquare(square, cell, label) {
  const key = `${cell}|${label ?? ''}`;
  if (square.dataset.key === key) return;
  square.dataset.key = key;
  square.className = cell === '.' ? 'black' : cell === '-' || cell === "'" ? 'mark' : '';
  square.replaceChildren(cell === '.' ? '' : cell);
  if (label) square.append(element('small', { className: 'number', textContent: label[0] }),
    element('small', { className: 'clue', textContent: label[1] }));
}

function showDiagram(analysis) {
  const diagram = $('diagram');
  const cells = analysis.diagram.join('');
  const labels = new Map(analysis.squares.map(([col, row, number, clue]) =>
    [(row - 1) * analysis.columns + col - 1, [number, clue]]));
  while (diagram.children.length < cells.length) diagram.append(element('span'));
  while (diagram.children.length > cells.length) diagram.lastElementChild.remove();
  [...cells].forEach((cell, index) => showSquare(diagram.children[index], cell, labels.get(index)));
  diagram.style.gridTemplateColumns = `repeat(${analysis.columns}, auto)`;
  const rows = analysis.diagram.length;
  diagram.setAttribute('aria-label', rows ? `Diagram, ${analysis.columns} columns by ${rows} rows` : 'Diagram, empty');
}

const CountLines = [['Quotation', 'quotation', ''], ['Answers use', 'used', ''], ['Left', 'left', 'left'],
  ['Overdrawn', 'over', 'over']];

function makeCounts() {
  $('counts').tHead.append(element('tr', {}, [element('th', { scope: 'col', textContent: 'Letter' }),
    ...Alphabet.split('').map((letter) => element('th', { scope: 'col', textContent: letter }))]));
  $('counts').tBodies[0].append(...CountLines.map(([name]) => element('tr', {},
    [element('th', { scope: 'row', textContent: name }), ...Alphabet.split('').map(() => element('td'))])));
}

function showCounts(analysis) {
  if (!$('counts').tHead.rows.length) makeCounts();
  CountLines.forEach(([, key, className], line) => {
    const cells = $('counts').tBodies[0].rows[line].cells;
    analysis[key].forEach((count, letter) => {
      const cell = cells[letter + 1], text = count ? String(count) : '';
      if (cell.textContent !== text) cell.textContent = text;
      cell.className = count ? className : '';
    });
  });
  const total = (counts) => counts.reduce((sum, count) => sum + count, 0);
  const parts = [`${analysis.letters} letters in the quotation, ${total(analysis.used)} used by the answers, ` +
    `${total(analysis.left)} left`];
  if (total(analysis.over)) parts.push(`${total(analysis.over)} overdrawn (more than the quotation has)`);
  if (analysis.unanswered) parts.push(`initials still needing answers: ${analysis.unanswered.split('').join(' ')}`);
  if (analysis.complete) parts.push('every letter used once: the puzzle is ready to make');
  $('count-summary').textContent = parts.join('; ') + '.';
}

function answerRow(index) {
  const answer = element('input', { type: 'text', className: 'answer', autocomplete: 'off', spellcheck: false });
  const clue = element('input', { type: 'text', className: 'clue', autocomplete: 'off' });
  answer.dataset.row = clue.dataset.row = index;
  answer.dataset.part = 'answer';
  clue.dataset.part = 'clue';
  const counter = element('span', { className: 'counter' });
  const marks = element('span', { className: 'marks', id: `row-marks-${index}` });
  const wordNet = element('span', { className: 'marks wordnet-marks', id: `row-wordnet-${index}` });
  answer.setAttribute('aria-describedby', `${marks.id} ${wordNet.id}`);
  clue.setAttribute('aria-describedby', `${wordNet.id} ${marks.id} row-counter-${index}`);
  counter.id = `row-counter-${index}`;
  const label = element('th', { scope: 'row' });
  const ideas = element('button', { type: 'button', className: 'ideas-button', textContent: 'Clue ideas' });
  ideas.dataset.row = index;
  ideas.setAttribute('aria-expanded', 'false');
  ideas.setAttribute('aria-controls', `row-ideas-${index}`);
  const list = element('div', { className: 'ideas', id: `row-ideas-${index}`, hidden: true });
  return element('tr', {}, [label, element('td', { className: 'answer-cell' }, [answer, ideas]),
    element('td', { className: 'clue-cell' }, [clue, counter, list]),
    element('td', { className: 'squares' }), element('td', {}, [wordNet, marks])]);
}

// Rows are made once per count of initials, so typing in one keeps its focus.
function showRows(analysis, draft) {
  const body = $('answers').tBodies[0];
  while (body.rows.length < analysis.rows.length) body.append(answerRow(body.rows.length));
  while (body.rows.length > analysis.rows.length) body.lastElementChild.remove();
  analysis.rows.forEach((row, index) => {
    const line = body.rows[index];
    const written = draft.rows[index] ?? { answer: '', clue: '' };
    const [answer, clue] = line.querySelectorAll('input');
    const name = row.initial ? `${row.label} (${row.initial})` : row.label;
    line.cells[0].textContent = name;
    answer.setAttribute('aria-label', `Answer ${name}`);
    clue.setAttribute('aria-label', `Clue ${name}`);
    if (answer.value !== written.answer) answer.value = written.answer;
    const ideas = line.querySelector('.ideas-button'), word = written.answer.trim().toUpperCase();
    ideas.setAttribute('aria-label', word ? `Clue ideas for ${word}` : `Clue ideas for ${name}: no answer yet`);
    ideas.disabled = !word;
    ideas.hidden = !carriesLexicon;
    if (ideas.dataset.word !== word) closeIdeas(index);
    ideas.dataset.word = word;
    if (clue.value !== written.clue) clue.value = written.clue;
    const length = [...written.clue].length;
    const counter = line.querySelector('.counter');
    counter.textContent = `${length}/80`;
    counter.classList.toggle('long', length > 80);
    line.cells[3].textContent = row.squares.join(' ');
    const marks = [...row.marks, ...problemsAt(analysis, 'answer', index)];
    line.querySelector(`#row-marks-${index}`).textContent = marks.join('; ');
    line.classList.toggle('wrong', marks.length > 0 && !!written.answer);
    answer.setAttribute('aria-invalid', marks.length > 0 && !!written.answer);
  });
}

function problemsAt(analysis, field, row = -1) {
  return analysis.problems.filter((problem) => problem.field === field && problem.row === row)
    .map((problem) => problem.message);
}

const FieldNames = { title: 'Title', byline: 'Byline', copyright: 'Copyright', notes: 'Notes', completion: 'Message when solved', columns: 'Columns',
  author: 'Author and title', quotation: 'Quotation', answers: 'Answers', answer: 'Answer', '': 'Puzzle' };

function showProblems(analysis) {
  $('problems').replaceChildren(...analysis.problems.map((problem) => {
    const where = problem.field === 'answer' ? `Answer ${analysis.rows[problem.row]?.label ?? ''}` : FieldNames[problem.field];
    return element('li', {}, [element('span', { className: 'where', textContent: `${where}: ` }), problem.message]);
  }));
  if (!analysis.problems.length) $('problems').append(element('li', { textContent: 'Nothing: the puzzle can be made.' }));
  for (const field of ['author', 'quotation', 'columns']) {
    const marks = problemsAt(analysis, field);
    $(field).setAttribute('aria-invalid', marks.length > 0);
    const place = $(`${field}-marks`);
    if (place) place.textContent = marks.join('; ');
  }
  $('columns').placeholder = analysis.columns ? `automatic (${analysis.columns})` : 'automatic';
  $('columns-note').textContent = $('columns').value ? '' : 'Chosen by the maker until you set it.';
}

function show(analysis, draft) {
  showDiagram(analysis);
  showCounts(analysis);
  showRows(analysis, draft);
  showProblems(analysis);
}
