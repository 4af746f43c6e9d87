// The studio's puzzle as its author is writing it, and what the maker's
// library says about it. The page holds the draft as JSON and asks here for
// every count, mark and file; no rule of the puzzle lives in the page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "maker/formats/json_input.h"
#include "maker/model/compiler.h"

namespace studio {

struct DraftRow {
  DraftRow(std::string answer = "", std::string clue = "", std::string clueFor = "",
           bool found = false)
      : answer(std::move(answer)),
        clue(std::move(clue)),
        clueFor(std::move(clueFor)),
        found(found) {}

  std::string answer;  // as typed: any case, any characters
  std::string clue;    // UTF-8, any length
  // The answer as it stood when the clue was written; empty when there was
  // none. A clue is the answer's, not the row's.
  std::string clueFor;
  bool found;  // placed by Find answers, not written by the author
};

// Whatever the author has typed so far; every state is one the studio holds.
struct Draft {
  std::string title;
  std::string byline;     // who made the puzzle
  std::string author;     // the author-title text, UTF-8
  std::string quotation;  // several lines
  int columns = 0;        // 0: the width the maker chooses
  std::string copyright;
  std::string notes;
  std::string completion;      // shown when the puzzle is solved
  std::vector<DraftRow> rows;  // per initial of the author-title text, in order
  // Clues of found answers that another fill took away, by their answers'
  // letters: each comes back with its answer.
  std::map<std::string, std::string> cluesAside;
};

// An answer as the puzzle spells it: upper case, no spaces around.
std::string AnswerOf(const std::string &typed);
// Its letters alone, by which a clue knows its answer: a phrase is one
// answer however its words are parted ("HOT WATER BOTTLE", "hotwaterbottle").
std::string AnswerLetters(const std::string &typed);
// The answer of a row as the puzzle spells it; empty past the rows written.
std::string RowAnswer(const Draft &draft, std::size_t row);

Draft DraftOfJson(const maker::Json &json);
maker::Json JsonOfDraft(const Draft &draft);

// The puzzle text of the draft: the file "Save puzzle text" writes and the
// command line compiles. Rows without an answer are left out.
std::string PuzzleText(const Draft &draft);

// Counts, marks, the diagram and the problems the command line would name,
// each problem placed at the field it belongs to.
maker::Json Analyze(const Draft &draft);

// The record, or the problems that stop it, as the command line names them.
// Clues longer than the record holds are cut there and kept whole in the
// details, as the command line's html and export keep them.
maker::CompileResult Compile(const Draft &draft);

// Why a file of that many bytes is not opened, or nothing: the command
// line's bound for any puzzle it reads. The page asks before reading the
// file, as reading a huge one would hang the tab.
std::optional<std::string> OpenRefusal(std::uint64_t size);

// A draft from a file of any kind the maker reads. Throws maker::ImportError
// with the command line's words when the file cannot be read as a puzzle.
Draft OpenFile(const std::string &bytes);

}  // namespace studio
