// File storage on POSIX calls (the desktop builds and Android alike). A save is made durable
// by writing a file beside the old one, flushing it and renaming it over the old one: a crash
// at any moment leaves either the old file or the new one, never a mix.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/storage/FileKind.h"
#include "platform/Storage.h"
#if defined(__EMSCRIPTEN__)
#include "engine/web/DataFolder.h"
#endif

namespace rps::storage {
namespace {

constexpr int kMaxKeptAside = 999;
// Names tried for a new temporary file before the save gives up; each one is created
// exclusively, so a name that is taken (by anything, a link included) is simply skipped.
constexpr int kTemporaryAttempts = 100;

std::string reason(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

class FileHandle {
 public:
  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
  ~FileHandle() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int get() const { return descriptor_; }
  bool valid() const { return descriptor_ >= 0; }
  // Closes now so that a failing close (a late write error) can be reported.
  bool close() {
    int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

std::string folderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes a rename in the folder durable. A folder that cannot be flushed is no reason to call
// the save failed: the rename itself has happened. In a browser the folder lives in memory and
// is made durable by writing it back to the browser's storage.
void flushFolder(const std::string& path) {
#if defined(__EMSCRIPTEN__)
  (void)path;
  browser::persistDataFolder();
#else
  FileHandle folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
#endif
}

bool writeAll(int descriptor, const std::vector<std::uint8_t>& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

Outcome failed(std::string error) { return Outcome{false, std::move(error)}; }

bool exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

std::string temporaryPrefix(const std::string& path) { return path + ".tmp-"; }

// A new file of its own beside `path`, never an existing one and never through a link: the
// name holds the process id and a count, and O_EXCL refuses anything already there.
int createTemporary(const std::string& path, std::string& temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temporary = temporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  errno = EEXIST;
  return -1;
}

// Moves `path` to `candidate` unless something is already there. Without hard links (some
// file systems) it falls back to checking the name first.
enum class MoveResult { Moved, Taken, Failed };
MoveResult moveToFreeName(const std::string& path, const std::string& candidate) {
  if (::link(path.c_str(), candidate.c_str()) == 0) {
    ::unlink(path.c_str());
    return MoveResult::Moved;
  }
  if (errno == EEXIST) return MoveResult::Taken;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) return MoveResult::Failed;
  if (exists(candidate)) return MoveResult::Taken;
  return ::rename(path.c_str(), candidate.c_str()) == 0 ? MoveResult::Moved : MoveResult::Failed;
}

// Whether a name is one createTemporary makes: NAME.tmp-PID-COUNT, NAME not empty.
bool isTemporaryName(const std::string& name) {
  const std::size_t marker = name.rfind(".tmp-");
  if (marker == std::string::npos || marker == 0) return false;
  const std::string suffix = name.substr(marker + 5);
  const std::size_t dash = suffix.find('-');
  auto digits = [](const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  };
  return dash != std::string::npos && digits(suffix.substr(0, dash)) && digits(suffix.substr(dash + 1));
}

// Deletes the names of `folder` that `chosen` picks (a link there goes, never what it points
// to; a folder stays).
template <typename Chooser>
void removeTemporaries(const std::string& folder, const Chooser& chosen) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  while (dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (chosen(name)) ::unlinkat(::dirfd(listing), name.c_str(), 0);
  }
  ::closedir(listing);
}

}  // namespace

ReadResult readFile(const std::string& path, std::size_t maxBytes, Links links) {
  ReadResult result;
  // Never waiting on a pipe or a device put in the file's place, and never through a link
  // unless asked.
  const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | noFollow | O_NONBLOCK));
  if (!file.valid()) {
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    result.error = errno == ELOOP && links == Links::Refuse ? path + " is a link, not a regular file"
                                                            : reason("cannot open", path, errno);
    return result;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    result.error = reason("cannot inspect", path, errno);
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    result.error = path + " is " + kindOf(status.st_mode) + ", not a regular file";
    return result;
  }
  // Reads up to one byte past the cap, so that a file that grew after fstat is still caught.
  const std::size_t limit = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  const auto expected = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  std::vector<std::uint8_t> bytes(std::min(limit, expected + 1));
  std::size_t filled = 0;
  while (filled < limit) {
    if (filled == bytes.size()) bytes.resize(std::min(limit, bytes.size() * 2));
    ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      result.error = reason("cannot read", path, errno);
      return result;
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  if (filled > maxBytes) {
    result.status = ReadStatus::TooLarge;
    result.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  bytes.resize(filled);
  result.status = ReadStatus::Ok;
  result.bytes = std::move(bytes);
  return result;
}

Outcome replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string temporary;
  FileHandle file(createTemporary(path, temporary));
  if (!file.valid()) return failed(reason("cannot create", temporary, errno));

  bool ok = writeAll(file.get(), bytes);
  std::string error = ok ? "" : reason("cannot write", temporary, errno);
  if (ok && ::fsync(file.get()) != 0) {
    ok = false;
    error = reason("cannot flush", temporary, errno);
  }
  if (!file.close() && ok) {
    ok = false;
    error = reason("cannot close", temporary, errno);
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = reason("cannot rename " + temporary + " to", path, errno);
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return failed(error);
  }
  flushFolder(path);
  return Outcome{true, {}};
}

RemoveResult removeFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) {
    flushFolder(path);
    return RemoveResult{RemoveStatus::Removed, {}};
  }
  RemoveStatus status = errno == ENOENT ? RemoveStatus::Missing : RemoveStatus::Failed;
  return RemoveResult{status, reason("cannot delete", path, errno)};
}

