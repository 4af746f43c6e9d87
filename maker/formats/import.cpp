#include "maker/formats/import.h"

#include "maker/model/answer_words.h"
#include "maker/model/field_checks.h"
#include "maker/model/layout.h"
#include "maker/model/letter_counts.h"
#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

std::size_t Width(const std::vector<std::string> &rows) {
  const auto cells = DecodeUtf8(rows.front());
  return cells ? cells->size() : rows.front().size();
}

bool OwnRowsFit(const ImportedPuzzle &puzzle, const ImportOptions &options) {
  if (puzzle.rows.empty() || options.columns != 0) return false;
  const std::size_t width = Width(puzzle.rows);
  return width >= 1 && width <= MaxCols && puzzle.rows.size() <= static_cast<std::size_t>(MaxRows);
}

// The file's diagram read in reading order: a word runs on at a row's end,
// as it does in the maker's own layout.
std::string QuotationOfRows(const std::vector<std::string> &rows) {
  std::string text;
  for (const std::string &row : rows)
    for (const char cell : row) text += cell == BlackCell ? ' ' : cell;
  return text;
}

int ChooseColumns(const std::vector<SourceLine> &quotation, int fileColumns,
                  const ImportOptions &options) {
  if (options.columns != 0) return options.columns;
  if (fileColumns >= 1 && fileColumns <= MaxCols) return fileColumns;
  return FittingColumns(SplitQuotation(quotation));
}

void SetDiagram(const ImportedPuzzle &puzzle, const ImportOptions &options, PuzzleSource &source,
                Diagnostics &diagnostics) {
  if (OwnRowsFit(puzzle, options)) {
    source.diagramLine = 1;
    for (const std::string &row : puzzle.rows) source.diagram.push_back({0, row});
    return;
  }
  const std::string text = puzzle.rows.empty() ? puzzle.quotation : QuotationOfRows(puzzle.rows);
  const auto characters = DecodeUtf8(text);
  if (!characters) {
    diagnostics.push_back({0, "the quotation is not UTF-8"});
    return;
  }
  CheckCharacters({}, *characters, TextKind::Quotation, "the quotation", diagnostics);
  source.quotationLine = 1;
  source.quotation.push_back({0, text});
  source.columns = ChooseColumns(source.quotation, puzzle.columns, options);
}

std::vector<Square> LetterSquares(const Diagram &diagram) {
  std::vector<Square> squares;
  for (int row = 1; row <= diagram.RowCount(); ++row)
    for (int col = 1; col <= diagram.cols; ++col)
      if (IsLetter(diagram.At({col, row}))) squares.push_back({col, row});
  return squares;
}

SourceWord WordOf(const ImportedWord &imported, std::size_t index, const ImportOptions &options,
                  Diagnostics &diagnostics, Diagnostics &notes) {
  SourceWord word;
  word.item = "clue " + imported.label;
  const WrittenAnswer answer = ReadWrittenAnswer(imported.answer);
  word.answer = answer.letters;
  word.clue = ClueWithEnumeration(Trim(imported.clue), answer.wordLengths);
  word.wholeClue = word.clue;
  CheckWord(word, index, diagnostics);
  if (!word.clue.empty())
    word.clue = RecordClue(word.Where(), word.clue, "the clue of " + word.answer,
                           options.shortenClues, diagnostics, notes);
  word.numbers = imported.letters;
  return word;
}

// The file's numbers become squares of the diagram the record gets.
void PlaceLetters(const std::vector<Square> &letters, SourceWord &word, Diagnostics &diagnostics) {
  for (const int number : word.numbers) {
    if (number < 1 || static_cast<std::size_t>(number) > letters.size()) {
      diagnostics.push_back(At(word.Where(), "square " + std::to_string(number) +
                                                 " lies outside the quotation's " +
                                                 std::to_string(letters.size()) + " letters"));
      word.squares.clear();
      return;
    }
    word.squares.push_back(letters[static_cast<std::size_t>(number - 1)]);
  }
}

