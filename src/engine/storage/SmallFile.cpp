// The save's rule for every small file beside it, on POSIX calls.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/FileKind.h"
#include "platform/Storage.h"

namespace rps::storage {
ReadResult SmallFile::read() {
  ReadResult result = readFile(path_, maxBytes_);
  if (result.status == ReadStatus::Failed) turnOff(result.error);
  return result;
}

KeepAsideResult SmallFile::setAside() {
  KeepAsideResult kept = keepAside(path_);
  if (!kept.ok) turnOff(kept.error);
  return kept;
}

bool SmallFile::replaceable() {
  if (off()) return false;
  struct stat status {};
  if (::lstat(path_.c_str(), &status) != 0) {
    if (errno == ENOENT) return true;
    turnOff("cannot inspect " + path_ + ": " + std::strerror(errno));
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    turnOff(path_ + " is " + kindOf(status.st_mode));
    return false;
  }
  // A file this process may not read holds what it cannot know: it is not replaced blind.
  if (::access(path_.c_str(), R_OK) != 0) {
    turnOff("cannot read " + path_ + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

Outcome SmallFile::write(const std::vector<std::uint8_t>& bytes) {
  if (!replaceable()) return Outcome{false, whyOff_};
  return replaceFile(path_, bytes);
}

RemoveResult SmallFile::remove() {
  if (!replaceable()) return RemoveResult{RemoveStatus::Failed, whyOff_};
  return removeFile(path_);
}

void SmallFile::turnOff(std::string why) {
  if (!off()) whyOff_ = why.empty() ? path_ + " is off" : std::move(why);
}

}  // namespace rps::storage
