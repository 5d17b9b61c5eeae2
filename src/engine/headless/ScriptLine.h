#pragma once
// The words of one driver script line, checked before the driver carries it out. The driver
// and the script fuzzer share it, so that every line the fuzzer survives is read the same way
// by the driver.
#include <string>
#include <string_view>

namespace rps::script {

// The longest wait or time-out a line may ask for, in seconds of unscaled time (an hour).
inline constexpr double kMaxSeconds = 3600;
inline constexpr double kDefaultTimeout = 30;

// The command on a line: without its comment ('#' to the end) and the blanks around it, and on
// the first line without a UTF-8 byte-order mark.
std::string commandOf(std::string_view line, bool firstLine);

struct Words {
  std::string verb;
  std::string rest;  // the words after the verb, blanks around them removed
};
Words split(const std::string& command);

// A number of seconds, 0 to kMaxSeconds, written in decimals (an exponent allowed; no
// hexadecimal, "inf" or "nan"). The error names what is wrong.
bool parseSeconds(const std::string& text, double& seconds, std::string& error);

struct UntilArguments {
  std::string text;
  double timeout = kDefaultTimeout;
};
// `TEXT [S]` or `"TEXT" [S]`: a last word that reads as a number is the time-out, and it must
// be a number of seconds in range.
bool parseUntil(const std::string& rest, UntilArguments& arguments, std::string& error);

// An object name, or a path OUTER/INNER of names; none of its parts may be empty.
bool checkName(const std::string& name, std::string& error);

// Checks one command's words for the commands whose arguments have a form (wait, until and
// the commands that name an object); true for any other command, which the driver judges.
bool checkArguments(const Words& words, std::string& error);

}  // namespace rps::script
