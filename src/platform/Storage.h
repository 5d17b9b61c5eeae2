#pragma once
// File storage in the app's persistent data folder. Paths are plain strings (the folder joined
// with a file name). No call throws: every failure comes back as a value with a reason the log
// can show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rps::storage {

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  std::vector<std::uint8_t> bytes;  // the whole file when Ok
  std::string error;                // reason when TooLarge or Failed
};

// Reads a whole regular file, refusing files larger than maxBytes. A link, a pipe or a device at
// path is a failure, found without following the link or waiting on the pipe.
ReadResult readFile(const std::string& path, std::size_t maxBytes);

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

// One process at a time owns a data folder: an advisory lock on the folder, held while the
// object lives and given up by the system when the process ends, however it ends.
class FolderLock {
 public:
  enum class State { Held, Taken, Unavailable };

  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Held: this process owns the folder. Taken: another process does. Unavailable: the folder
  // cannot be opened or the file system has no locks (error says why).
  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  int descriptor_ = -1;
  State state_ = State::Unavailable;
  std::string error_;
};

}  // namespace rps::storage
