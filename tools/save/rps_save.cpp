// rps-save: shows a save file's six members, or writes a save file from name=value pairs.
//
//   rps-save show FILE
//   rps-save write FILE [name=value ...]
//
// Members not given to write keep a new record's values. Booleans are true or false; the text
// <absent> stands for an absent guest name, both in what show prints and in what write takes.
// Errors are one line on standard error and a non-zero exit. A write removes the temporaries an
// earlier write of the same file left behind when it was killed.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/Storage.h"
#include "profile/SaveManager.h"

namespace {

constexpr const char* kAbsent = "<absent>";
constexpr const char* kUsage = "usage: rps-save show FILE | rps-save write FILE [name=value ...]";

int fail(const std::string& line) {
  std::fprintf(stderr, "rps-save: %s\n", line.c_str());
  return 1;
}

const char* flag(bool value) { return value ? "true" : "false"; }

int show(const std::string& path) {
  rps::storage::ReadResult file = rps::storage::readFile(path, rps::kMaxSaveFileBytes);
  if (file.status != rps::storage::ReadStatus::Ok) return fail(file.error);
  rps::DecodedPlayerData decoded = rps::decodePlayerData(file.bytes);
  if (!decoded.data) return fail(path + " is not a PlayerData save: " + decoded.error);
  const rps::PlayerData& data = *decoded.data;
  std::printf("playerCoin=%d\n", static_cast<int>(data.playerCoin));
  std::printf("likedFacebook=%s\n", flag(data.likedFacebook));
  std::printf("likedInstagram=%s\n", flag(data.likedInstagram));
  std::printf("likedYoutube=%s\n", flag(data.likedYoutube));
  std::printf("isGuestPlayer=%s\n", flag(data.isGuestPlayer));
  std::printf("guestPlayerName=%s\n", data.guestPlayerName ? data.guestPlayerName->c_str() : kAbsent);
  return 0;
}

bool parseInt32(const std::string& text, std::int32_t& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  if (parsed < std::numeric_limits<std::int32_t>::min() || parsed > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  value = static_cast<std::int32_t>(parsed);
  return true;
}

bool parseBoolean(const std::string& text, bool& value) {
  if (text != "true" && text != "false") return false;
  value = text == "true";
  return true;
}

// Sets one member from "name=value"; an empty string back means it worked.
std::string assign(rps::PlayerData& data, const std::string& pair) {
  std::size_t equals = pair.find('=');
  if (equals == std::string::npos) return "'" + pair + "' is not name=value";
  const std::string name = pair.substr(0, equals);
  const std::string value = pair.substr(equals + 1);
  if (name == "playerCoin") {
    if (parseInt32(value, data.playerCoin)) return {};
    return "playerCoin must be a 32-bit integer, not '" + value + "'";
  }
  if (name == "guestPlayerName") {
    data.guestPlayerName = value == kAbsent ? std::nullopt : std::optional<std::string>(value);
    return {};
  }
  bool* target = name == "likedFacebook"    ? &data.likedFacebook
                 : name == "likedInstagram" ? &data.likedInstagram
                 : name == "likedYoutube"   ? &data.likedYoutube
                 : name == "isGuestPlayer"  ? &data.isGuestPlayer
                                            : nullptr;
  if (target == nullptr) return "'" + name + "' is not a member of PlayerData";
  if (parseBoolean(value, *target)) return {};
  return name + " must be true or false, not '" + value + "'";
}

int write(const std::string& path, const std::vector<std::string>& pairs) {
  rps::PlayerData data;
  std::set<std::string> given;
  for (const std::string& pair : pairs) {
    if (!given.insert(pair.substr(0, pair.find('='))).second) {
      return fail("'" + pair.substr(0, pair.find('=')) + "' is given twice");
    }
    std::string error = assign(data, pair);
    if (!error.empty()) return fail(error);
  }
  // A running game owns its data folder; writing under it would be undone by its next save.
  const std::size_t slash = path.find_last_of('/');
  rps::storage::FolderLock lock(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
  if (lock.state() == rps::storage::FolderLock::State::Taken) {
    return fail("a running game owns the folder of " + path + "; close it first");
  }
  // What an earlier write of this file left when it was killed goes, now that no one else writes.
  if (lock.state() == rps::storage::FolderLock::State::Held) rps::storage::removeStaleTemporaries(path);
  rps::storage::Outcome written = rps::storage::replaceFile(path, rps::encodePlayerData(data));
  if (!written.ok) return fail(written.error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "show") return show(args[1]);
  if (args.size() >= 2 && args[0] == "write") {
    return write(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  }
  fail(kUsage);
  return 2;
}
