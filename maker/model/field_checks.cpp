#include "maker/model/field_checks.h"

#include <algorithm>
#include <set>

#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

// Each character with the accents written after it, as a reader sees it,
// one at a time, so a long text is never copied whole.
template <typename Visit>
void ForEachCharacter(std::u32string_view text, Visit visit) {
  std::u32string character;
  for (const char32_t c : text) {
    if (!character.empty() && !IsCombiningMark(c)) {
      if (!visit(character)) return;
      character.clear();
    }
    character += c;
  }
  if (!character.empty()) visit(character);
}

// A text full of faults is named by its first few: the author fixes those
// and runs the maker again.
constexpr std::size_t MaxCharactersReported = 8;

bool HasWindows1252Form(char32_t c) { return ToWindows1252(c).has_value(); }

}  // namespace

void CheckCharacters(const Place &place, std::u32string_view text, TextKind kind,
                     const std::string &what, Diagnostics &diagnostics) {
  std::set<std::u32string> reported;
  ForEachCharacter(text, [&](const std::u32string &character) {
    if (reported.count(character) != 0) return true;
    const std::string name = DescribeCharacter(character);
    const char32_t base = character[0];
    // An accent written apart goes with its letter; whether it reaches the
    // record is the Windows-1252 check's concern.
    const bool unspellable = IsOtherLetter(base) && BaseLetters(base).empty();
    const bool detail = kind == TextKind::Detail || kind == TextKind::DetailLine;
    const bool allowed = (kind == TextKind::Quotation && base == '\t') ||
                         (detail && base == '\t') || (kind == TextKind::Detail && base == '\n');
    if (std::any_of(character.begin(), character.end(), IsNoncharacter)) {
      diagnostics.push_back(
          At(place, what + " holds " + name + ", which is no character (no file can carry it)"));
    } else if (base == '\n' && kind == TextKind::DetailLine) {
      diagnostics.push_back(At(place, what + " holds a line break; it is one line"));
    } else if (IsControl(base) && !allowed) {
      diagnostics.push_back(At(place, what + " holds the control character " + name));
    } else if (detail) {
      return true;
    } else if (kind != TextKind::Clue && unspellable) {
      diagnostics.push_back(At(place, what + " holds the letter " + name +
                                          ", which is neither one of A to Z nor an accented one; "
                                          "write it in the letters A to Z"));
    } else if (kind != TextKind::Quotation &&
               !std::all_of(character.begin(), character.end(), HasWindows1252Form)) {
      diagnostics.push_back(
          At(place,
             what + " holds " + name + ", which has no Windows-1252 form for the player to show"));
    } else {
      return true;
    }
    reported.insert(character);
    return reported.size() < MaxCharactersReported;
  });
}

std::string RecordText(const Place &place, const std::string &text, TextKind kind,
                       const std::string &what, Diagnostics &diagnostics) {
  const std::u32string characters = DecodeUtf8(text).value();
  CheckCharacters(place, characters, kind, what, diagnostics);
  const auto converted = Utf8ToWindows1252(text);
  const std::size_t length = converted ? converted->size() : characters.size();
  if (length > MaxTextLength) {
    std::string message = what + " has " + std::to_string(length) + " characters; at most 80 fit";
    // Only the record has that limit, and a clue may be cut to it.
    if (kind == TextKind::Clue) message += " (--shorten-clues cuts a clue to fit)";
    diagnostics.push_back(At(place, message));
  }
  return converted.value_or(text);
}

std::string RecordClue(const Place &place, const std::string &clue, const std::string &what,
                       bool shorten, Diagnostics &diagnostics, Diagnostics &notes) {
  const auto converted = Utf8ToWindows1252(clue);
  if (!shorten || !converted || converted->size() <= MaxTextLength)
    return RecordText(place, clue, TextKind::Clue, what, diagnostics);
  // The whole clue goes on beside the record, into pages and other formats,
  // so all of it is checked, not only the part the record keeps.
  CheckCharacters(place, DecodeUtf8(clue).value(), TextKind::Clue, what, diagnostics);
  const std::string ellipsis = "...";
  std::string shortened = converted->substr(0, MaxTextLength - ellipsis.size());
  while (!shortened.empty() && shortened.back() == ' ') shortened.pop_back();
  notes.push_back(At(place, what + " had " + std::to_string(converted->size()) +
                                " characters; shortened to the 80 that fit"));
  return shortened + ellipsis;
}

void CheckCarriedDetails(const PuzzleDetails &details, Diagnostics &diagnostics) {
  const auto check = [&](const std::string &text, TextKind kind, const std::string &what) {
    const auto characters = DecodeUtf8(text);
    if (!characters)
      diagnostics.push_back({0, what + " is not UTF-8"});
    else
      CheckCharacters({}, *characters, kind, what, diagnostics);
  };
  check(details.title, TextKind::DetailLine, "the title");
  check(details.byline, TextKind::DetailLine, "the byline");
  check(details.author, TextKind::DetailLine, "the author-title text");
  check(details.copyright, TextKind::DetailLine, "the copyright");
  check(details.notes, TextKind::Detail, "the notes");
  check(details.completion, TextKind::Detail, "the completion message");
  check(details.quotation, TextKind::Detail, "the quotation");
  for (std::size_t i = 0; i < details.clues.size(); ++i)
    check(details.clues[i], TextKind::DetailLine, "clue " + std::to_string(i + 1));
}

void CheckWord(const SourceWord &word, std::size_t wordsBefore, Diagnostics &diagnostics) {
  auto error = [&](std::string message) {
    diagnostics.push_back(At(word.Where(), std::move(message)));
  };
  if (wordsBefore == MaxWords) error("more than 30 words");
  if (word.answer.empty()) error(word.line ? "a word line needs a word before '='" : "no answer");
  if (!AllLetters(word.answer))
    error("the word '" + Excerpt(word.answer) +
          "' may hold only the letters A to Z (a phrase's words parted by single spaces)");
  if (word.answer.size() > MaxWordLength)
    error("the word " + Excerpt(word.answer) + " has " + std::to_string(word.answer.size()) +
          " letters; at most 31 fit");
  if (word.clue.empty()) error(NoClueMessage(word.answer));
}

std::string NoClueMessage(const std::string &answer) {
  return "the word " + Excerpt(answer) + " has no clue";
}

}  // namespace maker
