// Checks of one field at a time, shared by the puzzle text and the files of
// other tools: what the record cannot hold is reported, never cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "maker/model/diagnostic.h"
#include "maker/model/puzzle_details.h"
#include "maker/model/text_parser.h"

namespace maker {

// The quotation's letters stand in the diagram and the author-title text's
// are spelled by the words, so both take only the letters BaseLetters
// spells in A to Z; the clues and the author-title text go into the record,
// which takes what Windows-1252 writes.
// A tab parts the quotation's words like a space; in a record's text it has
// no place. The details (title, copyright, notes, completion message) never
// reach the record: any character goes but a control one, tabs and line
// breaks aside; the one-line details (the title, the copyright) take no line
// break. No text takes a noncharacter (U+FFFE, U+FFFF and their like), which
// XML cannot carry, so every writer can write what any reader gave it.
enum class TextKind { Quotation, Author, Clue, Detail, DetailLine };

// Each character is reported once, however often it occurs, and only the
// first few faulty ones.
void CheckCharacters(const Place &place, std::u32string_view text, TextKind kind,
                     const std::string &what, Diagnostics &diagnostics);

// The UTF-8 text in the record's code page. Where a character has no place
// in the record, the text stays UTF-8: it goes no further than the messages.
std::string RecordText(const Place &place, const std::string &text, TextKind kind,
                       const std::string &what, Diagnostics &diagnostics);

// A clue in the record's code page. One longer than the record holds is
// refused like any text, or, with shorten, cut to the limit ending in "..."
// and named in notes.
std::string RecordClue(const Place &place, const std::string &clue, const std::string &what,
                       bool shorten, Diagnostics &diagnostics, Diagnostics &notes);

// The texts a page or a puzzle program carries beside its record, written by
// a maker that checked them or by any other hand: held to the checks every
// reader makes, so that no writer meets what its format cannot carry.
void CheckCarriedDetails(const PuzzleDetails &details, Diagnostics &diagnostics);

// The answer and its clue (still UTF-8), as the word count's next word.
void CheckWord(const SourceWord &word, std::size_t wordsBefore, Diagnostics &diagnostics);

// What CheckWord says of an answer without a clue: the state `construct`
// leaves its answers in for the author.
std::string NoClueMessage(const std::string &answer);

}  // namespace maker
