// vorlix-make: compiles puzzle texts to records, binds records to the player,
// takes puzzle programs apart again, and finds answers for a quotation.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "maker/cli/command_options.h"
#include "maker/cli/files.h"
#include "maker/cli/seek_answers.h"
#include "maker/construct/answer_stems.h"
#include "maker/construct/construct.h"
#include "maker/construct/familiar_words.h"
#include "maker/construct/word_list.h"
#include "maker/formats/ipuz_export.h"
#include "maker/formats/puzzle_file.h"
#include "maker/formats/xml_export.h"
#include "maker/lexicon/clue_ideas.h"
#include "maker/lexicon/lexicon.h"
#include "maker/model/answer_text.h"
#include "maker/model/compiler.h"
#include "maker/model/dump.h"
#include "maker/model/text_util.h"
#include "maker/record/binding.h"
#include "maker/record/puzzle_input.h"
#include "maker/record/studio_page.h"
#include "maker/record/web_page.h"
#include "puzzle/validate.h"
#include "vorlix_version.h"

namespace {

using Args = std::vector<std::string>;

// Standard output may be a file on a full disk.
void FinishOutput() {
  std::cout.flush();
  if (!std::cout) throw Failure("standard output: cannot write");
}

void ReportDiagnostics(const std::string &path, const maker::Diagnostics &diagnostics) {
  for (const maker::Diagnostic &diagnostic : diagnostics) {
    const std::string line = diagnostic.line ? ":" + std::to_string(diagnostic.line) : "";
    std::cerr << path << line << ": " << diagnostic.message << '\n';
  }
}

// Set from the command line before a command runs.
CommandOptions options;

// A record and, where its source said more, the same puzzle's texts whole.
struct Puzzle {
  TPuzzleRecord record;
  maker::PuzzleDetails details;
};

// Reports what the maker said of a puzzle; a source that did not compile
// fails here. Notes say what was cut for the record: where its clues are kept
// whole as well, nothing is lost to say.
Puzzle Reported(const std::string &path, const maker::LoadedPuzzle &loaded, bool reportNotes) {
  if (reportNotes) ReportDiagnostics(path, loaded.notes);
  ReportDiagnostics(path, loaded.diagnostics);
  if (!loaded.record) throw Failure(path + ": not compiled");
  return {*loaded.record, loaded.details};
}

// Any puzzle the maker takes: a page, a program, a record or a source.
Puzzle AnyPuzzle(const std::string &path, const maker::ImportOptions &import = options.import,
                 bool reportNotes = true) {
  const std::string bytes = ReadInput(path, kAnyPuzzle);
  try {
    return Reported(path, maker::LoadPuzzle(bytes, import), reportNotes);
  } catch (const maker::ImportError &error) {
    throw Failure(path + ": " + error.what());
  }
}

// A record file, a puzzle program with one at its end, or a page.
TPuzzleRecord ReadRecord(const std::string &path) {
  const std::string bytes = ReadInput(path, kAnyPuzzle);
  try {
    return maker::LoadRecord(bytes);
  } catch (const maker::ImportError &error) {
    throw Failure(path + ": " + error.what());
  }
}

// A puzzle text or a file of another tool only.
int Compile(const Args &args) {
  const std::string bytes = ReadInput(args[0], kPuzzleSource);
  maker::LoadedPuzzle loaded;
  try {
    maker::CompileResult result = maker::CompilePuzzleSource(bytes, options.import);
    loaded = {result.record, result.details, result.notes, result.diagnostics};
  } catch (const maker::ImportError &error) {
    throw Failure(args[0] + ": " + error.what());
  }
  WriteOutput(args[1], maker::RecordBytes(Reported(args[0], loaded, true).record));
  return 0;
}

std::string ReadPlayer(const std::string &path) {
  std::string player = ReadInput(path, kPlayer);
  if (const auto fault = maker::PlayerFault(player)) throw Failure(path + ": " + *fault);
  return player;
}

int Bind(const Args &args) {
  const std::string player = ReadPlayer(args[0]);
  const Puzzle puzzle = AnyPuzzle(args[1]);
  WriteOutput(args[2], maker::BindPuzzle(player, puzzle.record, puzzle.details));
  const std::string unshown = maker::UnshownInWindow(puzzle.record, puzzle.details);
  if (!unshown.empty())
    std::cerr << args[2] << ": note: the Windows window does not show " << unshown
              << "; the program keeps them for dump, html, export and the studio\n";
  return 0;
}

int Extract(const Args &args) {
  const std::string program = ReadInput(args[0], kAnyPuzzle);
  std::optional<TPuzzleRecord> record;
  try {
    record = maker::IsPage(program) ? maker::RecordOfFile(maker::PuzzleBytes(program))
                                    : maker::ExtractRecord(program);
  } catch (const maker::ImportError &error) {
    throw Failure(args[0] + ": " + error.what());
  }
  if (!record)
    throw Failure(args[0] + ": " + std::to_string(program.size()) +
                  " bytes is less than a puzzle program's 690000");
  // The player would refuse this record; no file should suggest otherwise.
  if (const auto fault = ValidateRecord(*record)) throw Failure(args[0] + ": " + *fault);
  WriteOutput(args[1], maker::RecordBytes(*record));
  return 0;
}

// Clues kept whole beside the record are cut only where the record is
// written; the texts and files that carry them whole need no flag.
maker::ImportOptions WholeClueOptions() {
  maker::ImportOptions import = options.import;
  import.shortenClues = true;
  return import;
}

bool CluesLongerThanRecord(const Puzzle &puzzle) {
  return puzzle.details.clues.size() == static_cast<std::size_t>(CountWords(puzzle.record)) &&
         puzzle.details.clues != maker::CluesOf(puzzle.record, {});
}

int Dump(const Args &args) {
  const Puzzle puzzle = AnyPuzzle(args[0], WholeClueOptions(), false);
  std::cout << maker::DumpPuzzleText(puzzle.record, puzzle.details);
  FinishOutput();
  if (!maker::DumpRoundTrips(puzzle.record))
    std::cerr << args[0] << ": warning: the record holds what a puzzle text cannot say;"
              << " this text will not compile back to the same record\n";
  else if (CluesLongerThanRecord(puzzle))
    std::cerr << args[0] << ": note: the clues are written whole; compile this text with"
              << " --shorten-clues to get the same record\n";
  return 0;
}

struct Exporter {
  const char *name;  // as --format and the extension name it
  const char *format;
  std::string (*write)(const TPuzzleRecord &, const maker::PuzzleDetails &);
};

const Exporter kExporters[] = {
    {"ipuz", "iPuz", maker::ExportIpuz},
    {"apz", "APZ", maker::ExportApz},
    {"jpz", "JPZ", maker::ExportJpz},
};

const Exporter *FindExporter(const std::string &name) {
  for (const Exporter &exporter : kExporters)
    if (maker::ToLower(name) == exporter.name) return &exporter;
  return nullptr;
}

const Exporter &ExporterFor(const std::string &output) {
  if (!options.exportFormat.empty()) return *FindExporter(options.exportFormat);
  const std::string extension = std::filesystem::path(output).extension().string();
  if (const Exporter *exporter = FindExporter(extension.empty() ? "" : extension.substr(1)))
    return *exporter;
  throw Failure(output + ": export writes .ipuz, .apz and .jpz files, not '" + extension +
                "'; name the file so, or give --format ipuz, apz or jpz");
}

int Export(const Args &args) {
  const Exporter &exporter = ExporterFor(args[1]);
  const Puzzle puzzle = AnyPuzzle(args[0], WholeClueOptions(), false);
  const std::string bytes = exporter.write(puzzle.record, puzzle.details);
  WriteOutput(args[1], bytes);
  if (!maker::ReadsBackAs(bytes, puzzle.record))
    std::cerr << args[0] << ": warning: the record holds what " << exporter.format
              << " cannot say; the file will not read back as the same record\n";
  return 0;
}

int Html(const Args &args) {
  const Puzzle puzzle = AnyPuzzle(args[0], WholeClueOptions(), false);
  const auto page = maker::MakePage(maker::PageTemplate(), puzzle.record, puzzle.details);
  if (!page)
    throw Failure(args[1] + ": this vorlix-make was built without the browser player's page" +
                  " (build the wasm preset, then give VORLIX_PAGE_TEMPLATE)");
  WriteOutput(args[1], *page);
  return 0;
}

int Studio(const Args &args) {
  const std::string player = options.playerPath.empty() ? "" : ReadPlayer(options.playerPath);
  const auto studio = maker::MakeStudio(maker::StudioTemplate(), maker::PageTemplate(), player);
  if (!studio)
    throw Failure(args[0] + ": this vorlix-make was built without the studio and the player's" +
                  " page (build the wasm preset, then give VORLIX_STUDIO_TEMPLATE and" +
                  " VORLIX_PAGE_TEMPLATE)");
  WriteOutput(args[0], *studio);
  return 0;
}

int Validate(const Args &args) {
  ReadRecord(args[0]);
  std::cout << "OK\n";
  FinishOutput();
  return 0;
}

maker::AnswerDraft ReadDraft(const std::string &path, const std::string &text) {
  maker::AnswerDraft draft = maker::ReadAnswerDraft(text);
  ReportDiagnostics(path, draft.problems);
  ReportDiagnostics(path, draft.misplaced);
  return draft;
}

maker::WordList LoadWordList() {
  const std::string &wordListPath = options.wordListPath;
  if (wordListPath.empty()) return maker::DefaultWordList();
  maker::WordList list = maker::ReadWordList(ReadInput(wordListPath, kWordList));
  if (list.words.empty()) throw Failure(wordListPath + ": holds no words of the letters A to Z");
  if (list.skippedLines > 0)
    std::cerr << wordListPath << ": warning: " << list.skippedLines
              << " lines skipped, the first at line " << list.firstSkippedLine
              << ": no word of the letters A to Z, or a score beyond 0 to 100\n";
  return list;
}

// Written answers of one lemma give each other away, and one of a word of
// the quotation gives part of it away; the author may have meant it, so
// they are named, not refused.
void WarnSharedStems(const std::string &path, const maker::AnswerDraft &draft) {
  if (std::none_of(draft.answers.begin(), draft.answers.end(),
                   [](const std::string &answer) { return !answer.empty(); }))
    return;
  for (const maker::SharedStem &pair :
       maker::AnswersSharingStems(draft.answers, &maker::DefaultLexicon()))
    std::cerr << path << ":" << draft.lines[pair.first]
              << ": warning: " << draft.answers[pair.first] << " and " << draft.answers[pair.second]
              << " share the lemma " << pair.lemma << ", so one gives the other away\n";
  const std::vector<std::string> words = maker::QuotationWords(draft);
  for (const maker::SharedStem &pair :
       maker::AnswersOfQuotationWords(draft.answers, words, &maker::DefaultLexicon()))
    std::cerr << path << ":" << draft.lines[pair.first]
              << ": warning: " << draft.answers[pair.first] << " is of the lemma " << pair.lemma
              << " of the quotation's " << words[pair.second] << ", so it gives part of it away\n";
}

int Construct(const Args &args) {
  const std::string text = ReadInput(args[0], kPuzzleSource);
  const maker::AnswerDraft draft = ReadDraft(args[0], text);
  if (!draft.problems.empty() || !draft.misplaced.empty())
    throw Failure(args[0] + ": no answers sought until the text is mended");
  WarnSharedStems(args[0], draft);
  const maker::WordList list = LoadWordList();
  maker::ConstructRequest request{draft.quotation, draft.initials, draft.answers,
                                  options.construct};
  request.lexicon = &maker::DefaultLexicon();
  request.quotationWords = maker::QuotationWords(draft);
  // The default list's scores say which words readers know: it is not read twice.
  if (!list.scoresSayFamiliarity) request.familiar = &maker::DefaultFamiliarWords();
  const maker::ConstructResult result = SeekAnswers(list, request);
  if (result.cancelled) throw Failure(args[0] + ": stopped; nothing written to " + args[1]);
  if (result.Refused()) throw Failure(args[0] + ": " + CommandLineRefusal(result.refusal));
  WriteOutput(args[1], maker::TextWithAnswers(text, draft, result.written));
  std::cout << args[1] << ":";
  for (const std::string &answer : result.written) std::cout << ' ' << answer;
  std::cout << "\nWrite a clue after each '=' that has none; compile names any still missing.\n";
  FinishOutput();
  return 0;
}

int Letters(const Args &args) {
  const maker::AnswerDraft draft = ReadDraft(args[0], ReadInput(args[0], kPuzzleSource));
  if (!draft.problems.empty()) throw Failure(args[0] + ": letters not counted");
  WarnSharedStems(args[0], draft);
  bool complete = false;
  std::cout << maker::LetterTally(draft, complete);
  FinishOutput();
  return complete ? 0 : 1;
}

// Every argument a word or a phrase ("hot water bottle"); it exits 1 when
// WordNet knows no sense of one of them.
int ClueIdeas(const Args &args) {
  const maker::Lexicon &lexicon = maker::DefaultLexicon();
  bool everyOne = true;
  for (const std::string &answer : args) {
    std::cout << maker::ClueIdeasText(lexicon, answer);
    everyOne = everyOne && !maker::ClueIdeas(lexicon, answer).empty();
  }
  FinishOutput();
  return everyOne ? 0 : 1;
}

struct Command {
  const char *name;
  const char *operands;
  int (*run)(const Args &);
  const char *summary = "";
  bool writesLast = true;  // its last operand is the file it writes
  int failure = 1;         // the status of a command that fails
};

const Command kCommands[] = {
    {"compile", "PUZZLE RECORD.bin", Compile, "compiles a puzzle into a record"},
    {"bind", "PLAYER.exe PUZZLE|RECORD.bin OUT.exe", Bind,
     "makes a puzzle program: the player with the puzzle's record at its end"},
    {"extract", "PUZZLE.exe RECORD.bin", Extract, "takes the record out of a puzzle program"},
    {"dump", "PUZZLE|RECORD.bin|PUZZLE.exe", Dump,
     "writes a puzzle as a puzzle text that compiles back to the same record", false},
    {"export", "PUZZLE|RECORD.bin|PUZZLE.exe OUT.ipuz|OUT.apz|OUT.jpz", Export,
     "writes a puzzle as an iPuz, APZ or JPZ file, by the output's extension or --format"},
    {"validate", "RECORD.bin|PUZZLE.exe", Validate, "checks a record as the player would", false},
    {"html", "PUZZLE|RECORD.bin|PUZZLE.exe OUT.html", Html,
     "makes one web page that plays the puzzle in any browser"},
    {"studio", "OUT.html", Studio,
     "writes Vorlix Studio, one web page that writes, counts, fills and makes puzzles; with "
     "--player PLAYER.exe it also makes Windows programs"},
    {"construct", "IN.txt OUT.txt", Construct,
     "finds the answers a puzzle text lacks: its quotation's letters, initials spelling its "
     "author-title"},
    {"letters", "PUZZLE.txt", Letters,
     "counts the letters the answers use and leave; exits 0 when all are used exactly once, 1 "
     "when some are left or overdrawn, 2 for an error",
     false, 2},
    {"clue-ideas", "WORD...", ClueIdeas,
     "lists WordNet's senses of each answer and of its lemma (EYELETS: eyelet), with their "
     "glosses, parts of speech and synonyms; a phrase is one argument in quotes; exits 1 when "
     "WordNet knows none of one of them, 2 for an error",
     false, 2},
};

// What a command's line of the usage leaves out.
const char *const kConstructOptions =
    "    --words FILE      a word list: 'word;score' (score 0 to 100) or one word a line,\n"
    "                      its words readers seldom know taken only where the letters need\n"
    "                      them; without it, the common English words that come with the maker\n"
    "    --min-score N     only words scored N or more\n"
    "    --min-length N    no answer shorter than N letters (4 unless given)\n"
    "    --use WORD        an answer that must be among them (repeatable)\n"
    "    --avoid WORD      a word that must not be (repeatable)\n"
    "    --seed N          another fill for the same text; the same seed, the same fill\n";

std::size_t OperandCount(const Command &command) {
  std::istringstream operands(command.operands);
  std::size_t count = 0;
  for (std::string operand; operands >> operand;) ++count;
  return count;
}

// "WORD...": one operand or more.
bool TakesMore(const Command &command) { return std::strstr(command.operands, "...") != nullptr; }

void PrintCommand(std::ostream &out, const Command &command) {
  out << "  vorlix-make " << command.name << ' ' << command.operands << '\n';
  if (*command.summary) out << "      " << command.summary << '\n';
  if (std::strcmp(command.name, "construct") == 0) out << kConstructOptions;
}

void PrintUsage(std::ostream &out) {
  out << "usage:\n";
  for (const Command &command : kCommands) PrintCommand(out, command);
  out << "  vorlix-make help COMMAND | --help | --version\n"
         "PUZZLE is a puzzle text or an acrostic in APZ, JPZ, iPuz or XWordInfo JSON;\n"
         "--columns N (1 to 31) lays the quotation of such a file out N squares wide;\n"
         "--shorten-clues cuts clues longer than 80 characters to fit, ending in \"...\";\n"
         "--format ipuz|apz|jpz gives the file export writes, whatever its extension;\n"
         "a page made by html is read wherever a puzzle program is\n";
}

// Wrong arguments: what was wrong, then how it is done.
int Usage(const std::string &fault = "") {
  if (!fault.empty()) std::cerr << "vorlix-make: " << fault << '\n';
  PrintUsage(std::cerr);
  return 2;
}

const Command *FindCommand(const std::string &name) {
  for (const Command &command : kCommands)
    if (name == command.name) return &command;
  return nullptr;
}

int Help(const Args &args) {
  if (args.size() > 1) return Usage("help takes one command");
  if (args.empty()) {
    PrintUsage(std::cout);
  } else if (const Command *command = FindCommand(args[0])) {
    std::cout << "usage:\n";
    PrintCommand(std::cout, *command);
  } else {
    return Usage("no command '" + args[0] + "'");
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  const Args given(argv + 1, argv + argc);
  if (!given.empty() && (given[0] == "--help" || given[0] == "-h" || given[0] == "help"))
    return Help(Args(given.begin() + 1, given.end()));
  if (given.size() == 1 && given[0] == "--version") {
    std::cout << "vorlix-make " << VORLIX_VERSION << '\n';
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  options = TakeOptions(given, [](const std::string &format) { return !!FindExporter(format); });
  if (!options.fault.empty()) return Usage(options.fault);
  const Args &args = options.operands;
  if (args.empty()) return Usage();
  const Command *command = FindCommand(args[0]);
  if (!command) return Usage("no command '" + args[0] + "'");
  if (TakesMore(*command) && args.size() - 1 < OperandCount(*command))
    return Usage(args[0] + " takes one word or more");
  if (!TakesMore(*command) && args.size() - 1 != OperandCount(*command))
    return Usage(args[0] + " takes " + std::to_string(OperandCount(*command)) + " files");
  if (options.forConstruct && command->run != Construct)
    return Usage("--words, --min-score, --min-length, --use, --avoid and --seed are for construct");
  if (options.forStudio && command->run != Studio) return Usage("--player is for studio");
  const Args operands(args.begin() + 1, args.end());
  try {
    // Every file read, the options' files too, before anything is written.
    if (command->writesLast) {
      Args inputs(operands.begin(), operands.end() - 1);
      inputs.push_back(options.wordListPath);
      inputs.push_back(options.playerPath);
      RefuseOverwriting(operands.back(), inputs);
    }
    return command->run(operands);
  } catch (const std::exception &error) {
    std::cerr << error.what() << '\n';
    return command->failure;
  }
}
