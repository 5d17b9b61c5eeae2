#pragma once
// A driver script read whole before it runs, within stated bounds, so that no file can make the
// driver wait or grow: a regular file (through a link or not) of at most kMaxBytes bytes and
// kMaxLines lines, none longer than kMaxLineBytes bytes and none holding a NUL byte. A pipe, a
// device, a folder or a larger file is refused with one line.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Storage.h"

namespace rps::script {

inline constexpr std::size_t kMaxBytes = storage::kMaxWholeFileBytes;
inline constexpr std::size_t kMaxLines = 20000;
inline constexpr std::size_t kMaxLineBytes = 4096;

// The script's lines, without their line ends; false with the reason (naming the file, and the
// line where one is at fault) otherwise.
bool readScript(const std::string& path, std::vector<std::string>& lines, std::string& error);

// The lines of a script's text under the same bounds; `name` is the script's name in the error.
bool splitScript(const std::string& text, const std::string& name, std::vector<std::string>& lines, std::string& error);

}  // namespace rps::script
