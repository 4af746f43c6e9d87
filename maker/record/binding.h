// Puzzle programs: the player's bytes with one record appended. Works on
// bytes in memory; the command line does the file reading and writing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "maker/model/puzzle_details.h"
#include "puzzle/record.h"

namespace maker {

std::string RecordBytes(const TPuzzleRecord &record);

// The largest player read; the player itself takes well under a megabyte.
constexpr std::size_t MaxPlayerSize = 16u << 20;

// Why a file cannot be the player, or nothing: the player is a Windows
// program ("MZ", then the PE header it points to, an executable image and
// not a library), and holds every section its headers promise, so a file cut
// short is refused before it is bound.
std::optional<std::string> PlayerFault(const std::string &player);

// The player, zero padding when the player is smaller than
// MinPlayerFileSize - PuzzleRecordSize, then the record: the result is never
// smaller than MinPlayerFileSize, which the player needs to accept its file.
// Details that say more than the record go just before it, where the
// player, which reads only its file's last PuzzleRecordSize bytes, never
// looks: the maker and the studio take them back from there.
std::string BindPuzzle(const std::string &player, const TPuzzleRecord &record,
                       const PuzzleDetails &details = {});

// What the details say that the Windows window does not show, as a list
// ("the title, the byline and the completion message"); empty for nothing.
std::string UnshownInWindow(const TPuzzleRecord &record, const PuzzleDetails &details);

// The details a program carries before its record; nothing of them when it
// carries none.
PuzzleDetails DetailsOfProgram(const std::string &program);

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
