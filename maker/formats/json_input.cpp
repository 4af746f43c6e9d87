#include "maker/formats/json_input.h"

#include "maker/formats/import.h"
#include "maker/model/text_util.h"

namespace maker {

Json ParseJson(const std::string &bytes) {
  const std::string trimmed = Trim(bytes);
  std::string_view body(trimmed);
  if (body.substr(0, 5) == "ipuz(" && body.back() == ')') body = body.substr(5, body.size() - 6);
  // Deeper than any puzzle, and a hostile file's way to exhaust the stack.
  const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, Json &) {
    if (depth > 64) throw ImportError("not a puzzle: values nested more than 64 deep");
    return true;
  };
  try {
    return Json::parse(body.begin(), body.end(), limitDepth);
  } catch (const nlohmann::json::exception &error) {
    throw ImportError(std::string("not well-formed JSON: ") + error.what());
  }
}

std::optional<std::string> TextField(const Json &object, const char *key, const std::string &what) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return std::nullopt;
  if (!found->is_string()) throw ImportError(what + " is no text");
  return found->get<std::string>();
}

}  // namespace maker
