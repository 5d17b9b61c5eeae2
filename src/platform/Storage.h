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

// Reads a whole file, refusing files larger than maxBytes.
ReadResult readFile(const std::string& path, std::size_t maxBytes);

struct Outcome {
  bool ok = false;
  std::string error;  // reason when not ok
};

// Replaces the file's content as one step: writes path + ".tmp" beside it, flushes it to the
// disk and renames it over path. On failure the old file is left as it was.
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
// with the first N that is free, so that nothing overwrites it.
KeepAsideResult keepAside(const std::string& path);

}  // namespace rps::storage
