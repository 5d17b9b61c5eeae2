#pragma once
// The one process-wide keeper of the player record and of its file, persistent data folder +
// Settings::saveFilePath. Callers Load, change the returned record, then Save; coins change
// only through changeCoins.
//
// No call fails towards the caller: a broken file is kept aside and replaced by the record in
// memory, a failing file system gets an error line, and the game goes on with the record in
// memory. A file that cannot be read and cannot be kept aside, or a data folder that another
// game owns, turns saving off for the session: the file is never overwritten, and the player
// is told once (takeUnsavedNotice).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Storage.h"
#include "shared/PlayerData.h"

namespace rps {

// Largest save file that is read; real ones are a few hundred bytes.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{1024} * 1024;

class SaveManager {
 public:
  explicit SaveManager(std::string persistentDataFolder);
  ~SaveManager();
  SaveManager(const SaveManager&) = delete;
  SaveManager& operator=(const SaveManager&) = delete;

  // Re-reads the record when the file exists, creates the file when it does not.
  PlayerData& Load();
  // Writes playerData to the file; true when it is on disk.
  bool Save();
  // Saves when the record in memory differs from the one this manager last read, wrote or
  // removed (a failed save, or a change not yet saved, is written now); nothing before the
  // first Load or Save. False when a save was needed and failed.
  bool SaveIfChanged();
  // Deletes the file; the record in memory stays.
  void RemoveData();

  // The one purse transaction, for every reward, win and fee: reads the saved record again (a
  // change saved elsewhere is kept), moves the purse by `delta` coins (positive pays in,
  // negative takes) held at the ends of its 32 bits (Purse::changed), saves, then has the live
  // header show the new sum (HeaderControl::showCoins, with the sums before and after). Callers
  // check the purse first where the rules keep it from going below what a fee takes. Returns
  // the new sum.
  std::int32_t changeCoins(std::int32_t delta);

  std::string savePath() const;

  // Makes this process the owner of the data folder (the game does, once, at start). When
  // another game owns it, this one plays on without saving; false then.
  bool claimFolder();
  bool savingOff() const { return file_.off(); }
  // True once a save has failed or saving is off, and only the first time it is asked: the
  // screens show the player one warning for the session.
  bool takeUnsavedNotice();

  PlayerData playerData;

  // The live save manager. The first one registered wins; a later one is refused while it is
  // there, and a save manager leaves the post when it is destroyed.
  static inline SaveManager* instance = nullptr;
  static bool registerInstance(SaveManager* candidate);
  static void unregisterInstance(SaveManager* leaving);

 private:
  void replaceUnreadable(const std::string& why);

  std::string folder_;
  storage::SmallFile file_;
  std::unique_ptr<storage::FolderLock> lock_;
  bool readOnce_ = false;
  bool unsaved_ = false;
  bool noticeTaken_ = false;
  std::optional<std::vector<std::uint8_t>> synced_;  // the record as last read, written or removed
};

// The save stream of a record, with the build's library name.
std::vector<std::uint8_t> encodePlayerData(const PlayerData& data);

struct DecodedPlayerData {
  std::optional<PlayerData> data;  // set when the bytes hold a PlayerData stream
  std::string error;               // why not, otherwise
};

// Reads a PlayerData stream: members by name, any library name, nothing after the end record.
DecodedPlayerData decodePlayerData(const std::vector<std::uint8_t>& bytes);

}  // namespace rps
