// Web pages: the browser player's page template with one record inline. Works
// on bytes in memory, like the puzzle programs' binding.
#pragma once

#include <optional>
#include <string>

#include "maker/model/puzzle_details.h"
#include "puzzle/record.h"

namespace maker {

// The template this vorlix-make was built with; empty when it was built
// without the browser player.
const std::string &PageTemplate();

// The template with the record put into its record element, as base64, and
// the details into the puzzle element, as JSON, when they say more than the
// record (a template without that element gets the record alone). Nothing
// when the template has no empty record element.
std::optional<std::string> MakePage(const std::string &pageTemplate, const TPuzzleRecord &record,
                                    const PuzzleDetails &details = {});

// The details a page carries: nothing of them when its puzzle element is
// empty, missing or no JSON object.
PuzzleDetails DetailsOfPage(const std::string &page);

// Whether the bytes are a page with a record element, filled or not.
bool IsPage(const std::string &bytes);

// The bytes in a page's record element, whatever their number; nothing when
// they are not base64.
std::optional<std::string> RecordBytesOfPage(const std::string &page);

// Puts the bytes, as base64, into the page's empty element of bytes
// (<script type="application/octet-stream">) with that id; false when the
// page has no such element or it is not empty.
bool FillEmptyElement(std::string &page, const std::string &id, const std::string &bytes);

// The studio's template this vorlix-make was built with; empty when it was
// built without it. The studio is made from it in studio_page.h.
const std::string &StudioTemplate();

}  // namespace maker
