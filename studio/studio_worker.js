// The search for answers, away from the page so that typing never waits on
// it. Cancelling ends the worker; the page starts a new one for the next search.
'use strict';
const searcher = createStudio();
onmessage = async (event) => {
  const { request, wordList } = event.data;
  postMessage(studioBridge.ask(await searcher, request, wordList ?? new Uint8Array(0)));
};
