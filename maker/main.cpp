// vorlix-make: compiles puzzle texts to records, binds records to the player,
// and takes puzzle programs apart again.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "maker/binding.h"
#include "maker/compiler.h"
#include "maker/dump.h"
#include "puzzle/validate.h"

namespace {

using Args = std::vector<std::string>;

// Carries a message that already names the file.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Reason() { return errno != 0 ? std::string(": ") + std::strerror(errno) : ""; }

std::string ReadFile(const std::string &path) {
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure(path + ": cannot open" + Reason());
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) throw Failure(path + ": cannot read" + Reason());
  return contents.str();
}

void WriteFile(const std::string &path, const std::string &bytes) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Failure(path + ": cannot create" + Reason());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw Failure(path + ": cannot write" + Reason());
}

TPuzzleRecord CompileText(const std::string &path, const std::string &text) {
  maker::CompileResult result = maker::CompilePuzzleText(text);
  for (const maker::Diagnostic &diagnostic : result.diagnostics) {
    const std::string line = diagnostic.line ? ":" + std::to_string(diagnostic.line) : "";
    std::cerr << path << line << ": " << diagnostic.message << '\n';
  }
  if (!result.record) throw Failure(path + ": not compiled");
  return *result.record;
}

// A record file, or a puzzle program with one at its end.
TPuzzleRecord ReadRecord(const std::string &path) {
  const auto record = maker::RecordOfFile(ReadFile(path));
  if (!record)
    throw Failure(path + ": neither a record (11519 bytes) nor a puzzle program (at least " +
                  "690000 bytes)");
  if (const auto fault = ValidateRecord(*record)) throw Failure(path + ": " + *fault);
  return *record;
}

int Compile(const Args &args) {
  WriteFile(args[1], maker::RecordBytes(CompileText(args[0], ReadFile(args[0]))));
  return 0;
}

// A file of exactly one record's size is a record; anything else is text.
int Bind(const Args &args) {
  const std::string player = ReadFile(args[0]);
  const std::string input = ReadFile(args[1]);
  const TPuzzleRecord record =
      input.size() == PuzzleRecordSize ? ReadRecord(args[1]) : CompileText(args[1], input);
  WriteFile(args[2], maker::BindPuzzle(player, record));
  return 0;
}

int Extract(const Args &args) {
  const std::string program = ReadFile(args[0]);
  const auto record = maker::ExtractRecord(program);
  if (!record)
    throw Failure(args[0] + ": " + std::to_string(program.size()) +
                  " bytes is less than a puzzle program's 690000");
  WriteFile(args[1], maker::RecordBytes(*record));
  return 0;
}

int Dump(const Args &args) {
  const TPuzzleRecord record = ReadRecord(args[0]);
  std::cout << maker::DumpPuzzleText(record);
  if (!maker::DumpRoundTrips(record))
    std::cerr << args[0] << ": warning: the record holds bytes this text cannot express;"
              << " compiling it gives a cleaned record\n";
  return 0;
}

int Validate(const Args &args) {
  ReadRecord(args[0]);
  std::cout << "OK\n";
  return 0;
}

struct Command {
  const char *name;
  const char *operands;
  int (*run)(const Args &);
};

const Command kCommands[] = {
    {"compile", "PUZZLE.txt RECORD.bin", Compile},
    {"bind", "PLAYER.exe PUZZLE.txt|RECORD.bin OUT.exe", Bind},
    {"extract", "PUZZLE.exe RECORD.bin", Extract},
    {"dump", "RECORD.bin|PUZZLE.exe", Dump},
    {"validate", "RECORD.bin|PUZZLE.exe", Validate},
};

std::size_t OperandCount(const Command &command) {
  std::istringstream operands(command.operands);
  std::size_t count = 0;
  for (std::string operand; operands >> operand;) ++count;
  return count;
}

int Usage() {
  std::cerr << "usage:\n";
  for (const Command &command : kCommands)
    std::cerr << "  vorlix-make " << command.name << ' ' << command.operands << '\n';
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) return Usage();
  const Args args(argv + 1, argv + argc);
  for (const Command &command : kCommands) {
    if (args[0] != command.name) continue;
    if (args.size() - 1 != OperandCount(command)) return Usage();
    try {
      return command.run(Args(args.begin() + 1, args.end()));
    } catch (const std::exception &error) {
      std::cerr << error.what() << '\n';
      return 1;
    }
  }
  return Usage();
}
