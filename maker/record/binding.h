// Puzzle programs: the player's bytes with one record appended. Works on
// bytes in memory; the command line does the file reading and writing.
#pragma once

#include <optional>
#include <string>

#include "puzzle/record.h"

namespace maker {

std::string RecordBytes(const TPuzzleRecord &record);

// Why a file cannot be the player, or nothing: the player is a Windows
// program ("MZ", then the PE header it points to, an executable image and
// not a library), and holds every section its headers promise, so a file cut
// short is refused before it is bound.
std::optional<std::string> PlayerFault(const std::string &player);

// The player, zero padding when the player is smaller than
// MinPlayerFileSize - PuzzleRecordSize, then the record: the result is never
// smaller than MinPlayerFileSize, which the player needs to accept its file.
std::string BindPuzzle(const std::string &player, const TPuzzleRecord &record);

// The last PuzzleRecordSize bytes; nothing for files the player would refuse.
std::optional<TPuzzleRecord> ExtractRecord(const std::string &program);

// A record file holds exactly one record; a puzzle program carries one at its
// end; anything else holds none.
std::optional<TPuzzleRecord> RecordOfFile(const std::string &bytes);

}  // namespace maker