std::string FirstLetters(const std::vector<ImportedWord> &words) {
  std::string letters;
  for (const ImportedWord &word : words) {
    const std::string answer = Trim(word.answer);
    if (!answer.empty() && IsLetter(answer[0])) letters += ToUpper(answer[0]);
  }
  return letters;
}

}  // namespace

ImportError::ImportError(const std::string &message) : std::runtime_error(Excerpt(message, 300)) {}

std::string TooLargeFor(const std::string &kind, std::size_t limit) {
  return "too large for " + kind + " (over " + std::to_string(limit >> 20) + " MiB)";
}

std::optional<std::string> AuthorSpelledIn(const std::string &text,
                                           const std::vector<ImportedWord> &words) {
  const std::string firsts = FirstLetters(words);
  std::vector<std::string> parts{text};
  // Em and en dashes, as an attribution follows the quotation or stands
  // between the author and the work.
  std::string part;
  for (const char32_t c : DecodeUtf8(text).value_or(U"")) {
    if (c != 0x2014 && c != 0x2013 && c != '\n') {
      part += EncodeUtf8(std::u32string(1, c));
      continue;
    }
    parts.push_back(part);
    part.clear();
  }
  parts.push_back(part);
  for (const std::string &candidate : parts) {
    const std::string spelled = LetterSpelling(candidate);
    if (!spelled.empty() && spelled == firsts) return Trim(candidate);
  }
  return std::nullopt;
}

bool TakeSourceFromCompletion(ImportedPuzzle &puzzle) {
  std::string &completion = puzzle.details.completion;
  const std::size_t end = completion.find("\n\n");
  const std::string first = Trim(completion.substr(0, end));
  const auto author = AuthorSpelledIn(first, puzzle.words);
  if (!author || *author != first) return false;
  puzzle.author = first;
  completion = end == std::string::npos ? std::string() : Trim(completion.substr(end));
  return true;
}

std::string SourceQuotationAndCompletion(const std::string &author, const PuzzleDetails &details) {
  std::string text = author;
  for (const std::string *part : {&details.quotation, &details.completion})
    if (!part->empty()) text += "\n\n" + *part;
  return text;
}

std::string ClueLetter(std::size_t index) {
  const char letter = static_cast<char>('A' + index % 26);
  return std::string(index / 26 + 1, letter);
}

CompileResult CompileImported(const ImportedPuzzle &puzzle, const ImportOptions &options) {
  Diagnostics diagnostics;
  PuzzleSource source;
  const std::string author = Trim(puzzle.author.value_or(FirstLetters(puzzle.words)));
  source.details = puzzle.details;
  source.details.author = author;
  if (source.details.quotation.empty() && puzzle.rows.empty())
    source.details.quotation = puzzle.quotation;
  if (author.empty()) diagnostics.push_back({0, "the file has no author-title text"});
  source.author = RecordText({}, author, TextKind::Author, "the author-title text", diagnostics);
  if (puzzle.words.empty()) diagnostics.push_back({0, "the file has no clues"});
  for (std::size_t i = 0; i < puzzle.words.size(); ++i)
    source.words.push_back(WordOf(puzzle.words[i], i, options, diagnostics, source.notes));
  SetDiagram(puzzle, options, source, diagnostics);
  std::optional<Diagram> diagram;
  if (source.diagramLine != 0 || source.quotationLine != 0)
    diagram = BuildDiagram(source, diagnostics);
  if (diagram) {
    DropBlackEdgeRows(*diagram, source.words);
    const std::vector<Square> letters = LetterSquares(*diagram);
    for (SourceWord &word : source.words) PlaceLetters(letters, word, diagnostics);
  }
  // The quotation as the file writes it, where it is not the one laid out
  // and checked above.
  const std::string &written = source.details.quotation;
  if (!written.empty() && (source.quotation.empty() || written != source.quotation[0].text)) {
    if (const auto characters = DecodeUtf8(written))
      CheckCharacters({}, *characters, TextKind::Detail, "the quotation", diagnostics);
    else
      diagnostics.push_back({0, "the quotation is not UTF-8"});
  }
  return CompileSource(source, diagram, std::move(diagnostics));
}

}  // namespace maker
