// The draft the author is writing, every edit undoable, and every change kept
// in the browser's storage at once, so a closed tab or a crash loses nothing.

// ---- The draft

// Each draft under a key of its own, so a keystroke writes one draft only.
const DraftPrefix = 'vorlix-studio-draft-';
const CurrentKey = 'vorlix-studio-current';
const emptyDraft = () => ({ title: '', byline: '', author: '', quotation: '', columns: 0, copyright: '', notes: '', completion: '',
  rows: [], cluesAside: {} });
const untouched = (written) => JSON.stringify({ ...emptyDraft(), ...written }) === JSON.stringify(emptyDraft());

let draft = emptyDraft();
let draftId = '';
let listedName = null;
// Each step holds the draft as it was before an edit, or a draft deleted
// from the list (with its own steps when it was the one being edited).
const history = { past: [], future: [], field: '', time: 0 };

function storedDraft(id) {
  try {
    const stored = JSON.parse(localStorage.getItem(DraftPrefix + id));
    return stored && typeof stored.draft === 'object' ? stored : null;
  } catch {
    return null;
  }
}

function storedDrafts() {
  const drafts = {};
  for (let i = 0; i < localStorage.length; ++i) {
    const key = localStorage.key(i);
    if (!key.startsWith(DraftPrefix)) continue;
    const stored = storedDraft(key.slice(DraftPrefix.length));
    if (stored) drafts[key.slice(DraftPrefix.length)] = stored;
  }
  return drafts;
}

// A draft nothing was written in is not listed: New puzzle pressed twice
// makes no empty drafts to clear away.
function keep() {
  try {
    if (untouched(draft)) localStorage.removeItem(DraftPrefix + draftId);
    else localStorage.setItem(DraftPrefix + draftId, JSON.stringify({ saved: Date.now(), draft }));
    localStorage.setItem(CurrentKey, draftId);
  } catch {
    setStatus('This browser refuses to keep the draft (its storage is full or switched off): save the puzzle text.', true);
  }
  // The list shows names; it is made again when this one's changes.
  if (draftName({ draft }) !== listedName) listDrafts();
}

const newId = () => `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 8)}`;

// One keystroke after another in the same field is one step of undo.
function change(update, field = '') {
  const now = performance.now();
  const joins = field && field === history.field && now - history.time < 1000;
  if (!joins) history.past.push(structuredClone(draft));
  history.future = [];
  history.field = field;
  history.time = now;
  update(draft);
  refresh();
  keep();
}

function stepHistory(from, to) {
  if (!from.length) return;
  const step = from.pop();
  history.field = '';
  if (step.deleted) restoreDeleted(step.deleted);
  else if (step.restored) deleteDraft(step.restored, false);
  else {
    to.push(structuredClone(draft));
    draft = step;
    fillFields();
    refresh();
    keep();
  }
}
const undo = () => stepHistory(history.past, history.future);
const redo = () => stepHistory(history.future, history.past);

// A draft opened or made anew: the one before stays in the list, and the
// fields of Find answers start again from their defaults.
function startDraft(next, steps = { past: [], future: [] }) {
  draft = next;
  draftId = newId();
  showDraft(steps);
  resetFind();
}

function showDraft(steps) {
  history.past = steps.past;
  history.future = steps.future;
  history.field = '';
  listedName = null;
  fillFields();
  refresh();
  keep();
}

function openDraft(id, steps = { past: [], future: [] }) {
  const stored = storedDraft(id);
  if (!stored) return;
  draft = { ...emptyDraft(), ...stored.draft };
  draftId = id;
  showDraft(steps);
}

// Delete takes a draft out of the list as an edit does: Undo brings it back,
// and the one being edited comes back with its own steps of undo. A deleted
// draft's step stands in the past steps, a restored one's in the future.
function deleteDraft(id, pressed = true) {
  const stored = storedDraft(id);
  if (!stored) return;
  const editing = id === draftId;
  const deleted = { id, stored, steps: editing ? { past: history.past, future: history.future } : null };
  localStorage.removeItem(DraftPrefix + id);
  if (editing) startDraft(emptyDraft());
  else {
    if (pressed) history.future = [];
    listDrafts();
  }
  history.past.push({ deleted });
  showSteps();
  setStatus(`Draft "${draftName(stored)}" deleted: Undo brings it back.`);
}

function restoreDeleted({ id, stored, steps }) {
  localStorage.setItem(DraftPrefix + id, JSON.stringify(stored));
  if (steps) openDraft(id, steps);
  else listDrafts();
  history.future.push({ restored: id });
  showSteps();
  setStatus(`Draft "${draftName(stored)}" is back.`);
}

function showSteps() {
  $('undo-button').disabled = !history.past.length;
  $('redo-button').disabled = !history.future.length;
}

const draftName = (stored) => stored.draft.title || stored.draft.author || stored.draft.quotation.slice(0, 40) || 'Untitled';

function listDrafts() {
  listedName = draftName({ draft });
  const drafts = Object.entries(storedDrafts()).sort((a, b) => b[1].saved - a[1].saved);
  $('drafts').replaceChildren(...drafts.map(([id, stored]) => {
    const name = draftName(stored);
    const when = new Date(stored.saved).toLocaleString();
    const open = element('button', { type: 'button', textContent: id === draftId ? 'Editing' : 'Edit' });
    open.setAttribute('aria-label', `Edit draft ${name}`);
    open.disabled = id === draftId;
    open.addEventListener('click', () => openDraft(id));
    const remove = element('button', { type: 'button', textContent: 'Delete' });
    remove.setAttribute('aria-label', `Delete draft ${name}`);
    remove.addEventListener('click', () => deleteDraft(id));
    return element('li', { className: id === draftId ? 'current' : '' }, [`${name} (${when}) `, open, ' ', remove]);
  }));
}

function fillFields() {
  for (const field of document.querySelectorAll('[data-field]')) {
    const value = field.dataset.field === 'columns' ? (draft.columns || '') : draft[field.dataset.field];
    if (field.value !== String(value)) field.value = value;
  }
}

function readField(field) {
  if (field.dataset.field !== 'columns') return field.value;
  const columns = Number.parseInt(field.value, 10);
  return columns >= 1 && columns <= 31 ? columns : 0;
}

function restore() {
  const id = localStorage.getItem(CurrentKey);
  if (id && storedDraft(id)) openDraft(id);
  else startDraft(emptyDraft());
}
