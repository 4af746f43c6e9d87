// vorlix-make: compiles puzzle texts to records, binds records to the player,
// and takes puzzle programs apart again.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "maker/binding.h"
#include "maker/compiler.h"
#include "maker/dump.h"
#include "maker/ipuz_export.h"
#include "maker/puzzle_file.h"
#include "maker/text_util.h"
#include "puzzle/validate.h"

namespace {

using Args = std::vector<std::string>;

// Carries a message that already names the file.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Reason() { return errno != 0 ? std::string(": ") + std::strerror(errno) : ""; }

std::string ReadFile(const std::string &path) {
  // A folder opens as an empty stream on some systems.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw Failure(path + ": is a folder");
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure(path + ": cannot open" + Reason());
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) throw Failure(path + ": cannot read" + Reason());
  return contents.str();
}

// The bytes go to a file beside the target first, so a failed write (a full
// disk, a size limit) leaves whatever the target held before.
void WriteFile(const std::string &path, const std::string &bytes) {
  // A name nothing answers to yet, so no file of the user's (an input above
  // all) is truncated on the way.
  std::string temp = path + ".tmp";
  for (int n = 2; std::filesystem::exists(temp); ++n) temp = path + ".tmp" + std::to_string(n);
  errno = 0;
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (!out) throw Failure(path + ": cannot create" + Reason());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(temp, path, error);
  if (out && !error) return;
  const std::string reason = out ? ": " + error.message() : Reason();
  std::filesystem::remove(temp, error);
  throw Failure(path + ": cannot write" + reason);
}

// Writing over an input would lose it the moment the command fails, and
// most often the operands were simply given in the wrong order.
void RefuseOverwriting(const std::string &output, const Args &inputs) {
  for (const std::string &input : inputs) {
    std::error_code ignored;
    if (std::filesystem::equivalent(input, output, ignored))
      throw Failure(output + ": is also the input; choose another file to write");
  }
}

// Standard output may be a file on a full disk.
void FinishOutput() {
  std::cout.flush();
  if (!std::cout) throw Failure("standard output: cannot write");
}

// Set from the command line's options before a command runs.
maker::ImportOptions importOptions;

// A puzzle text or a file of another tool.
TPuzzleRecord CompileSource(const std::string &path, const std::string &bytes) {
  maker::CompileResult result;
  try {
    result = maker::CompilePuzzleSource(bytes, importOptions);
  } catch (const maker::ImportError &error) {
    throw Failure(path + ": " + error.what());
  }
  for (const auto *list : {&result.notes, &result.diagnostics})
    for (const maker::Diagnostic &diagnostic : *list) {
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
  RefuseOverwriting(args[1], {args[0]});
  WriteFile(args[1], maker::RecordBytes(CompileSource(args[0], ReadFile(args[0]))));
  return 0;
}

bool IsWindowsProgram(const std::string &bytes) { return bytes.compare(0, 2, "MZ") == 0; }

// A record file or a puzzle program gives its record; anything else must be a
// puzzle source: a zip archive, or text, which holds no zero bytes.
TPuzzleRecord AnyPuzzle(const std::string &path) {
  const std::string input = ReadFile(path);
  if (input.size() == PuzzleRecordSize || IsWindowsProgram(input)) {
    if (importOptions.columns != 0)
      throw Failure(path + ": a record keeps its diagram; --columns is for files of other tools");
    return ReadRecord(path);
  }
  if (maker::DetectFormat(input) == maker::SourceFormat::Text &&
      input.find('\0') != std::string::npos)
    throw Failure(path + ": neither a puzzle text, a record nor a puzzle program");
  return CompileSource(path, input);
}

int Bind(const Args &args) {
  RefuseOverwriting(args[2], {args[0], args[1]});
  const std::string player = ReadFile(args[0]);
  if (!IsWindowsProgram(player))
    throw Failure(args[0] + ": not a Windows program (it does not begin with \"MZ\")");
  const TPuzzleRecord record = AnyPuzzle(args[1]);
  WriteFile(args[2], maker::BindPuzzle(player, record));
  return 0;
}

int Extract(const Args &args) {
  RefuseOverwriting(args[1], {args[0]});
  const std::string program = ReadFile(args[0]);
  const auto record = maker::ExtractRecord(program);
  if (!record)
    throw Failure(args[0] + ": " + std::to_string(program.size()) +
                  " bytes is less than a puzzle program's 690000");
  // The player would refuse this record; no file should suggest otherwise.
  if (const auto fault = ValidateRecord(*record)) throw Failure(args[0] + ": " + *fault);
  WriteFile(args[1], maker::RecordBytes(*record));
  return 0;
}

int Dump(const Args &args) {
  const TPuzzleRecord record = AnyPuzzle(args[0]);
  std::cout << maker::DumpPuzzleText(record);
  FinishOutput();
  if (!maker::DumpRoundTrips(record))
    std::cerr << args[0] << ": warning: the record holds what a puzzle text cannot say;"
              << " this text will not compile back to the same record\n";
  return 0;
}

int Export(const Args &args) {
  RefuseOverwriting(args[1], {args[0]});
  const TPuzzleRecord record = AnyPuzzle(args[0]);
  WriteFile(args[1], maker::ExportIpuz(record));
  if (!maker::IpuzRoundTrips(record))
    std::cerr << args[0] << ": warning: the record holds what an iPuz file cannot say;"
              << " the file will not read back as the same record\n";
  return 0;
}

int Validate(const Args &args) {
  ReadRecord(args[0]);
  std::cout << "OK\n";
  FinishOutput();
  return 0;
}

struct Command {
  const char *name;
  const char *operands;
  int (*run)(const Args &);
};

const Command kCommands[] = {
    {"compile", "PUZZLE RECORD.bin", Compile},
    {"bind", "PLAYER.exe PUZZLE|RECORD.bin OUT.exe", Bind},
    {"extract", "PUZZLE.exe RECORD.bin", Extract},
    {"dump", "PUZZLE|RECORD.bin|PUZZLE.exe", Dump},
    {"export", "PUZZLE|RECORD.bin|PUZZLE.exe OUT.ipuz", Export},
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
  std::cerr << "PUZZLE is a puzzle text or an acrostic in APZ, JPZ, iPuz or XWordInfo JSON;\n"
               "--columns N (1 to 31) lays the quotation of such a file out N squares wide;\n"
               "--shorten-clues cuts clues longer than 80 characters to fit, ending in \"...\"\n";
  return 2;
}

// "--columns N" and "--shorten-clues" anywhere among the operands; nothing
// when malformed.
std::optional<Args> TakeOptions(const Args &args) {
  Args operands;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--shorten-clues") {
      importOptions.shortenClues = true;
      continue;
    }
    if (args[i] != "--columns") {
      operands.push_back(args[i]);
      continue;
    }
    const auto columns = i + 1 < args.size() ? maker::ReadNumber(args[i + 1]) : std::nullopt;
    if (!columns || *columns < 1 || *columns > MaxCols) return std::nullopt;
    importOptions.columns = *columns;
    ++i;
  }
  return operands;
}

}  // namespace

int main(int argc, char **argv) {
  const std::optional<Args> operands = TakeOptions(Args(argv + 1, argv + argc));
  if (!operands || operands->empty()) return Usage();
  const Args &args = *operands;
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
