#include "engine/standins/SocialLoginStore.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace rps {

SocialLoginStore::SocialLoginStore(const std::string& folder) {
  if (!folder.empty()) file_.emplace(folder + "/" + kFileName, kMaxBytes);
}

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

std::optional<RememberedLogin> SocialLoginStore::load() {
  if (!remembers()) return std::nullopt;
  storage::ReadResult read = file_->read();
  if (read.status == storage::ReadStatus::Missing) return std::nullopt;
  std::string why = read.error;
  std::optional<RememberedLogin> login;
  if (read.status == storage::ReadStatus::Ok) login = decode(std::string(read.bytes.begin(), read.bytes.end()), why);
  if (login) return login;
  const std::string head = "The remembered social login " + path() + " cannot be read (" + why + ")";
  if (file_->off()) {
    log::warning(head + "; it is left as it is and no login is remembered this session");
    return std::nullopt;
  }
  storage::KeepAsideResult kept = file_->setAside();
  if (kept.ok)
    log::warning(head + "; kept aside as " + kept.keptPath);
  else
    log::warning(head + " and could not be kept aside (" + kept.error +
                 "); it is left as it is and no login is remembered this session");
  return std::nullopt;
}

void SocialLoginStore::save(const RememberedLogin& login) {
  // A file that is off was named once already.
  if (!remembers() || file_->off()) return;
  std::string text = encode(login);
  storage::Outcome written = file_->write(std::vector<std::uint8_t>(text.begin(), text.end()));
  if (!written.ok) log::warning("The social login cannot be remembered: " + written.error);
}

void SocialLoginStore::forget() {
  if (!remembers() || file_->off()) return;
  storage::RemoveResult removed = file_->remove();
  if (removed.status == storage::RemoveStatus::Failed)
    log::warning("The remembered social login cannot be forgotten: " + removed.error);
}

}  // namespace rps
