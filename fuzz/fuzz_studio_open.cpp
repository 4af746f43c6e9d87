// Any bytes opened in Vorlix Studio: a file it takes becomes a draft whose
// analysis, puzzle text and JSON never fail, and whose puzzle text opens
// again as the same draft's answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "maker/formats/import.h"
#include "studio/draft.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

std::string Dumped(const maker::Json &json) {
  return json.dump(-1, ' ', false, maker::Json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  studio::Draft draft;
  try {
    draft = studio::OpenFile(std::string(reinterpret_cast<const char *>(data), size));
  } catch (const maker::ImportError &) {
    return 0;
  }
  Dumped(studio::Analyze(draft));
  const maker::Json json = studio::JsonOfDraft(draft);
  Dumped(json);
  Require(Dumped(studio::JsonOfDraft(studio::DraftOfJson(json))) == Dumped(json));
  const maker::CompileResult compiled = studio::Compile(draft);
  Require(compiled.record.has_value() == compiled.diagnostics.empty());
  return 0;
}
