#pragma once
// File storage in the app's persistent data folder. Paths are plain strings (the folder joined
// with a file name). No call throws: every failure comes back as a value with a reason the log
// can show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rps::storage {

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  std::vector<std::uint8_t> bytes;  // the whole file when Ok
  std::string error;                // reason when TooLarge or Failed
};

enum class Links { Refuse, Follow };

// The bound of a file read whole where nothing smaller is stated: a script, a drawing, a list of
// the tools, a stored portrait.
inline constexpr std::size_t kMaxWholeFileBytes = std::size_t{1024} * 1024;

// Reads a whole regular file, refusing files larger than maxBytes. A link (unless links are
// followed), a pipe or a device at path is a failure, found without waiting on the pipe. Every
// file the game or its tools read whole is read here.
ReadResult readFile(const std::string& path, std::size_t maxBytes, Links links = Links::Refuse);

struct Outcome {
  bool ok = false;
  std::string error;  // reason when not ok
};

// Replaces the file's content as one step: writes a new temporary file of its own beside it
// (path + ".tmp-" + a unique suffix, created exclusively, never through a link), flushes it to
// the disk and renames it over path. On failure the old file is left as it was.
Outcome replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

enum class RemoveStatus { Removed, Missing, Failed };

struct RemoveResult {
  RemoveStatus status = RemoveStatus::Failed;
  std::string error;
};

RemoveResult removeFile(const std::string& path);

struct KeepAsideResult {
  bool ok = false;
  std::string keptPath;  // the file's new name when ok
  std::string error;
};

// Moves a file that cannot be used out of the way, to path + ".unreadable-N" in the same folder
// with the first N that is free (past 999, a name unique to this process), so that nothing
// overwrites it and it overwrites nothing.
KeepAsideResult keepAside(const std::string& path);

// Deletes the temporary files that replaceFile left beside path when a process was killed in
// the middle of a save. Only the folder's owner (FolderLock) may call it.
void removeStaleTemporaries(const std::string& path);
// The same for every file in the folder: each name replaceFile makes there for a temporary
// (NAME.tmp-PID-N), whoever wrote it. Only the folder's owner may call it.
void removeStaleTemporariesIn(const std::string& folder);

// The rule every small file of the game's beside the save follows (the save itself, the device
// settings, the remembered login and any file added later): it is read whole within a bound and
// replaced in one step, and what cannot be read is never replaced.
//   - A link (dangling or not), a pipe, a device, a folder or a file this process may not read
//     at the name is left alone and turns the file off for the session (read fails).
//   - Content its owner cannot use (too large, or not the owner's format) is kept aside first
//     (setAside); where even that fails, the file is off too.
// A file that is off is never written or removed again in this session; the owner says so once,
// where read or setAside told it. A write checks the name again, so that something put there
// since is left alone as well.
class SmallFile {
 public:
  SmallFile(std::string path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

  // The whole file. Failed turns the file off (error says why); Missing and TooLarge do not.
  ReadResult read();
  // Moves content the owner cannot use out of the way (keepAside); when that fails the file is
  // off and error says why.
  KeepAsideResult setAside();
  // Replaces the content (replaceFile), unless the file is off or something that is not a
  // readable regular file now stands at the name (which turns it off).
  Outcome write(const std::vector<std::uint8_t>& bytes);
  // Deletes the file, under the same conditions as write.
  RemoveResult remove();

  void turnOff(std::string why);
  bool off() const { return !whyOff_.empty(); }
  const std::string& whyOff() const { return whyOff_; }
  const std::string& path() const { return path_; }

 private:
  // Whether what stands at the name may be replaced; turns the file off when it may not.
  bool replaceable();

  std::string path_;
  std::size_t maxBytes_;
  std::string whyOff_;
};

// One process at a time owns a data folder: an advisory lock on a file of its own inside the
// folder (kLockFileName, made when missing, never through a link), held while the object lives
// and given up by the system when the process ends, however it ends. A folder that can be
// written but not listed is locked all the same.
class FolderLock {
 public:
  enum class State { Held, Taken, Unavailable };
  static constexpr const char* kLockFileName = "game.lock";

  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Held: this process owns the folder. Taken: another process does. Unavailable: the lock
  // file cannot be made or opened (a read-only folder, something else at its name) or the file
  // system has no locks (error says why).
  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  int descriptor_ = -1;
  State state_ = State::Unavailable;
  std::string error_;
};

}  // namespace rps::storage
