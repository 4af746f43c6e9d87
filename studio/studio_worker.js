// The search for answers, away from the page so that typing never waits on
// it. Cancelling ends the worker; the page starts a new one for the next search.
'use strict';
const searcher = createStudio();
// The first message brings the default word list, read once; every later one
// is a search.
onmessage = async (event) => {
  const { words, request, wordList } = event.data;
  if (words) studioBridge.ask(await searcher, { op: 'words' }, new TextEncoder().encode(words));
  else postMessage(studioBridge.ask(await searcher, request, wordList ?? new Uint8Array(0)));
};
