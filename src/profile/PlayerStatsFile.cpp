#include "profile/PlayerStatsFile.h"

#include <cstdlib>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "profile/SmallFileReader.h"

namespace rps {
namespace {

// Real files are two short lines.
constexpr std::size_t kMaxFileBytes = 4096;

const char* const kCountNames[] = {"matches", "wins", "losses", "streak", "best"};

std::int32_t* countsOf(ModeStats& s, std::size_t i) {
  std::int32_t* counts[] = {&s.matches, &s.wins, &s.losses, &s.streak, &s.bestStreak};
  return counts[i];
}

bool readCount(const std::string& word, std::int32_t& target) {
  if (word.empty() || word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos) return false;
  const long long value = std::strtoll(word.c_str(), nullptr, 10);
  if (value > std::numeric_limits<std::int32_t>::max()) return false;
  target = static_cast<std::int32_t>(value);
  return true;
}

// "modeN" followed by each count's name and value, in the order the file writes them.
bool readLine(const std::string& line, PlayerStats& stats) {
  std::istringstream words(line);
  std::string mode;
  words >> mode;
  if (mode != "mode0" && mode != "mode1") return false;
  ModeStats& s = stats.modes[mode == "mode0" ? 0 : 1];
  for (std::size_t i = 0; i < std::size(kCountNames); ++i) {
    std::string name, value;
    if (!(words >> name >> value) || name != kCountNames[i] || !readCount(value, *countsOf(s, i))) return false;
  }
  std::string more;
  return !(words >> more) && s.wins + static_cast<long long>(s.losses) == s.matches && s.streak <= s.bestStreak;
}

}  // namespace

std::string encodePlayerStats(const PlayerStats& stats) {
  std::string text;
  for (std::size_t m = 0; m < stats.modes.size(); ++m) {
    ModeStats s = stats.modes[m];
    text += "mode" + std::to_string(m);
    for (std::size_t i = 0; i < std::size(kCountNames); ++i)
      text += std::string(" ") + kCountNames[i] + " " + std::to_string(*countsOf(s, i));
    text += "\n";
  }
  return text;
}

DecodedPlayerStats decodePlayerStats(const std::string& text) {
  DecodedPlayerStats decoded;
  PlayerStats stats;
  if (std::optional<std::string> refused =
          readEachLine(text, "a mode's counts", [&stats](const std::string& line) { return readLine(line, stats); })) {
    decoded.error = *refused;
    return decoded;
  }
  decoded.stats = stats;
  return decoded;
}

PlayerStatsFile::PlayerStatsFile(const std::string& persistentDataFolder)
    : file_(persistentDataFolder + fileName, kMaxFileBytes) {}

PlayerStatsFile::~PlayerStatsFile() {
  if (instance == this) instance = nullptr;
}

bool PlayerStatsFile::registerInstance(PlayerStatsFile* candidate) {
  if (instance != nullptr && instance != candidate) return false;
  instance = candidate;
  return true;
}

const PlayerStats& PlayerStatsFile::stats() {
  if (!stats_) load();
  return *stats_;
}

void PlayerStatsFile::recordMatch(GameMode mode, bool won) {
  if (!stats_) load();
  stats_->recordMatch(mode, won);
  save();
}

void PlayerStatsFile::load() {
  stats_ = PlayerStats{};
  static const SmallFileWords words{"Player statistics", "the counts of this session are not written",
                                    "the counts start again"};
  auto decode = [](const std::string& text, std::string& why) {
    DecodedPlayerStats decoded = decodePlayerStats(text);
    why = decoded.error;
    return decoded.stats;
  };
  readSmallFile<PlayerStats>(file_, words, decode, *stats_);
}

bool PlayerStatsFile::save() {
  // The session was told once, when the file was found unusable.
  if (file_.off()) return false;
  const std::string text = encodePlayerStats(*stats_);
  storage::Outcome written = file_.write(std::vector<std::uint8_t>(text.begin(), text.end()));
  if (!written.ok) {
    log::error("Player statistics could not be written (" + written.error + "); playing on with them in memory");
    return false;
  }
  return true;
}

}  // namespace rps
