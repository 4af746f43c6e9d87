// The search for answers, away from the page so that typing never waits on
// it. The first message brings the compiled maker and the default word list,
// read once and kept for every search; every later one is a search.
// Cancelling ends the worker, and the page starts a warm one again.
'use strict';
let searcher = null;
onmessage = async (event) => {
  const { compiled, words, request, wordList } = event.data;
  if (compiled) {
    searcher = studioBridge.start(compiled).then((module) => {
      studioBridge.ask(module, { op: 'words' }, words);
      postMessage({ warm: true });
      return module;
    });
    return;
  }
  postMessage(studioBridge.ask(await searcher, request, wordList ?? new Uint8Array(0)));
};
