// The command line's files: every input is read through one bounded reader,
// every output is written beside its target and moved into place when whole,
// and no output may be one of the command's inputs.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

// Carries a message that already names the file.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a file is read as, and the most of it the maker will read.
struct InputKind {
  const char *name;  // says what was too large
  std::size_t limit;
};

extern const InputKind kPuzzleSource;  // a puzzle text or another tool's acrostic
extern const InputKind kAnyPuzzle;     // that, a record, a puzzle program or a page
extern const InputKind kPlayer;        // the player's program
extern const InputKind kWordList;      // --words

// The whole file, refused before it is read when its size is over the kind's
// limit, and refused as soon as a file whose size cannot be known in advance
// (a pipe, a device) passes it.
std::string ReadInput(const std::string &path, const InputKind &kind);

// Writes through a symbolic link to its target, as shells and copying tools
// do; refuses a read-only target. The bytes go to a file of a name of its
// own beside the target first, so a failed or interrupted write leaves
// whatever the target held before, and no file behind.
void WriteOutput(const std::string &path, const std::string &bytes);

// Refuses an output that is one of the inputs: the same file, however it is
// named (another spelling, a link, a hard link).
void RefuseOverwriting(const std::string &output, const std::vector<std::string> &inputs);
