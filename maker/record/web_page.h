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

// The JSON object the page reads its details from, every key left out that
// has nothing to say; no "<" in it, so it cannot end the element it is in.
std::string DetailsJson(const PuzzleDetails &details);

// The details a page carries: nothing of them when its puzzle element is
// empty, missing or no JSON object.
PuzzleDetails DetailsOfPage(const std::string &page);

// Whether the bytes are a page with a record element, filled or not.
bool IsPage(const std::string &bytes);

// The bytes in a page's record element, whatever their number; nothing when
// they are not base64.
std::optional<std::string> RecordBytesOfPage(const std::string &page);

// The studio's template this vorlix-make was built with; empty when it was
// built without it.
const std::string &StudioTemplate();

// The studio: its template with the player's page template inside, so it
// makes pages offline, and the Windows player when one is given (empty when
// not), so it makes programs. Nothing when either template lacks its parts.
std::optional<std::string> MakeStudio(const std::string &studioTemplate,
                                      const std::string &pageTemplate, const std::string &player);

}  // namespace maker
