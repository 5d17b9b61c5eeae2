#pragma once
// Reading one of the game's small files beside the save (storage::SmallFile) into its record,
// with the words of the log lines it writes when it cannot: a file that cannot be read is left
// alone, one whose content cannot be understood is kept aside first, each said in one line.
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace rps {

struct SmallFileWords {
  std::string name;       // what the file holds, as a line begins: "Device settings"
  std::string leftAlone;  // what the game does without a file it leaves alone
  std::string keptAside;  // what the game does once the file is kept aside
};

enum class SmallFileRead { Decoded, Missing, LeftAlone, KeptAside };

// The small files are lines of words: `take` reads one line into the record (a CR before the end
// of a line is dropped, empty lines are passed over). Gives why the first line `take` refuses
// cannot be read, `line N "TEXT" is not WHAT`, or nothing when every line was taken.
inline std::optional<std::string> readEachLine(const std::string& text, const std::string& what,
                                               const std::function<bool(const std::string&)>& take) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || take(line)) continue;
    std::string why = "line " + std::to_string(number);
    why += " \"" + line + "\" is not ";
    why += what;
    return why;
  }
  return std::nullopt;
}

// `decode` gives the record, or nothing and why not. `record` is set only when Decoded.
template <class Record>
SmallFileRead readSmallFile(storage::SmallFile& file, const SmallFileWords& words,
                            const std::function<std::optional<Record>(const std::string&, std::string&)>& decode,
                            Record& record) {
  storage::ReadResult read = file.read();
  std::string why;
  switch (read.status) {
    case storage::ReadStatus::Missing:
      return SmallFileRead::Missing;
    case storage::ReadStatus::Failed:
      log::error(words.name + " could not be read (" + read.error + "); it is left as it is, " + words.leftAlone);
      return SmallFileRead::LeftAlone;
    case storage::ReadStatus::TooLarge:
      why = read.error;
      break;
    case storage::ReadStatus::Ok:
      if (std::optional<Record> decoded = decode(std::string(read.bytes.begin(), read.bytes.end()), why)) {
        record = *decoded;
        return SmallFileRead::Decoded;
      }
      break;
  }
  // A file that cannot be understood is never overwritten before it is out of the way.
  storage::KeepAsideResult kept = file.setAside();
  if (!kept.ok) {
    log::error(words.name + " file " + file.path() + " cannot be understood (" + why +
               ") and could not be kept aside (" + kept.error + "); it is left as it is, " + words.leftAlone);
    return SmallFileRead::LeftAlone;
  }
  log::error(words.name + " file " + file.path() + " cannot be understood (" + why + "); kept aside as " +
             kept.keptPath + ", " + words.keptAside);
  return SmallFileRead::KeptAside;
}

}  // namespace rps
