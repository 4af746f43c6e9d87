#include "maker/record/puzzle_input.h"

#include "maker/formats/puzzle_file.h"
#include "maker/model/field_checks.h"
#include "maker/record/binding.h"
#include "maker/record/web_page.h"
#include "puzzle/validate.h"

namespace maker {

bool IsWindowsProgram(const std::string &bytes) { return bytes.compare(0, 2, "MZ") == 0; }

std::string PuzzleBytes(const std::string &bytes) {
  if (!IsPage(bytes)) return bytes;
  const auto record = RecordBytesOfPage(bytes);
  if (!record || record->size() != PuzzleRecordSize)
    throw ImportError("the puzzle record in this page is damaged (" +
                      (record ? std::to_string(record->size()) + " bytes, not 11519"
                              : std::string("not base64")) +
                      ")");
  return *record;
}

TPuzzleRecord LoadRecord(const std::string &bytes) {
  const std::string input = PuzzleBytes(bytes);
  const auto record = RecordOfFile(input);
  if (!record && input.size() == PuzzleRecordSize)
    throw ImportError(
        "no record, though as long as one: it holds no zero byte, as every record "
        "does (a puzzle text?)");
  if (!record)
    throw ImportError(
        "neither a record (11519 bytes) nor a puzzle program (at least 690000 bytes)");
  if (const auto fault = ValidateRecord(*record)) throw ImportError(*fault);
  return *record;
}

// A record file gives its record, a puzzle program and a page their details too;
// anything else must be a puzzle source: a zip archive, or text, which holds
// no zero bytes.
LoadedPuzzle LoadPuzzle(const std::string &bytes, const ImportOptions &options) {
  const std::string input = PuzzleBytes(bytes);
  LoadedPuzzle loaded;
  if (IsRecordFile(input) || IsWindowsProgram(input)) {
    if (options.columns != 0)
      throw ImportError("a record keeps its diagram; --columns is for files of other tools");
    loaded.record = LoadRecord(bytes);
    loaded.details = IsPage(bytes) ? DetailsOfPage(bytes) : DetailsOfProgram(input);
    CheckCarriedDetails(loaded.details, loaded.diagnostics);
    if (!loaded.diagnostics.empty()) loaded.record.reset();
    return loaded;
  }
  const Recognised recognised = Recognise(input);
  if (recognised.format == SourceFormat::Text && recognised.misfit.empty() &&
      input.find('\0') != std::string::npos)
    throw ImportError("neither a puzzle text, a record nor a puzzle program");
  CompileResult result = CompilePuzzleSource(input, options);
  loaded.record = result.record;
  loaded.details = std::move(result.details);
  loaded.notes = std::move(result.notes);
  loaded.diagnostics = std::move(result.diagnostics);
  return loaded;
}

}  // namespace maker
