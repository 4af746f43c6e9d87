#include "puzzle/durable_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Other programs are not kept out here: POSIX has no sharing modes to ask for.
std::FILE *OpenToRead(const std::string &path) { return std::fopen(path.c_str(), "rb"); }

std::FILE *OpenToWrite(const std::string &path) { return std::fopen(path.c_str(), "wb"); }

std::FILE *CreateNewFile(const std::string &path) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  std::FILE *file = fdopen(descriptor, "wb");
  if (!file) {
    const int error = errno;
    close(descriptor);
    errno = error;
  }
  return file;
}

// The owner's bit counts on its own, since the super-user may write anything.
bool IsReadOnly(const std::string &path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return false;
  if ((status.st_mode & S_IWUSR) == 0) return true;
  return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

bool FlushToDisk(std::FILE *file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

namespace {

std::string FolderOf(const std::string &path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename lives in the folder: until the folder reaches the disk, a power
// cut may bring back the old name. The letters are whole either way, so a
// folder that cannot be synced fails nothing.
void SyncFolder(const std::string &path) {
  const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::error_code ReplaceAtomically(const std::string &from, const std::string &to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return {errno, std::system_category()};
  SyncFolder(to);
  return {};
}
