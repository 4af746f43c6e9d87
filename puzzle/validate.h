// Record validation: a record that passes can be walked by every view and
// rule without indexing outside its tables.
#pragma once

#include <optional>
#include <string>

#include "puzzle/record.h"

// Nothing when the record is sound; otherwise one sentence naming the fault.
std::optional<std::string> ValidateRecord(const TPuzzleRecord &record);
