#include "maker/model/compiler.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "maker/model/assign.h"
#include "maker/model/checks.h"
#include "maker/model/field_checks.h"
#include "maker/model/letter_counts.h"
#include "maker/model/text_util.h"
#include "puzzle/validate.h"

namespace maker {
namespace {

// A missing part is reported where it would go: settings at the top, words
// at the end.
void CheckPresence(const PuzzleSource &source, Diagnostics &diagnostics) {
  if (source.authorLine == 0) diagnostics.push_back({1, "the text has no 'Author:'"});
  if (source.words.empty())
    diagnostics.push_back({source.wordsLine != 0 ? source.wordsLine : source.lastLine,
                           "the text has no words ('WORD = clue' lines)"});
}

void SetText(std::uint8_t (&entry)[TextEntrySize], const std::string &text) {
  entry[0] = static_cast<std::uint8_t>(text.size());
  std::memcpy(entry + 1, text.data(), text.size());
}

void SetSquares(TPuzzleRecord &record, const Diagram &diagram) {
  record.Cols = static_cast<std::int16_t>(diagram.cols);
  record.Rows = static_cast<std::int16_t>(diagram.RowCount());
  for (int row = 1; row <= diagram.RowCount(); ++row)
    for (int col = 1; col <= diagram.cols; ++col) {
      const char cell = diagram.At({col, row});
      const bool black = cell == BlackCell;
      record.Solution[col - 1][row - 1] = black ? BlackSquare : static_cast<std::uint8_t>(cell);
      // Readers never look at a black square's word; records carry 1 there.
      record.CellWord[col - 1][row - 1] = black ? 1 : 0;
    }
}

void SetWords(TPuzzleRecord &record, const PuzzleSource &source, const Assignment &assignment) {
  for (std::size_t i = 0; i < source.words.size(); ++i) {
    const int word = static_cast<int>(i) + 1;
    SetText(record.Clue[i], source.words[i].clue);
    for (std::size_t p = 0; p < assignment[i].size(); ++p) {
      const Square square = assignment[i][p];
      const int key = WordKey(static_cast<int>(p) + 1, word);
      record.CellWord[square.col - 1][square.row - 1] = static_cast<std::int16_t>(key);
      record.WordCell[key - 1] = static_cast<std::int16_t>(SquareCode(square.col, square.row));
    }
  }
}

TPuzzleRecord BuildRecord(const PuzzleSource &source, const Diagram &diagram) {
  TPuzzleRecord record{};
  SetSquares(record, diagram);
  SetWords(record, source, AssignLetters(diagram, source.words));
  SetText(record.Author, source.author);
  return record;
}

// The quotation as written, as every format can carry it: its lines trimmed,
// no blank ones (they would read as paragraphs of a completion message), and
// no control character, a tab parting words like a space.
std::string QuotationText(const std::string &quotation) {
  std::u32string characters = DecodeUtf8(quotation).value_or(U"");
  for (char32_t &c : characters)
    if (IsControl(c) && c != '\n' && c != '\r') c = ' ';
  std::string text;
  for (const std::string &line : NonBlankLines(EncodeUtf8(characters)))
    text += (text.empty() ? "" : "\n") + line;
  return text;
}

// The quotation as written is the source's when its letters are the
// diagram's (a file's completion message may quote it cut short). Where the
// source has none, a completion message that begins with the quotation, as
// kotwords begins one with the source and the quotation, gives it.
void TakeQuotationText(const Diagram &diagram, PuzzleDetails &details) {
  const std::string letters = DiagramLetters(diagram);
  if (!details.quotation.empty() && LetterSpelling(details.quotation) != letters)
    details.quotation.clear();
  if (!details.quotation.empty()) return;
  const std::size_t end = details.completion.find("\n\n");
  const std::string first = Trim(details.completion.substr(0, end));
  if (first.empty() || LetterSpelling(first) != letters) return;
  details.quotation = first;
  details.completion = end == std::string::npos ? "" : Trim(details.completion.substr(end));
}

// A text of lines as a puzzle text writes it: blanks at either end of each
// line carry nothing, as they do in the text.
std::string TrimmedLines(const std::string &text) {
  const std::string whole = Trim(text);
  std::string trimmed;
  bool first = true;
  for (const std::string_view line : Lines(whole)) {
    if (!first) trimmed += '\n';
    trimmed += Trim(line);
    first = false;
  }
  return trimmed;
}

// The details as every reader gives them back: trimmed, the lines of the
// notes and the completion message too, and no title that only repeats the
// author-title text.
PuzzleDetails CheckedDetails(const PuzzleSource &source, const std::optional<Diagram> &diagram,
                             Diagnostics &diagnostics) {
  PuzzleDetails details = source.details;
  if (diagram) TakeQuotationText(*diagram, details);
  const struct {
    std::string *text;
    int line;
    const char *what;
    TextKind kind;
  } fields[] = {
      {&details.title, source.titleLine, "the title", TextKind::DetailLine},
      {&details.byline, source.bylineLine, "the byline", TextKind::DetailLine},
      {&details.copyright, source.copyrightLine, "the copyright", TextKind::DetailLine},
      {&details.notes, source.notesLine, "the notes", TextKind::Detail},
      {&details.completion, source.completionLine, "the completion message", TextKind::Detail}};
  for (const auto &field : fields) {
    *field.text = field.kind == TextKind::Detail ? TrimmedLines(*field.text) : Trim(*field.text);
    const auto characters = DecodeUtf8(*field.text);
    if (!characters)
      diagnostics.push_back({field.line, std::string(field.what) + " is not UTF-8"});
    else
      CheckCharacters({field.line, {}}, *characters, field.kind, field.what, diagnostics);
  }
  details.author = Trim(details.author);
  details.quotation = QuotationText(details.quotation);
  if (details.title == details.author) details.title.clear();
  for (const SourceWord &word : source.words) details.clues.push_back(word.wholeClue);
  return details;
}

}  // namespace

CompileResult CompileSource(const PuzzleSource &source, const std::optional<Diagram> &diagram,
                            Diagnostics diagnostics) {
  CompileResult result;
  if (diagram && !source.words.empty()) {
    CheckLetterBalance(*diagram, source, diagnostics);
    CheckWrittenSquares(*diagram, source, diagnostics);
  }
  // A text without 'Author:' has been reported already.
  const bool hasAuthor = source.authorLine != 0 || !source.author.empty();
  if (hasAuthor && !source.words.empty()) CheckFirstLetters(source, diagnostics);
  result.details = CheckedDetails(source, diagram, diagnostics);
  std::stable_sort(diagnostics.begin(), diagnostics.end(),
                   [](const Diagnostic &a, const Diagnostic &b) { return a.line < b.line; });
  result.diagnostics = std::move(diagnostics);
  result.notes = source.notes;
  if (!result.diagnostics.empty() || !diagram) return result;

  result.record = BuildRecord(source, *diagram);
  const auto fault = ValidateRecord(*result.record);
  assert(!fault && "every source that passes the checks compiles to a valid record");
  if (fault) {
    result.record.reset();
    result.diagnostics.push_back({0, "internal error: the compiled record is invalid: " + *fault});
  }
  return result;
}

CompileResult CompilePuzzleText(const std::string &text, bool shortenClues) {
  Diagnostics diagnostics;
  PuzzleSource source = ParsePuzzleText(text, diagnostics, shortenClues);
  CheckPresence(source, diagnostics);
  std::optional<Diagram> diagram = BuildDiagram(source, diagnostics);
  if (diagram) DropBlackEdgeRows(*diagram, source.words);
  return CompileSource(source, diagram, std::move(diagnostics));
}

CompileResult JudgePuzzleText(const std::string &text) { return CompilePuzzleText(text, true); }

}  // namespace maker
