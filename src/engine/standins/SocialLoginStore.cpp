/*
 * Turns a login into a small JSON text and back, and keeps it in one file. Reading is strict,
 * since one wrong entry discards the whole login, but no failure reaches the caller as an error:
 * load returns nothing, and save and forget only log.
 */
#include "engine/standins/SocialLoginStore.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace rps {

std::string SocialLoginStore::path() const { return folder_.empty() ? "" : folder_ + "/" + kFileName; }

std::string SocialLoginStore::encode(const RememberedLogin& login) {
  return nlohmann::json{{"userId", login.userId}, {"permissions", login.permissions}}.dump() + "\n";
}

std::optional<RememberedLogin> SocialLoginStore::decode(const std::string& text, std::string& why) {
  // The last argument turns off exceptions, so malformed text comes back as a discarded value for
  // the next test to catch.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    why = "it is not a JSON object";
    return std::nullopt;
  }
  auto id = json.find("userId");
  // The order matters: the type is tested before get_ref, which throws when the value is not a
  // string.
  if (id == json.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
    why = "it names no user";
    return std::nullopt;
  }
  auto permissions = json.find("permissions");
  if (permissions == json.end() || !permissions->is_array()) {
    why = "it lists no permissions";
    return std::nullopt;
  }
  RememberedLogin login{id->get<std::string>(), {}};
  // An empty list passes; the login then has no permissions.
  for (const auto& permission : *permissions) {
    if (!permission.is_string()) {
      why = "a permission is not a text";
      return std::nullopt;
    }
    login.permissions.push_back(permission.get<std::string>());
  }
  return login;
}

std::optional<RememberedLogin> SocialLoginStore::load() const {
  if (!remembers()) return std::nullopt;
  storage::ReadResult read = storage::readFile(path(), kMaxBytes);
  // No file is the normal state before a first login, so it passes without a warning.
  if (read.status == storage::ReadStatus::Missing) return std::nullopt;
  // Starts with the reader's error; decode overwrites it when the file was read but its content is
  // wrong.
  std::string why = read.error;
  std::optional<RememberedLogin> login;
  if (read.status == storage::ReadStatus::Ok) login = decode(std::string(read.bytes.begin(), read.bytes.end()), why);
  if (!login) log::warning("The remembered social login " + path() + " cannot be read (" + why + "); it is ignored");
  return login;
}

void SocialLoginStore::save(const RememberedLogin& login) const {
  if (!remembers()) return;
  std::string text = encode(login);
  storage::Outcome written = storage::replaceFile(path(), std::vector<std::uint8_t>(text.begin(), text.end()));
  if (!written.ok) log::warning("The social login cannot be remembered: " + written.error);
}

void SocialLoginStore::forget() const {
  if (!remembers()) return;
  storage::RemoveResult removed = storage::removeFile(path());
  if (removed.status == storage::RemoveStatus::Failed)
    log::warning("The remembered social login cannot be forgotten: " + removed.error);
}

}  // namespace rps
