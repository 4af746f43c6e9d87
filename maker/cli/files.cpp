#include "maker/cli/files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "maker/construct/word_list.h"
#include "maker/formats/import.h"
#include "maker/formats/puzzle_file.h"
#include "maker/record/binding.h"
#include "puzzle/durable_file.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

const InputKind kPuzzleSource{"a puzzle", maker::MaxSourceSize};
// A puzzle program is the player with a record; a page is smaller.
const InputKind kAnyPuzzle{"a puzzle, a puzzle program or a page", maker::MaxPlayerSize};
const InputKind kPlayer{"the player", maker::MaxPlayerSize};
const InputKind kWordList{"a word list", maker::MaxWordListSize};

namespace {

namespace fs = std::filesystem;

std::string Reason() { return errno != 0 ? std::string(": ") + std::strerror(errno) : ""; }

Failure TooLarge(const std::string &path, const InputKind &kind) {
  return Failure(path + ": " + maker::TooLargeFor(kind.name, kind.limit));
}

}  // namespace

std::string ReadInput(const std::string &path, const InputKind &kind) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // A folder opens as an empty stream on some systems.
  if (fs::is_directory(status)) throw Failure(path + ": is a folder");
  std::uintmax_t size = 0;
  if (fs::is_regular_file(status)) {
    size = fs::file_size(path, error);
    if (!error && size > kind.limit) throw TooLarge(path, kind);
  }
  errno = 0;
  std::FILE *file = OpenToRead(path);
  if (!file) throw Failure(path + ": cannot open" + Reason());
  std::string bytes;
  bytes.reserve(error ? 0 : static_cast<std::size_t>(size));
  // The size said above may be gone by now, and pipes and devices have none.
  std::string chunk(1 << 16, '\0');
  errno = 0;
  while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file)) {
    bytes.append(chunk, 0, read);
    if (bytes.size() <= kind.limit) continue;
    std::fclose(file);
    throw TooLarge(path, kind);
  }
  const bool failed = std::ferror(file) != 0;
  const std::string reason = failed ? Reason() : "";
  std::fclose(file);
  if (failed) throw Failure(path + ": cannot read" + reason);
  return bytes;
}

namespace {

// The temporary file of the write under way, for a signal to remove before
// it ends the maker; the name is a string the write keeps alive.
std::atomic<const char *> temporaryName{nullptr};

extern "C" void RemoveTemporaryAndStop(int signal) {
  if (const char *name = temporaryName.load()) {
#ifdef _WIN32
    _unlink(name);
#else
    unlink(name);
#endif
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// A file beside the target, of a name no other run takes: created only
// where nothing has that name. Removed again unless it was moved into place,
// and by the signals that would end the maker while it exists.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path &target) {
    for (Handler &handler : handlers_) {
      handler.previous = std::signal(handler.signal, RemoveTemporaryAndStop);
      // Whoever started us asked for the signal to be ignored.
      if (handler.previous == SIG_IGN) std::signal(handler.signal, SIG_IGN);
    }
#ifdef SIGXFSZ
    // Past a limit of the file's size, the write fails and says why.
    previousSizeSignal_ = std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::random_device seed;
    std::mt19937 random(seed());
    const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
      std::string suffix;
      for (int i = 0; i < 6; ++i) suffix += letters[random() % (sizeof letters - 1)];
      const std::string name = target.string() + "." + suffix + ".tmp";
      errno = 0;
      file_ = CreateNewFile(name);
      if (file_) name_ = name;
      if (!file_ && errno != EEXIST) break;
    }
    if (file_) temporaryName = name_.c_str();
  }
  ~TemporaryFile() {
    if (file_) std::fclose(file_);
    if (!name_.empty() && !moved_) std::remove(name_.c_str());
    temporaryName = nullptr;
    for (const Handler &handler : handlers_)
      if (handler.previous != SIG_ERR) std::signal(handler.signal, handler.previous);
#ifdef SIGXFSZ
    if (previousSizeSignal_ != SIG_ERR) std::signal(SIGXFSZ, previousSizeSignal_);
#endif
  }
  TemporaryFile(const TemporaryFile &) = delete;
  TemporaryFile &operator=(const TemporaryFile &) = delete;

  std::FILE *file() const { return file_; }
  const std::string &name() const { return name_; }
  // Closed, whole on the disk, or an error.
  bool Finish() {
    const bool written = FlushToDisk(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return written && closed;
  }
  void Moved() { moved_ = true; }

 private:
  struct Handler {
    int signal;
    void (*previous)(int) = SIG_ERR;
  };
  std::FILE *file_ = nullptr;
  std::string name_;
  bool moved_ = false;
#ifdef SIGHUP
  Handler handlers_[3] = {{SIGINT}, {SIGTERM}, {SIGHUP}};
#else
  Handler handlers_[2] = {{SIGINT}, {SIGTERM}};
#endif
#ifdef SIGXFSZ
  void (*previousSizeSignal_)(int) = SIG_ERR;
#endif
};

fs::path LinkTarget(const std::string &path) {
  fs::path target = path;
  std::error_code error;
  for (int links = 0; fs::is_symlink(fs::symlink_status(target, error)); ++links) {
    if (links == 40) throw Failure(path + ": too many symbolic links");
    const fs::path next = fs::read_symlink(target, error);
    if (error) throw Failure(path + ": cannot read the link: " + error.message());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

// A device or a pipe takes the bytes as they come: there is nothing to replace.
void WriteInPlace(const std::string &path, const std::string &bytes) {
  errno = 0;
  std::FILE *file = OpenToWrite(path);
  if (!file) throw Failure(path + ": cannot open" + Reason());
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) throw Failure(path + ": cannot write" + Reason());
}

}  // namespace

void WriteOutput(const std::string &path, const std::string &bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) throw Failure(path + ": is a folder");
  // Opened by its own name: a link such as /dev/stdout may name what no path does.
  if (fs::exists(status) && !fs::is_regular_file(status)) return WriteInPlace(path, bytes);
  const fs::path target = LinkTarget(path);
  if (fs::exists(status) && IsReadOnly(target.string())) throw Failure(path + ": is read-only");

  TemporaryFile temporary(target);
  if (!temporary.file()) throw Failure(path + ": cannot create" + Reason());
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), temporary.file()) == bytes.size();
  if (!temporary.Finish() || !written) throw Failure(path + ": cannot write" + Reason());
  // A program stays a program, a private file private.
  if (fs::exists(status)) fs::permissions(temporary.name(), status.permissions(), error);
  if (const std::error_code refused = ReplaceAtomically(temporary.name(), target.string()))
    throw Failure(path + ": cannot write: " + refused.message());
  temporary.Moved();
}

void RefuseOverwriting(const std::string &output, const std::vector<std::string> &inputs) {
  for (const std::string &input : inputs) {
    std::error_code ignored;
    if (!input.empty() && fs::equivalent(input, output, ignored))
      throw Failure(output + ": is also the input" + (input == output ? "" : " " + input) +
                    "; choose another file to write");
  }
}
