#pragma once
// Where the stand-in social SDK keeps its login between runs, as the real SDK keeps its token:
// a small file of its own in the data folder, never inside the game's save file. The file is
// replaced in one step; one that cannot be read is left alone, named in a log line and read as
// no login. A store without a folder remembers nothing.
#include <optional>
#include <string>
#include <vector>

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
  explicit SocialLoginStore(std::string folder) : folder_(std::move(folder)) {}

  bool remembers() const { return !folder_.empty(); }
  std::string path() const;

  // The login of an earlier run; none without a file or with one that cannot be read.
  std::optional<RememberedLogin> load() const;
  void save(const RememberedLogin& login) const;
  void forget() const;

  // The file's text for a login, and back; `why` says what is wrong with a text that is not one.
  static std::string encode(const RememberedLogin& login);
  static std::optional<RememberedLogin> decode(const std::string& text, std::string& why);

 private:
  std::string folder_;
};

}  // namespace rps
