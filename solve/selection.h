// The selected acrostic word, shared by the strips, the clue list and the
// commands; the diagram and answer-strip cursors are fields of the window.
#pragma once

// 1..word count; 0 when no word is selected.
extern int CurrentWord;
