// libFuzzer target for the driver's script-line reader (built and run by scripts/fuzz): the input
// is a script, read line by line as the driver reads it. Besides the sanitizers' own checks:
// every number a line is allowed is within the driver's bounds, every name it accepts has no
// empty part, and an error always says what is wrong.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/headless/ScriptFile.h"
#include "engine/headless/ScriptLine.h"

namespace {

using namespace rps::script;

void require(bool condition) {
  if (!condition) std::abort();
}

void checkLine(const std::string& line, bool firstLine) {
  const std::string command = commandOf(line, firstLine);
  require(command.find('#') == std::string::npos);
  const Words words = split(command);
  std::string error;
  if (!checkArguments(words, error)) require(!error.empty());

  double seconds = -1;
  error.clear();
  if (parseSeconds(words.rest, seconds, error))
    require(seconds >= 0 && seconds <= kMaxSeconds);
  else
    require(!error.empty());

  UntilArguments until;
  error.clear();
  if (parseUntil(words.rest, until, error)) {
    require(!until.text.empty());
    require(until.timeout >= 0 && until.timeout <= kMaxSeconds);
  } else {
    require(!error.empty());
  }

  error.clear();
  if (checkName(words.rest, error)) {
    require(!words.rest.empty() && words.rest.front() != '/' && words.rest.back() != '/');
    require(words.rest.find("//") == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The lines as the driver gets them: a script the reader refuses never reaches a line.
  std::vector<std::string> lines;
  std::string error;
  if (!splitScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz", lines, error)) return 0;
  for (std::size_t i = 0; i < lines.size(); ++i) checkLine(lines[i], i == 0);
  return 0;
}
