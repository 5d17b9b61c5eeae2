#pragma once
// Where the stand-in social SDK keeps its login between runs, as the real SDK keeps its token:
// a small file of its own in the data folder, never inside the game's save file, under the save's
// rule (storage::SmallFile): a file that is not a login is kept aside, one that cannot be read
// (or kept aside) is left alone and not written for the session; either is named in a log line
// and read as no login. A store without a folder remembers nothing.
#include <optional>
#include <string>
#include <vector>

#include "platform/Storage.h"

namespace rps {

struct RememberedLogin {
  std::string userId;
  std::vector<std::string> permissions;
};

class SocialLoginStore {
 public:
  static constexpr const char* kFileName = "social-login.json";
  // Larger files are not the stand-in's and are not read.
  static constexpr std::size_t kMaxBytes = 4096;

  SocialLoginStore() = default;
  explicit SocialLoginStore(const std::string& folder);

  bool remembers() const { return file_.has_value(); }
  std::string path() const { return file_ ? file_->path() : std::string(); }

  // The login of an earlier run; none without a file or with one that cannot be read.
  std::optional<RememberedLogin> load();
  void save(const RememberedLogin& login);
  void forget();

  // The file's text for a login, and back; `why` says what is wrong with a text that is not one.
  static std::string encode(const RememberedLogin& login);
  static std::optional<RememberedLogin> decode(const std::string& text, std::string& why);

 private:
  std::optional<storage::SmallFile> file_;
};

}  // namespace rps
