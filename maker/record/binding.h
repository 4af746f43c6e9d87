// Puzzle programs: the player's bytes with one record appended. Works on
// bytes in memory; the command line does the file reading and writing.
#pragma once

#include <optional>
#include <string>

#include "puzzle/record.h"

namespace maker {

std::string RecordBytes(const TPuzzleRecord &record);

// The player, zero padding when the player is smaller than
// MinPlayerFileSize - PuzzleRecordSize, then the record: the result is never
// smaller than MinPlayerFileSize, which the player needs to accept its file.
std::string BindPuzzle(const std::string &player, const TPuzzleRecord &record);

// The last PuzzleRecordSize bytes; nothing for files the player would refuse.
std::optional<TPuzzleRecord> ExtractRecord(const std::string &program);

// A record file: a record's size, and a zero byte, which every record holds
// (its unused squares and texts) and no puzzle source does; a zip archive
// aside. A puzzle text that happens to be as long is read as the text it is.
bool IsRecordFile(const std::string &bytes);

// A record file holds exactly one record; a puzzle program carries one at its
// end; anything else holds none.
std::optional<TPuzzleRecord> RecordOfFile(const std::string &bytes);

}  // namespace maker
