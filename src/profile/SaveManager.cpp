#include "profile/SaveManager.h"

#include <utility>

#include "BuildSettings.h"
#include "platform/Log.h"
#include "platform/ObjectStream.h"
#include "platform/Storage.h"
#include "profile/HeaderControl.h"
#include "shared/Purse.h"

namespace rps {
namespace {

using objectstream::Member;
using objectstream::MemberKind;

constexpr const char* kClassName = "PlayerData";

const char* kindName(MemberKind kind) {
  switch (kind) {
    case MemberKind::Int32:
      return "a 32-bit integer";
    case MemberKind::Boolean:
      return "a boolean";
    case MemberKind::Text:
      return "a text";
  }
  return "?";
}

// The member of that name and kind, or nullptr with the reason in error.
const Member* member(const objectstream::Object& object, const char* name, MemberKind kind, std::string& error) {
  const Member* found = object.find(name);
  if (found == nullptr) {
    error = std::string("member '") + name + "' is missing";
  } else if (found->kind != kind) {
    error = std::string("member '") + name + "' is not " + kindName(kind);
    found = nullptr;
  }
  return found;
}

bool takeBoolean(const objectstream::Object& object, const char* name, bool& target, std::string& error) {
  const Member* found = member(object, name, MemberKind::Boolean, error);
  if (found != nullptr) target = found->boolean;
  return found != nullptr;
}

}  // namespace

std::vector<std::uint8_t> encodePlayerData(const PlayerData& data) {
  objectstream::Object object;
  object.className = kClassName;
  object.libraryName = build::kSaveLibraryName;
  object.members = {
      Member::ofInt32("playerCoin", data.playerCoin),           Member::ofBoolean("likedFacebook", data.likedFacebook),
      Member::ofBoolean("likedInstagram", data.likedInstagram), Member::ofBoolean("likedYoutube", data.likedYoutube),
      Member::ofBoolean("isGuestPlayer", data.isGuestPlayer),   Member::ofText("guestPlayerName", data.guestPlayerName),
  };
  return objectstream::write(object);
}

DecodedPlayerData decodePlayerData(const std::vector<std::uint8_t>& bytes) {
  DecodedPlayerData decoded;
  objectstream::ReadResult stream = objectstream::read(bytes.data(), bytes.size());
  if (!stream.object) {
    decoded.error = stream.error;
    return decoded;
  }
  const objectstream::Object& object = *stream.object;
  if (object.className != kClassName) {
    decoded.error = "the stream holds a '" + object.className + "', not a " + kClassName;
    return decoded;
  }
  PlayerData data;
  std::string& error = decoded.error;
  const Member* coins = member(object, "playerCoin", MemberKind::Int32, error);
  if (coins == nullptr) return decoded;
  data.playerCoin = coins->int32;
  if (!takeBoolean(object, "likedFacebook", data.likedFacebook, error) ||
      !takeBoolean(object, "likedInstagram", data.likedInstagram, error) ||
      !takeBoolean(object, "likedYoutube", data.likedYoutube, error) ||
      !takeBoolean(object, "isGuestPlayer", data.isGuestPlayer, error)) {
    return decoded;
  }
  const Member* name = member(object, "guestPlayerName", MemberKind::Text, error);
  if (name == nullptr) return decoded;
  data.guestPlayerName = name->text;
  decoded.data = std::move(data);
  return decoded;
}

SaveManager::SaveManager(std::string persistentDataFolder)
    : folder_(std::move(persistentDataFolder)), file_(folder_ + Settings::saveFilePath, kMaxSaveFileBytes) {}

SaveManager::~SaveManager() { unregisterInstance(this); }

bool SaveManager::registerInstance(SaveManager* candidate) {
  if (instance != nullptr && instance != candidate) return false;
  instance = candidate;
  return true;
}

void SaveManager::unregisterInstance(SaveManager* leaving) {
  if (instance == leaving) instance = nullptr;
}

std::string SaveManager::savePath() const { return file_.path(); }

bool SaveManager::claimFolder() {
  lock_ = std::make_unique<storage::FolderLock>(folder_);
  switch (lock_->state()) {
    case storage::FolderLock::State::Held:
      // Every writer's leftovers in the folder: the save's, the settings', the login's.
      storage::removeStaleTemporariesIn(folder_);
      return true;
    case storage::FolderLock::State::Taken:
      log::error("Another game is using the data folder " + folder_ + "; this one plays on without saving");
      file_.turnOff("another game is using the data folder");
      return false;
    case storage::FolderLock::State::Unavailable:
      // Without a lock two games could both save into the one file: neither may.
      log::error("The data folder cannot be locked (" + lock_->error() + "); this game plays on without saving");
      file_.turnOff("the data folder cannot be locked");
      return false;
  }
  return false;
}

bool SaveManager::takeUnsavedNotice() {
  if (!(unsaved_ || file_.off()) || noticeTaken_) return false;
  noticeTaken_ = true;
  return true;
}

PlayerData& SaveManager::Load() {
  // Without saving, the session plays on from the record it first read: re-reading would
  // undo its own changes, and the file is left to whoever owns it.
  if (file_.off() && readOnce_) return playerData;
  readOnce_ = true;
  storage::ReadResult file = file_.read();
  switch (file.status) {
    case storage::ReadStatus::Missing:
      synced_.emplace();  // no file: nothing of the record is on disk yet
      if (Save()) log::warning("Save dosyası yaratıldı!");
      break;
    case storage::ReadStatus::Failed:
      // Whatever is there (a folder, a link, a pipe, a file this process may not read) stays.
      log::error("Save file could not be read (" + file.error +
                 "); it is left as it is and the game plays on without saving");
      break;
    case storage::ReadStatus::TooLarge:
      replaceUnreadable(file.error);
      break;
    case storage::ReadStatus::Ok: {
      DecodedPlayerData decoded = decodePlayerData(file.bytes);
      if (decoded.data) {
        playerData = std::move(*decoded.data);
        synced_ = encodePlayerData(playerData);
      } else {
        replaceUnreadable(decoded.error);
      }
      break;
    }
  }
  return playerData;
}

// A file that is there but holds no record is never overwritten: it moves aside first, and
// when even that fails it stays where it is and the game plays on from memory.
void SaveManager::replaceUnreadable(const std::string& why) {
  const std::string& path = file_.path();
  if (file_.off()) {
    log::error("Save file " + path + " is not a readable PlayerData stream (" + why +
               "); it is left as it is and the game plays on without saving");
    return;
  }
  storage::KeepAsideResult kept = file_.setAside();
  if (!kept.ok) {
    log::error("Save file " + path + " is not a readable PlayerData stream (" + why +
               ") and could not be kept aside (" + kept.error +
               "); it is left as it is and the game plays on without saving");
    return;
  }
  log::error("Save file " + path + " is not a readable PlayerData stream (" + why + "); kept aside as " +
             kept.keptPath + ", a new one is written");
  if (Save()) log::warning("Save dosyası yaratıldı!");
}

bool SaveManager::Save() {
  if (file_.off()) {
    log::error("Save file not written: " + file_.whyOff() + "; playing on with the record in memory");
    return false;
  }
  std::vector<std::uint8_t> bytes = encodePlayerData(playerData);
  storage::Outcome written = file_.write(bytes);
  if (!written.ok) {
    log::error("Save file could not be written (" + written.error + "); playing on with the record in memory");
    unsaved_ = true;
    return false;
  }
  synced_ = std::move(bytes);
  log::info("Data saved");
  return true;
}

bool SaveManager::SaveIfChanged() {
  // Before the first read nothing is known of the file, and a record that was never read
  // must not replace it.
  if (!synced_ || *synced_ == encodePlayerData(playerData)) return true;
  // With saving off the game has said so already; going away adds no line of its own.
  if (file_.off()) return false;
  return Save();
}

std::int32_t SaveManager::changeCoins(std::int32_t delta) {
  PlayerData& record = Load();
  const std::int32_t before = record.playerCoin;
  record.playerCoin = Purse::changed(before, delta);
  const std::int32_t after = record.playerCoin;
  Save();
  if (HeaderControl* header = HeaderControl::live()) header->showCoins(before, after);
  return after;
}

void SaveManager::RemoveData() {
  if (file_.off()) {
    log::error("Save file not deleted: " + file_.whyOff());
    return;
  }
  storage::RemoveResult removed = file_.remove();
  // The file is meant to be gone: the record in memory is not written back for going away.
  if (removed.status != storage::RemoveStatus::Failed) synced_ = encodePlayerData(playerData);
  switch (removed.status) {
    case storage::RemoveStatus::Missing:
      log::warning("Silinecek bir dosya yok!");
      break;
    case storage::RemoveStatus::Removed:
      log::warning("Save dosyası silindi!");
      break;
    case storage::RemoveStatus::Failed:
      log::error("Save file could not be deleted (" + removed.error + ")");
      break;
  }
}

}  // namespace rps
