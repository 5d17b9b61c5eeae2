#pragma once
// The file of the player's statistics, persistent data folder + "/player-stats.txt": one line
// per game mode, for example "mode0 matches 3 wins 2 losses 1 streak 1 best 2". It is read when
// first asked for and written, as one step, after every match.
//
// The file follows the rule of every small file beside the save (storage::SmallFile). No call
// fails towards the caller: a missing file means no matches yet; a file that cannot be
// understood is kept aside with one error line and the counts start again; one that cannot be
// read (a link, a pipe, a file the game may not read) is left alone, said once, and the counts
// of the session stay in memory.
#include <optional>
#include <string>

#include "platform/Storage.h"
#include "profile/PlayerStats.h"

namespace rps {

class PlayerStatsFile {
 public:
  static inline const std::string fileName = "/player-stats.txt";

  explicit PlayerStatsFile(const std::string& persistentDataFolder);
  ~PlayerStatsFile();
  PlayerStatsFile(const PlayerStatsFile&) = delete;
  PlayerStatsFile& operator=(const PlayerStatsFile&) = delete;

  // The counts, read from the file the first time.
  const PlayerStats& stats();
  // Counts one ended match and writes the file.
  void recordMatch(GameMode mode, bool won);

  const std::string& path() const { return file_.path(); }

  // The live statistics file; the first one registered wins until it is destroyed.
  static inline PlayerStatsFile* instance = nullptr;
  static bool registerInstance(PlayerStatsFile* candidate);

 private:
  void load();
  bool save();

  storage::SmallFile file_;
  std::optional<PlayerStats> stats_;
};

std::string encodePlayerStats(const PlayerStats& stats);

struct DecodedPlayerStats {
  std::optional<PlayerStats> stats;  // set when every line is understood
  std::string error;                 // why not, otherwise
};

// Every line must name a mode ("mode0", "mode1") and all five counts, none negative; a mode
// without a line has played no match.
DecodedPlayerStats decodePlayerStats(const std::string& text);

}  // namespace rps
