#include "maker/record/details_json.h"

#include "maker/formats/import.h"
#include "maker/formats/json_input.h"

namespace maker {
namespace {

void SetText(Json &object, const char *key, const std::string &text) {
  if (!text.empty()) object[key] = text;
}

std::string TextOf(const Json &object, const char *key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::string DetailsJson(const PuzzleDetails &details) {
  Json object = Json::object();
  SetText(object, "title", details.title);
  SetText(object, "byline", details.byline);
  SetText(object, "author", details.author);
  SetText(object, "copyright", details.copyright);
  SetText(object, "notes", details.notes);
  SetText(object, "completion", details.completion);
  SetText(object, "quotation", details.quotation);
  if (!details.clues.empty()) object["clues"] = details.clues;
  const std::string json = object.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string escaped;
  for (const char c : json) escaped += c == '<' ? std::string("\\u003c") : std::string(1, c);
  return escaped;
}

PuzzleDetails DetailsOfJson(const std::string &json) {
  PuzzleDetails details;
  // Read as the puzzle files are, within their bounds.
  Json object;
  try {
    object = ParseJson(json);
  } catch (const ImportError &) {
    return details;
  }
  if (!object.is_object()) return details;
  details.title = TextOf(object, "title");
  details.byline = TextOf(object, "byline");
  details.author = TextOf(object, "author");
  details.copyright = TextOf(object, "copyright");
  details.notes = TextOf(object, "notes");
  details.completion = TextOf(object, "completion");
  details.quotation = TextOf(object, "quotation");
  const auto clues = object.find("clues");
  if (clues == object.end() || !clues->is_array()) return details;
  for (const Json &clue : *clues) {
    if (!clue.is_string()) return details.clues.clear(), details;
    details.clues.push_back(clue.get<std::string>());
  }
  return details;
}

}  // namespace maker
