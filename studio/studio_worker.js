// The maker away from the page, so that typing never waits on it: the
// search for answers in one worker, the look-up of clue ideas in another.
// The first message brings the compiled maker and what the worker reads
// once and keeps: the packed dictionary, unpacked here, and for the search
// the default word list. Every later one is a request, answered with its number when it has
// one. Cancelling a search ends its worker, and the page starts a warm one.
'use strict';
let workerMaker = null;
onmessage = async (event) => {
  const { compiled, words, lexicon, request, wordList, number } = event.data;
  if (compiled) {
    workerMaker = studioBridge.start(compiled).then(async (module) => {
      if (lexicon !== undefined) studioBridge.ask(module, { op: 'lexicon' }, await studioBridge.unpack(lexicon));
      if (words) {
        studioBridge.ask(module, { op: 'words' }, words);
        postMessage({ warm: true });
      }
      return module;
    });
    return;
  }
  const answer = studioBridge.ask(await workerMaker, request, wordList ?? new Uint8Array(0));
  postMessage(number === undefined ? answer : { number, answer });
};
