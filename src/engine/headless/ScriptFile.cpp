#include "engine/headless/ScriptFile.h"

#include <cstring>

#include "platform/Storage.h"

namespace rps::script {

bool readScript(const std::string& path, std::vector<std::string>& lines, std::string& error) {
  storage::ReadResult file = storage::readFile(path, kMaxBytes, storage::Links::Follow);
  switch (file.status) {
    case storage::ReadStatus::Ok:
      return splitScript(std::string(file.bytes.begin(), file.bytes.end()), path, lines, error);
    case storage::ReadStatus::TooLarge:
      error = "the script " + path + " is larger than " + std::to_string(kMaxBytes) + " bytes";
      return false;
    case storage::ReadStatus::Missing:
    case storage::ReadStatus::Failed:
      break;
  }
  error = "the script " + path + " cannot be read: " + file.error;
  return false;
}

bool splitScript(const std::string& text, const std::string& name, std::vector<std::string>& lines,
                 std::string& error) {
  lines.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string where = name + ":" + std::to_string(lines.size() + 1) + ": ";
    if (lines.size() == kMaxLines) {
      error = name + " has more than " + std::to_string(kMaxLines) + " lines";
      return false;
    }
    if (end - start > kMaxLineBytes) {
      error = where + "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return false;
    }
    if (std::memchr(text.data() + start, '\0', end - start) != nullptr) {
      error = where + "the line holds a NUL byte";
      return false;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

}  // namespace rps::script
