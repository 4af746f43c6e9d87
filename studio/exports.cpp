// The calls the studio's script makes into the maker. A request is JSON, its
// answer is JSON; the bytes of a file go in through one buffer and come out
// through another, so the script never holds a rule of the puzzle.
#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <string>

#include "maker/construct/answer_stems.h"
#include "maker/construct/familiar_words.h"
#include "maker/construct/word_list.h"
#include "maker/formats/import.h"
#include "maker/formats/ipuz_export.h"
#include "maker/formats/xml_export.h"
#include "maker/lexicon/clue_ideas.h"
#include "maker/model/text_util.h"
#include "maker/record/binding.h"
#include "maker/record/web_page.h"
#include "studio/draft.h"
#include "studio/fill.h"

namespace {

using maker::Json;

std::string input;     // the bytes of the file the next request reads
std::string output;    // the bytes of the file the last request made
std::string response;  // the last request's JSON answer

Json Refused(const maker::Diagnostics &diagnostics) {
  Json problems = Json::array();
  for (const maker::Diagnostic &diagnostic : diagnostics)
    problems.push_back({{"line", diagnostic.line}, {"message", diagnostic.message}});
  return {{"error", "the puzzle is not finished"}, {"problems", problems}};
}

// A record, or why there is none, in the command line's words.
Json Make(const studio::Draft &draft, const std::string &kind) {
  if (kind == "text") {
    output = studio::PuzzleText(draft);
    return {{"ok", true}};
  }
  const maker::CompileResult compiled = studio::Compile(draft);
  if (!compiled.record) return Refused(compiled.diagnostics);
  const TPuzzleRecord &record = *compiled.record;
  if (kind == "record") {
    output = maker::RecordBytes(record);
  } else if (kind == "ipuz") {
    output = maker::ExportIpuz(record, compiled.details);
  } else if (kind == "apz") {
    output = maker::ExportApz(record, compiled.details);
  } else if (kind == "jpz") {
    output = maker::ExportJpz(record, compiled.details);
  } else if (kind == "page") {
    const auto page = maker::MakePage(input, record, compiled.details);
    if (!page) return {{"error", "this studio carries no player page"}};
    output = *page;
  } else if (kind == "program") {
    if (input.compare(0, 2, "MZ") != 0) return {{"error", "this studio carries no player"}};
    output = maker::BindPuzzle(input, record, compiled.details);
  } else {
    return {{"error", "no file of the kind '" + kind + "'"}};
  }
  // What the Windows record and window leave out, said where they are made.
  Json notes = Json::array();
  if (kind == "record" || kind == "program")
    for (const maker::Diagnostic &note : compiled.notes) notes.push_back(note.message);
  const std::string unshown =
      kind == "program" ? maker::UnshownInWindow(record, compiled.details) : "";
  if (!unshown.empty())
    notes.push_back("the Windows window does not show " + unshown +
                    "; the program keeps them for the studio and the maker");
  return {{"ok", true}, {"notes", notes}};
}

// How far a search has come, told to the page by the worker it runs in.
// clang-format off
EM_JS(void, ReportSearchProgress, (double work, double workLimit, int answers, int mostPlaced), {
  if (typeof document === "undefined")
    postMessage({progress: {work: work, workLimit: workLimit, answers: answers, mostPlaced: mostPlaced}});
});
// clang-format on

// WordNet, from the packed text the page hands each worker once: for the
// search's rule of lemmas, and for the ideas and the marks of clues.
std::optional<maker::Lexicon> lexicon;

// The default list, from the packed text the page hands its worker once.
maker::WordList defaultList;
// Its familiar words, for an author's own list: made on the first search of
// one, as most searches are of the default list, which needs none.
std::optional<maker::FamiliarWords> familiarWords;

const maker::FamiliarWords *DefaultListFamiliarWords() {
  if (defaultList.words.empty()) return nullptr;
  if (!familiarWords) familiarWords.emplace(defaultList);
  return &*familiarWords;
}

std::vector<std::string> Words(const Json &request, const char *key) {
  std::vector<std::string> words;
  const auto found = request.find(key);
  if (found == request.end() || !found->is_array()) return words;
  for (const Json &word : *found)
    if (word.is_string()) {
      const maker::WordList read = maker::ReadWordList(word.get<std::string>());
      if (read.words.size() == 1) words.push_back(read.words[0].word);
    }
  return words;
}

int Number(const Json &request, const char *key, int fallback, int low, int high) {
  const auto found = request.find(key);
  if (found == request.end() || !found->is_number_integer()) return fallback;
  const long long value = found->get<long long>();
  return value < low ? low : value > high ? high : static_cast<int>(value);
}

// The command line's bound for --words: a list beyond it is refused before
// the page reads it, as reading a huge file would hang the tab.
std::optional<std::string> WordListRefusal(std::uint64_t size) {
  if (size <= maker::MaxWordListSize) return std::nullopt;
  return maker::TooLargeFor("a word list", maker::MaxWordListSize);
}

// The size of the file the page is about to read; a size it does not give
// is taken for one too large.
std::uint64_t SizeToRead(const Json &request) {
  const auto found = request.find("size");
  return found != request.end() && found->is_number_unsigned() ? found->get<std::uint64_t>()
                                                               : UINT64_MAX;
}

Json Fits(const std::optional<std::string> &refusal) {
  return refusal ? Json{{"refusal", *refusal}} : Json{{"fits", true}};
}

// The word list an author uploaded: read as the command line's --words reads it.
Json FindAnswers(const Json &request) {
  maker::ConstructOptions options;
  options.use = Words(request, "use");
  options.avoid = Words(request, "avoid");
  options.minScore = Number(request, "minScore", 0, 0, 100);
  options.minLength = Number(request, "minLength", options.minLength, 1, MaxWordLength);
  options.seed = static_cast<std::uint64_t>(Number(request, "seed", 0, 0, 1 << 30));
  Json answer;
  maker::WordList uploaded;
  if (request.value("ownList", false)) {
    if (const auto refusal = WordListRefusal(input.size()))
      return {{"refusal", "the word list is " + *refusal}};
    uploaded = maker::ReadWordList(input);
    if (uploaded.words.empty())
      return {{"refusal", "the word list holds no words of the letters A to Z"}};
    if (uploaded.skippedLines > 0)
      answer["warning"] = std::to_string(uploaded.skippedLines) +
                          " lines skipped, the first at line " +
                          std::to_string(uploaded.firstSkippedLine) +
                          ": no word of the letters A to Z, or a score beyond 0 to 100";
  }
  if (!request.value("ownList", false) && defaultList.words.empty())
    return {{"refusal", "the default word list is not loaded"}};
  const maker::WordList &list = request.value("ownList", false) ? uploaded : defaultList;
  maker::ConstructControl control;
  control.progress = [](const maker::ConstructProgress &progress) {
    ReportSearchProgress(static_cast<double>(progress.work),
                         static_cast<double>(progress.workLimit), progress.answers,
                         progress.mostPlaced);
  };
  const studio::Draft draft = studio::DraftOfJson(request["draft"]);
  studio::AnotherFillResult found{{}, options.seed};
  const maker::Lexicon *wordNet = lexicon ? &*lexicon : nullptr;
  const maker::FamiliarWords *familiar =
      list.scoresSayFamiliarity ? nullptr : DefaultListFamiliarWords();
  if (request.value("another", false))
    found = studio::AnotherFill(draft, list, options, control, wordNet, familiar);
  else
    found.result = studio::FindAnswers(draft, list, options, control, wordNet, familiar);
  if (found.result.Refused()) {
    answer["refusal"] = studio::RefusalText(found.result.refusal);
    return answer;
  }
  answer["answers"] = found.result.answers;
  answer["seed"] = found.seed;
  return answer;
}

// The senses of an answer's lemmas, each lemma's together, each sense with
// the clue it suggests: its gloss, begun with a capital.
Json Ideas(const std::string &answer) {
  if (!lexicon) return {{"error", "this studio carries no dictionary"}};
  Json entries = Json::array();
  const std::string word = studio::AnswerOf(answer);
  for (const maker::Sense &sense : maker::ClueIdeas(*lexicon, answer)) {
    if (entries.empty() || entries.back()["lemma"] != sense.lemma) {
      const bool inflected = maker::LowerLetters(sense.lemma) != maker::LowerLetters(answer);
      entries.push_back(
          {{"lemma", sense.lemma},
           {"heading", inflected ? sense.lemma + " (" + word + " is a form of it)" : sense.lemma},
           {"senses", Json::array()}});
    }
    std::string clue = sense.gloss;
    if (!clue.empty()) clue[0] = maker::ToUpper(clue[0]);
    entries.back()["senses"].push_back(
        {{"partOfSpeech", maker::PartOfSpeechName(sense.pos)},
         {"gloss", sense.gloss},
         {"synonyms", sense.synonyms},
         {"clue", clue},
         {"givesAway", maker::GivesAnswerAway(*lexicon, clue, answer)}});
  }
  return {{"entries", entries}};
}

// Per row, what WordNet says against it: a clue that names its answer or
// the answer's lemma, an answer that shares a lemma with another (marked,
// never refused, as the search would not place them together).
Json WordNetMarks(const Json &rows) {
  if (!lexicon) return {{"error", "this studio carries no dictionary"}};
  std::vector<std::string> answers;
  Json marks = Json::array();
  if (rows.is_array())
    for (const Json &row : rows) {
      const std::string answer = row.is_object() ? row.value("answer", "") : "";
      answers.push_back(maker::AllLetters(studio::AnswerLetters(answer)) ? studio::AnswerOf(answer)
                                                                         : "");
      Json own = Json::array();
      if (maker::GivesAnswerAway(*lexicon, row.is_object() ? row.value("clue", "") : "", answer))
        own.push_back("gives the answer away");
      marks.push_back(own);
    }
  for (const maker::SharedStem &pair : maker::AnswersSharingStems(answers, &*lexicon)) {
    marks[pair.first].push_back("shares the lemma " + pair.lemma + " with " +
                                maker::ClueLetter(pair.second));
    marks[pair.second].push_back("shares the lemma " + pair.lemma + " with " +
                                 maker::ClueLetter(pair.first));
  }
  return {{"marks", marks}};
}

Json Answer(const Json &request) {
  const std::string op = request.value("op", "");
  if (op == "open") return {{"draft", studio::JsonOfDraft(studio::OpenFile(input))}};
  if (op == "analyze") return studio::Analyze(studio::DraftOfJson(request["draft"]));
  if (op == "make") return Make(studio::DraftOfJson(request["draft"]), request.value("kind", ""));
  if (op == "openFits") return Fits(studio::OpenRefusal(SizeToRead(request)));
  if (op == "wordListFits") return Fits(WordListRefusal(SizeToRead(request)));
  if (op == "find") return FindAnswers(request);
  if (op == "take")
    return {{"draft", studio::JsonOfDraft(
                          studio::TakeFill(studio::DraftOfJson(request["draft"]),
                                           request.value("answers", std::vector<std::string>{}),
                                           request.value("another", false)))}};
  if (op == "lexicon") {
    lexicon = maker::Lexicon::Read(input);
    return {{"ok", true}};
  }
  if (op == "ideas") return Ideas(request.value("word", ""));
  if (op == "wordNetMarks") return WordNetMarks(request["rows"]);
  if (op == "words") {
    familiarWords.reset();  // made again from the new list when first asked for
    defaultList = maker::ReadPackedWordList(input);
    return {{"words", defaultList.words.size()}};
  }
  return {{"error", "no request '" + op + "'"}};
}

}  // namespace

extern "C" {

// Room for the next request's file; the script copies the bytes in.
EMSCRIPTEN_KEEPALIVE char *studio_input(int size) {
  input.assign(static_cast<std::size_t>(size), '\0');
  return input.data();
}

EMSCRIPTEN_KEEPALIVE const char *studio_call(const char *request) {
  // Texts from other tools' files may hold bytes that are not UTF-8.
  constexpr auto replace = Json::error_handler_t::replace;
  try {
    response = Answer(maker::ParseJson(request)).dump(-1, ' ', false, replace);
  } catch (const maker::ImportError &error) {
    response = Json{{"error", error.what()}}.dump(-1, ' ', false, replace);
  } catch (const std::exception &error) {
    response = Json{{"error", std::string("internal error: ") + error.what()}}.dump(-1, ' ', false,
                                                                                    replace);
  }
  return response.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *studio_output() { return output.data(); }
EMSCRIPTEN_KEEPALIVE int studio_output_size() { return static_cast<int>(output.size()); }

}  // extern "C"