KeepAsideResult keepAside(const std::string& path) {
  KeepAsideResult result;
  // The numbered names first; when all are taken, a name that is unique to this moment.
  std::vector<std::string> candidates;
  for (int number = 1; number <= kMaxKeptAside; ++number) {
    candidates.push_back(path + ".unreadable-" + std::to_string(number));
  }
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    candidates.push_back(path + ".unreadable-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  }
  for (const std::string& candidate : candidates) {
    switch (moveToFreeName(path, candidate)) {
      case MoveResult::Taken:
        continue;
      case MoveResult::Failed:
        result.error = reason("cannot rename " + path + " to", candidate, errno);
        return result;
      case MoveResult::Moved:
        flushFolder(path);
        result.ok = true;
        result.keptPath = candidate;
        return result;
    }
  }
  result.error = "no free name to keep " + path + " aside";
  return result;
}

void removeStaleTemporaries(const std::string& path) {
  const std::string prefix = temporaryPrefix(path.substr(path.find_last_of('/') + 1));
  removeTemporaries(folderOf(path), [&prefix](const std::string& name) {
    return name.compare(0, prefix.size(), prefix) == 0 && isTemporaryName(name);
  });
}

void removeStaleTemporariesIn(const std::string& folder) { removeTemporaries(folder, isTemporaryName); }

#if defined(__EMSCRIPTEN__)
// In a browser every tab has a folder of its own in memory: which tab owns the one kept in the
// browser's storage is the page's Web Lock, asked for before the game started.
FolderLock::FolderLock(const std::string& folder) {
  std::string why;
  switch (browser::dataOwner(why)) {
    case browser::DataOwner::ThisTab:
      state_ = State::Held;
      break;
    case browser::DataOwner::AnotherTab:
      state_ = State::Taken;
      error_ = folder + " is in use by another tab";
      break;
    case browser::DataOwner::Unknown:
      state_ = State::Unavailable;
      error_ = why;
      break;
  }
}
#else
FolderLock::FolderLock(const std::string& folder) {
  const std::string file = folder + "/" + kLockFileName;
  // Read access is all a lock needs; O_NONBLOCK keeps a pipe put at the name from holding the
  // game up, and the check below refuses it.
  descriptor_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (descriptor_ < 0) {
    error_ = errno == ELOOP ? file + " is a link, not a regular file" : reason("cannot open", file, errno);
    return;
  }
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    error_ = file + " is not a regular file";
  } else if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  } else {
    state_ = errno == EWOULDBLOCK ? State::Taken : State::Unavailable;
    error_ = state_ == State::Taken ? folder + " is in use by another game" : reason("cannot lock", file, errno);
  }
  ::close(descriptor_);
  descriptor_ = -1;
}
#endif

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace rps::storage
