/*
 * Turns a puzzle draft into the puzzle text that the maker compiles, and turns puzzle files and
 * JSON back into drafts. Text() is the hinge: it writes the draft line by line and remembers which
 * field each line came from, so Analyze can judge that text and point each diagnostic back at a
 * field and answer row. Analyze also gathers the diagram, letter counts and per-row marks into one
 * JSON result. OpenFile goes the other way, sorting bytes into puzzle text, read by FromText, or a
 * record, program or page, read through FromRecord. Nothing is kept between calls, and a file that
 * cannot be opened is refused with maker::ImportError.
 */
#include "studio/draft.h"

#include "maker/formats/import.h"
#include "maker/formats/puzzle_file.h"
#include "maker/model/answer_text.h"
#include "maker/model/diagram.h"
#include "maker/model/dump.h"
#include "maker/model/layout.h"
#include "maker/model/letter_counts.h"
#include "maker/model/limits.h"
#include "maker/model/text_util.h"
#include "maker/record/binding.h"
#include "maker/record/puzzle_input.h"
#include "maker/record/web_page.h"
#include "puzzle/validate.h"

namespace studio {
namespace {

using maker::Json;

std::string OneLine(std::string text) {
  // A line break left in a one-line field would start a new line of the puzzle text, where the
  // rest would be read as something else. Each break character becomes its own space, so "\r\n"
  // leaves two.
  for (char &c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return maker::Trim(text);
}

// The puzzle text with, per line, the field of the draft it came from, so
// that the command line's problems can be shown where the author typed.
struct TextWithFields {
  std::string text;
  std::vector<std::string> fields{""};  // per line, from 1; "" for none
  std::vector<int> rows{-1};            // per line, the row of an answer line, or -1

  // Keeps the text and both tables in step. The line must hold no break of its own: one would add
  // a text line without a table entry, and later problems would land on the wrong field.
  void Add(const std::string &line, const std::string &field, int row = -1) {
    text += line + "\n";
    fields.push_back(field);
    rows.push_back(row);
  }
};

// Notes and the completion message run over lines; a blank one parts
// paragraphs, and one that would read as a setting or a heading is escaped.
void AddSection(TextWithFields &text, const std::string &header, const std::string &body,
                const std::string &field) {
  // A blank body drops the heading too, so the text never carries an empty section.
  if (maker::Trim(body).empty()) return;
  text.Add(header + ":", field);
  for (const std::string_view line : maker::Lines(body))
    text.Add("  " + maker::SectionLine(line), field);
}

// Blank optional fields are left out, but Author, Quotation and Words are written even when empty.
// A draft with nothing but an author gives three lines: 1 the author, 2 "Quotation:", 3 "Words:".
TextWithFields Text(const Draft &draft) {
  TextWithFields text;
  if (!maker::Trim(draft.title).empty()) text.Add("Title: " + OneLine(draft.title), "title");
  if (!maker::Trim(draft.byline).empty()) text.Add("Byline: " + OneLine(draft.byline), "byline");
  if (!maker::Trim(draft.copyright).empty())
    text.Add("Copyright: " + OneLine(draft.copyright), "copyright");
  AddSection(text, "Notes", draft.notes, "notes");
  AddSection(text, "Completion", draft.completion, "completion");
  // 0 stands for no chosen width, and the line is then left out.
  if (draft.columns != 0) text.Add("Columns: " + std::to_string(draft.columns), "columns");
  text.Add("Author: " + OneLine(draft.author), "author");
  text.Add("Quotation:", "quotation");
  for (const std::string &line : maker::NonBlankLines(draft.quotation))
    text.Add("  " + maker::SectionLine(line), "quotation");
  text.Add("Words:", "answers");
  for (std::size_t i = 0; i < draft.rows.size(); ++i) {
    const std::string answer = maker::ToUpper(maker::Trim(draft.rows[i].answer));
    // A row without an answer is skipped together with its clue, so a clue alone does not survive
    // in the puzzle text.
    if (answer.empty()) continue;
    const std::string clue = OneLine(draft.rows[i].clue);
    // The row stored is the index in the draft, not the count of words written. If row 0 is blank
    // and row 1 is answered, the first word line still points to row 1. An empty clue keeps the
    // bare "=".
    text.Add("  " + answer + " =" + (clue.empty() ? "" : " " + clue), "answer",
             static_cast<int>(i));
  }
  return text;
}

// The draft's quotation as the maker reads it, laid out when it fits.
struct Quotation {
  std::optional<maker::Diagram> diagram;
  maker::LetterCounts letters{};  // counted from the words, whether they fit or not
};

// The diagnostics are thrown away because Analyze reports those of JudgePuzzleText on the same
// text; this reading only serves to show squares and letters while the draft does not compile yet.
Quotation QuotationOf(const std::string &text) {
  maker::Diagnostics ignored;
  const maker::PuzzleSource source = maker::ParsePuzzleText(text, ignored, true);
  return {maker::BuildDiagram(source, ignored),
          maker::QuotationLetterCounts(maker::SplitQuotation(source.quotation))};
}

Json Counts(const maker::LetterCounts &counts) { return Json(counts); }

// Per square, its number and the clue letter of its word, once the draft
// compiles; before that the diagram shows the quotation's squares alone.
Json Squares(const std::optional<TPuzzleRecord> &record, std::size_t words, Json &rows) {
  // Gives the labels back and also fills "squares" in the caller's rows, which must already hold
  // at least `words` entries.
  Json labels = Json::array();
  if (!record) return labels;
  const auto numbers = maker::LetterNumbers(*record);
  for (std::size_t word = 1; word <= words; ++word) {
    Json squares = Json::array();
    for (const maker::Square &square : maker::WordSquares(*record, static_cast<int>(word))) {
      // The numbers are indexed row first and from 0, while squares count from 1: column 3, row 2
      // is numbers[1][2]. The record's own arrays run the other way, column first.
      squares.push_back(numbers[square.row - 1][square.col - 1]);
      labels.push_back({square.col, square.row, numbers[square.row - 1][square.col - 1],
                        maker::ClueLetter(word - 1)});
    }
    rows[word - 1]["squares"] = squares;
  }
  return labels;
}

Json Problem(const TextWithFields &text, const maker::Diagnostic &diagnostic) {
  // A negative line becomes a huge unsigned value here, so the single test against the table's
  // size catches it as well as a line past the end.
  const std::size_t line = static_cast<std::size_t>(diagnostic.line);
  const bool known = line < text.fields.size();
  return {{"field", known ? text.fields[line] : ""},
          {"row", known ? text.rows[line] : -1},
          {"line", diagnostic.line},
          {"message", diagnostic.message}};
}

std::string ClueLengthMark(const std::string &clue) {
  // The limit is measured in Windows-1252, one byte a character, not in UTF-8 bytes: "é" counts
  // once, not twice. A clue of 80 passes and 81 is marked; one that cannot be converted has no
  // length there and gets no mark.
  const auto converted = maker::Utf8ToWindows1252(clue);
  if (!converted || converted->size() <= MaxTextLength) return "";
  return "the clue has " + std::to_string(converted->size()) +
         " characters; the Windows record holds 80";
}

// `row` counts from 0 and may lie past the draft's rows when the author-title text has more
// letters than there are rows.
Json RowMarks(const Draft &draft, const std::string &initials, std::size_t row) {
  Json marks = Json::array();
  const std::string answer = RowAnswer(draft, row);
  // At most one mark comes from this chain, and its order matters: initials[row] is read only
  // after the test that the row has an initial. Row 29 is the last within the limit of 30; row 30
  // gets the first mark.
  if (row >= static_cast<std::size_t>(MaxWords)) {
    marks.push_back("beyond the " + std::to_string(MaxWords) + " answers a puzzle holds");
  } else if (row >= initials.size()) {
    marks.push_back("more answers than the " + std::to_string(initials.size()) +
                    " letters of the author-title text");
  } else if (answer.empty()) {
    marks.push_back(std::string("needs an answer beginning with ") + initials[row]);
  } else if (answer[0] != initials[row]) {
    marks.push_back(std::string("should begin with ") + initials[row]);
  }
  // An initial without a row has no clue to judge, and reading draft.rows[row] below would run
  // past the end.
  if (row >= draft.rows.size()) return marks;
  const DraftRow &written = draft.rows[row];
  if (!ClueLengthMark(OneLine(written.clue)).empty())
    marks.push_back(ClueLengthMark(OneLine(written.clue)));
  // The answers are compared by their letter spelling, so a change that leaves the spelling alone
  // raises no mark. A row with no clue, or with no note of the answer it was written for, is
  // passed over.
  const std::string clueFor = AnswerOf(written.clueFor);
  if (!maker::Trim(written.clue).empty() && !AnswerLetters(clueFor).empty() &&
      AnswerLetters(clueFor) != AnswerLetters(answer))
    marks.push_back("the clue was written for " + clueFor);
  return marks;
}

// Answers are read back letter by letter from the solution squares of each word, and the number of
// clues sets the number of rows. The record's width becomes the chosen one, and clueFor and found
// keep their defaults.
Draft FromRecord(const TPuzzleRecord &record, const maker::PuzzleDetails &details) {
  Draft draft;
  draft.title = details.title;
  draft.byline = details.byline;
  draft.author = maker::AuthorOf(record, details);
  draft.copyright = details.copyright;
  draft.notes = details.notes;
  draft.completion = details.completion;
  draft.columns = record.Cols;
  draft.quotation = maker::QuotationOf(record, details);
  const std::vector<std::string> clues = maker::CluesOf(record, details);
  for (std::size_t word = 1; word <= clues.size(); ++word) {
    DraftRow row;
    for (const maker::Square &square : maker::WordSquares(record, static_cast<int>(word)))
      row.answer += static_cast<char>(record.SolutionAt(square.col, square.row));
    row.clue = clues[word - 1];
    draft.rows.push_back(std::move(row));
  }
  return draft;
}

std::string Listed(const maker::Diagnostics &diagnostics) {
  std::string text;
  for (const maker::Diagnostic &diagnostic : diagnostics) {
    if (!text.empty()) text += "\n";
    text += (diagnostic.line ? std::to_string(diagnostic.line) + ": " : "") + diagnostic.message;
  }
  return text;
}

// A puzzle text opens as it is written, clues still missing and all: it may
// be a draft the studio saved.
Draft FromText(const std::string &text) {
  maker::Diagnostics diagnostics;
  const maker::PuzzleSource source = maker::ParsePuzzleText(text, diagnostics, true);
  maker::Diagnostics refusals;
  for (const maker::Diagnostic &diagnostic : diagnostics) {
    // The forgivable problem is known only by the wording of its message, so this must change
    // together with the parser's wording.
    const bool clueMissing = diagnostic.message.size() > 10 &&
                             diagnostic.message.rfind(" has no clue") ==
                                 diagnostic.message.size() - std::string(" has no clue").size();
    if (!clueMissing) refusals.push_back(diagnostic);
  }
  // The remaining problems are reported together, so the author sees the whole list and not just
  // the first.
  if (!refusals.empty()) throw maker::ImportError(Listed(refusals));
  // A text that brings its own diagram must compile in full, since the draft is then rebuilt from
  // the record; missing clues are forgiven only by the path below.
  if (!source.diagram.empty()) {
    const auto compiled = maker::CompilePuzzleText(text, true);
    if (compiled.record) return FromRecord(*compiled.record, compiled.details);
    throw maker::ImportError(Listed(compiled.diagnostics));
  }
  Draft draft;
  draft.title = source.details.title;
  draft.byline = source.details.byline;
  draft.author = maker::Trim(source.details.author);
  draft.copyright = source.details.copyright;
  draft.notes = source.details.notes;
  draft.completion = source.details.completion;
  draft.columns = source.columns;
  for (const maker::SourceLine &line : source.quotation)
    draft.quotation += (draft.quotation.empty() ? "" : "\n") + line.text;
  for (const maker::SourceWord &word : source.words)
    draft.rows.push_back({word.answer, word.wholeClue});
  return draft;
}

}  // namespace

std::string AnswerOf(const std::string &typed) { return maker::ToUpper(maker::Trim(typed)); }

std::string AnswerLetters(const std::string &typed) { return maker::LetterSpelling(typed); }

std::string RowAnswer(const Draft &draft, std::size_t row) {
  // Answering "" past the end lets callers walk the initials even where they outnumber the rows.
  return row < draft.rows.size() ? AnswerOf(draft.rows[row].answer) : "";
}

Draft DraftOfJson(const Json &json) {
  Draft draft;
  const auto text = [&](const char *key) {
    const auto found = json.find(key);
    // A missing key or one of another type reads as empty instead of refusing the whole draft.
    return found != json.end() && found->is_string() ? found->get<std::string>() : "";
  };
  draft.title = text("title");
  draft.byline = text("byline");
  draft.author = text("author");
  draft.quotation = text("quotation");
  draft.copyright = text("copyright");
  draft.notes = text("notes");
  draft.completion = text("completion");
  const auto columns = json.find("columns");
  if (columns != json.end() && columns->is_number_integer()) {
    // Read wide and range-checked before narrowing, so a huge number cannot wrap into a valid
    // width: 31 is kept, 0 and 32 both become 0.
    const auto value = columns->get<long long>();
    draft.columns = value >= 1 && value <= MaxCols ? static_cast<int>(value) : 0;
  }
  const auto rows = json.find("rows");
  if (rows == json.end() || !rows->is_array()) return draft;
  for (const Json &row : *rows) {
    // An entry that is not an object is dropped, so the rows after it move up by one.
    if (!row.is_object()) continue;
    DraftRow entry;
    if (row.contains("answer") && row["answer"].is_string()) entry.answer = row["answer"];
    if (row.contains("clue") && row["clue"].is_string()) entry.clue = row["clue"];
    if (row.contains("clueFor") && row["clueFor"].is_string()) entry.clueFor = row["clueFor"];
    entry.found = row.contains("found") && row["found"].is_boolean() && row["found"].get<bool>();
    draft.rows.push_back(std::move(entry));
  }
  // Keys are brought to their letter spelling again on reading; where two share one spelling, the
  // later read replaces the earlier.
  const auto aside = json.find("cluesAside");
  if (aside != json.end() && aside->is_object())
    for (const auto &[answer, clue] : aside->items())
      if (clue.is_string()) draft.cluesAside[AnswerLetters(answer)] = clue.get<std::string>();
  return draft;
}

// The keys must match those DraftOfJson reads: a key renamed on one side alone would be lost
// silently, because a missing key is no error there.
Json JsonOfDraft(const Draft &draft) {
  Json rows = Json::array();
  for (const DraftRow &row : draft.rows)
    rows.push_back({{"answer", row.answer},
                    {"clue", row.clue},
                    {"clueFor", row.clueFor},
                    {"found", row.found}});
  return {{"title", draft.title},
          {"byline", draft.byline},
          {"author", draft.author},
          {"quotation", draft.quotation},
          {"columns", draft.columns},
          {"copyright", draft.copyright},
          {"notes", draft.notes},
          {"completion", draft.completion},
          {"rows", rows},
          {"cluesAside", draft.cluesAside}};
}

std::string PuzzleText(const Draft &draft) { return Text(draft).text; }

// Judges the very text that Analyze judges and PuzzleText hands out, so the three cannot disagree
// about a draft.
maker::CompileResult Compile(const Draft &draft) {
  return maker::JudgePuzzleText(PuzzleText(draft));
}

Json Analyze(const Draft &draft) {
  const TextWithFields text = Text(draft);
  const maker::CompileResult compiled = maker::JudgePuzzleText(text.text);
  const Quotation quotation = QuotationOf(text.text);
  const std::optional<maker::Diagram> &diagram = quotation.diagram;
  const std::string initials = maker::LetterSpelling(draft.author);
  std::string answers;
  for (std::size_t row = 0; row < draft.rows.size(); ++row) answers += RowAnswer(draft, row);
  const maker::LetterCounts &have = quotation.letters;
  const maker::LetterCounts used = maker::CountLetters(answers);

  Json rows = Json::array();
  std::string unanswered;
  // Runs over the longer of the two lists. With 5 initials and 3 rows there are 5 entries, and the
  // last two initials go to `unanswered`; with 3 initials and 5 rows the last two entries have an
  // empty initial.
  for (std::size_t row = 0; row < std::max(initials.size(), draft.rows.size()); ++row) {
    if (row < initials.size() && RowAnswer(draft, row).empty()) unanswered += initials[row];
    rows.push_back({{"initial", row < initials.size() ? std::string(1, initials[row]) : ""},
                    {"label", maker::ClueLetter(row)},
                    {"marks", RowMarks(draft, initials, row)},
                    {"squares", Json::array()}});
  }
  Json problems = Json::array();
  for (const maker::Diagnostic &diagnostic : compiled.diagnostics)
    problems.push_back(Problem(text, diagnostic));
  for (const std::string &limit : maker::InitialsLimits(initials, have))
    problems.push_back({{"field", "author"}, {"row", -1}, {"line", 0}, {"message", limit}});

  Json result;
  result["columns"] = diagram ? diagram->cols : 0;
  result["diagram"] = diagram ? Json(diagram->rows) : Json::array();
  // Squares writes into `rows`, so this has to come before `rows` is copied into the result below.
  result["squares"] = Squares(compiled.record, draft.rows.size(), rows);
  result["quotation"] = Counts(have);
  result["used"] = Counts(used);
  // The same comparison both ways round: what the quotation has beyond the answers, then what the
  // answers use beyond the quotation.
  result["left"] = Counts(maker::Excess(have, used));
  result["over"] = Counts(maker::Excess(used, have));
  result["letters"] = maker::Total(have);
  result["initials"] = initials;
  result["unanswered"] = unanswered;
  result["rows"] = rows;
  result["problems"] = problems;
  // A compiled record is not enough: a single diagnostic or initials limit also keeps the draft
  // incomplete.
  result["complete"] = compiled.record.has_value() && problems.empty();
  return result;
}

// Needs the size alone, so it can be asked before the bytes are read. A file of exactly the
// maximum size is accepted.
std::optional<std::string> OpenRefusal(std::uint64_t size) {
  // A puzzle program is the player with a record; a page is smaller.
  if (size <= maker::MaxPlayerSize) return std::nullopt;
  return maker::TooLargeFor("a puzzle, a puzzle program or a page", maker::MaxPlayerSize);
}

Draft OpenFile(const std::string &bytes) {
  if (bytes.empty()) throw maker::ImportError("the file is empty");
  if (const auto refusal = OpenRefusal(bytes.size())) throw maker::ImportError(*refusal);
  // Settled before Recognise runs, because the size bound below applies only to what will be read
  // as source text.
  const bool recordOrPage =
      maker::IsPage(bytes) || maker::IsWindowsProgram(bytes) || maker::IsRecordFile(bytes);
  // A puzzle text opens here without the maker's compiler, which would bound it.
  if (!recordOrPage) maker::RefuseOversizedSource(bytes);
  const maker::Recognised recognised = maker::Recognise(bytes);
  if (!recordOrPage && recognised.format == maker::SourceFormat::Text) {
    if (!recognised.misfit.empty()) throw maker::ImportError(recognised.misfit);
    // A zero byte marks the bytes as something other than text, even though no other format
    // claimed them.
    if (bytes.find('\0') != std::string::npos)
      throw maker::ImportError("neither a puzzle text, a record nor a puzzle program");
    return FromText(bytes);
  }
  maker::ImportOptions wholeClues;
  wholeClues.shortenClues = true;
  const maker::LoadedPuzzle loaded = maker::LoadPuzzle(bytes, wholeClues);
  // A failed load shows as an absent record with diagnostics; it becomes the same exception as the
  // refusals above, so callers handle one kind.
  if (!loaded.record) throw maker::ImportError(Listed(loaded.diagnostics));
  return FromRecord(*loaded.record, loaded.details);
}

}  // namespace studio
