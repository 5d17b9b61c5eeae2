/*
 * Turns the command line into an Options value in one pass from left to right, stopping at the
 * first flag it cannot accept. Flags with a value take the next argument through one shared
 * helper, and numbers are checked here so that the rest of the program gets them in range. Names
 * and addresses, such as those of --start and --feed, are only stored; main checks them later.
 * When a flag is repeated, the last one wins.
 */
#include "app/Options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace rps {
namespace {
// The headless frame step: from a millisecond to the longest step the clock takes at once.
constexpr float kMinFrameSeconds = 0.001f;
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

// Writes `w` and `h` only when both sides pass, so a refused text leaves the caller's size as it
// was.
bool parseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  long pw = std::strtol(text.c_str(), &end, 10);
  // The first number must stop exactly at the 'x': "540x960" stops at index 3 and passes,
  // "54a0x960" stops at 2 and fails. "x960" gets past this test as 0 and fails the lower limit
  // below.
  if (end != text.c_str() + x) return false;
  long ph = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end != '\0' || pw < 64 || ph < 64 || pw > 8192 || ph > 8192) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}
}  // namespace

bool parseScreenSize(const std::string& text, int& width, int& height) { return parseSize(text, width, height); }

const char* usage() {
  return "usage: rps [--headless --script FILE] [--seed N] [--data-dir DIR] [--region CC]\n"
         "           [--screen WxH] [--feed URL] [--frame-dt S] [--start SCREEN] [--mode 0|1] [--trace]\n"
         "           [--assets DIR] [--timing]\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    // Steps `i` past the value, so the loop does not read it as a flag. The next argument is taken
    // whatever it looks like, even when it starts with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = flag + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (flag == "--headless")
      o.headless = true;
    else if (flag == "--trace")
      o.trace = true;
    else if (flag == "--timing")
      o.timing = true;
    else if (flag == "--help" || flag == "-h")
      o.help = true;
    else if (flag == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (flag == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (flag == "--feed") {
      if (!value(o.feed)) return std::nullopt;
    } else if (flag == "--start") {
      if (!value(o.start)) return std::nullopt;
    } else if (flag == "--assets") {
      // The optional is filled even by an empty DIR, which main must tell apart from a missing
      // flag: only the latter falls back to the built-in asset folder.
      if (!value(o.assets.emplace())) return std::nullopt;
    } else if (flag == "--region") {
      if (!value(v)) return std::nullopt;
      if (v.size() != 2 || !std::isalpha(static_cast<unsigned char>(v[0])) ||
          !std::isalpha(static_cast<unsigned char>(v[1]))) {
        error = "--region needs a two-letter code such as TR";
        return std::nullopt;
      }
      // Upper case lets "tr" match the "TR" that main compares with when it picks the language.
      for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      o.region = v;
    } else if (flag == "--seed") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      // strtoull sets errno on overflow but never clears it, so an older ERANGE would refuse a
      // good seed.
      errno = 0;
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      // The first character must be a digit because strtoull itself would skip spaces and accept
      // "-1", wrapping it to a huge number.
      if (v.empty() || *end != '\0' || errno == ERANGE || !std::isdigit(static_cast<unsigned char>(v[0]))) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.seed = s;
    } else if (flag == "--screen") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, o.width, o.height)) {
        error = "--screen needs WIDTHxHEIGHT, such as 540x960";
        return std::nullopt;
      }
    } else if (flag == "--frame-dt") {
      if (!value(v)) return std::nullopt;
      // Checked as the float the clock steps by: a value that rounds to 0 would stop time.
      char* end = nullptr;
      const float s = std::strtof(v.c_str(), &end);
      // Written as a negated range so that "nan", which fails every comparison, is refused too.
      if (v.empty() || *end != '\0' || !(s >= kMinFrameSeconds && s <= kMaxFrameSeconds)) {
        error = "--frame-dt needs seconds between 0.001 and 0.333, such as 0.016667";
        return std::nullopt;
      }
      o.frameSeconds = s;
    } else if (flag == "--mode") {
      if (!value(v)) return std::nullopt;
      o.mode = v.size() == 1 ? gameModeFromNumber(v[0] - '0') : std::nullopt;
      // Tests whether a mode is present, not its value, so mode 0 passes.
      if (!o.mode) {
        error = "--mode needs 0 or 1";
        return std::nullopt;
      }
    } else {
      error = "unknown flag " + flag;
      return std::nullopt;
    }
  }
  // Checked after the loop because the two flags may come in either order.
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace rps
