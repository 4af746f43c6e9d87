// The progress file: the player's letters between runs, one text line per
// diagram row.
#pragma once

#include <string>
#include <string_view>

#include "puzzle/record.h"

std::string ProgressFilePath(const std::string &tempDir, const std::string &title);

// The file's exact bytes: Rows lines of Cols characters, each ended by CR LF.
std::string FormatProgress(const TPuzzleRecord &record);
// Applies file text to Entry. Any line end is accepted; characters missing
// from a short file leave their squares empty; extra text is ignored.
void ApplyProgress(std::string_view text, TPuzzleRecord &record);

struct ProgressResult {
  enum class Status { Done, NoFile, Failed };
  Status status = Status::Done;
  std::string error;  // run time's message when Failed
};

// Without a file at path, reads the letters a save cut short left set aside
// (path + ".old", ".old2", ...: the last of them).
ProgressResult RestoreProgress(const std::string &path, TPuzzleRecord &record);
// Replaces the file as a whole or not at all, at any instant of a crash, and
// then removes what a save cut short left set aside. With keepPrevious, the
// file that was to be restored is first set aside under a free name
// (path + ".kept", ".kept2", ...).
ProgressResult SaveProgress(const std::string &path, const TPuzzleRecord &record,
                            bool keepPrevious = false);
