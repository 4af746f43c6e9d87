#include "maker/formats/json_input.h"

#include "maker/formats/import.h"
#include "maker/model/text_util.h"

namespace maker {

Json ParseJson(const std::string &bytes) {
  const std::string trimmed = Trim(bytes);
  std::string_view body(trimmed);
  if (body.substr(0, 5) == "ipuz(" && body.back() == ')') body = body.substr(5, body.size() - 6);
  // Deeper than any puzzle, and a hostile file's way to exhaust the stack;
  // more values than any puzzle has, and a small file's way to a large tree.
  std::size_t values = 0;
  const auto limit = [&values](int depth, nlohmann::json::parse_event_t event, Json &) {
    if (depth > 64) throw ImportError("not a puzzle: values nested more than 64 deep");
    using Event = nlohmann::json::parse_event_t;
    if ((event == Event::value || event == Event::object_start || event == Event::array_start) &&
        ++values > MaxJsonValues)
      throw ImportError("not a puzzle: more values than any puzzle file has (" +
                        std::to_string(MaxJsonValues) + ")");
    return true;
  };
  try {
    return Json::parse(body.begin(), body.end(), limit);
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
