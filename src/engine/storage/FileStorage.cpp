// File storage on POSIX calls (the desktop builds and Android alike). A save is made durable
// by writing a file beside the old one, flushing it and renaming it over the old one: a crash
// at any moment leaves either the old file or the new one, never a mix.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/Storage.h"

namespace rps::storage {
namespace {

constexpr int kMaxKeptAside = 999;

std::string reason(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

class FileHandle {
 public:
  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
  ~FileHandle() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int get() const { return descriptor_; }
  bool valid() const { return descriptor_ >= 0; }
  // Closes now so that a failing close (a late write error) can be reported.
  bool close() {
    int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

std::string folderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes a rename in the folder durable. A folder that cannot be flushed is no reason to call
// the save failed: the rename itself has happened.
void flushFolder(const std::string& path) {
  FileHandle folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
}

bool writeAll(int descriptor, const std::vector<std::uint8_t>& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

Outcome failed(std::string error) { return Outcome{false, std::move(error)}; }

bool exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

}  // namespace

ReadResult readFile(const std::string& path, std::size_t maxBytes) {
  ReadResult result;
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) {
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    result.error = reason("cannot open", path, errno);
    return result;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    result.error = reason("cannot inspect", path, errno);
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    result.error = path + " is not a regular file";
    return result;
  }
  // Reads up to one byte past the cap, so that a file that grew after fstat is still caught.
  const std::size_t limit = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  const auto expected = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  std::vector<std::uint8_t> bytes(std::min(limit, expected + 1));
  std::size_t filled = 0;
  while (filled < limit) {
    if (filled == bytes.size()) bytes.resize(std::min(limit, bytes.size() * 2));
    ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      result.error = reason("cannot read", path, errno);
      return result;
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  if (filled > maxBytes) {
    result.status = ReadStatus::TooLarge;
    result.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  bytes.resize(filled);
  result.status = ReadStatus::Ok;
  result.bytes = std::move(bytes);
  return result;
}

Outcome replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temporary = path + ".tmp";
  FileHandle file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.valid()) return failed(reason("cannot create", temporary, errno));

  bool ok = writeAll(file.get(), bytes);
  std::string error = ok ? "" : reason("cannot write", temporary, errno);
  if (ok && ::fsync(file.get()) != 0) {
    ok = false;
    error = reason("cannot flush", temporary, errno);
  }
  if (!file.close() && ok) {
    ok = false;
    error = reason("cannot close", temporary, errno);
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = reason("cannot rename " + temporary + " to", path, errno);
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return failed(error);
  }
  flushFolder(path);
  return Outcome{true, {}};
}

RemoveResult removeFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) {
    flushFolder(path);
    return RemoveResult{RemoveStatus::Removed, {}};
  }
  RemoveStatus status = errno == ENOENT ? RemoveStatus::Missing : RemoveStatus::Failed;
  return RemoveResult{status, reason("cannot delete", path, errno)};
}

KeepAsideResult keepAside(const std::string& path) {
  KeepAsideResult result;
  for (int number = 1; number <= kMaxKeptAside; ++number) {
    std::string candidate = path + ".unreadable-" + std::to_string(number);
    if (exists(candidate)) continue;
    if (::rename(path.c_str(), candidate.c_str()) != 0) {
      result.error = reason("cannot rename " + path + " to", candidate, errno);
      return result;
    }
    flushFolder(path);
    result.ok = true;
    result.keptPath = std::move(candidate);
    return result;
  }
  result.error = "no free name to keep " + path + " aside";
  return result;
}

}  // namespace rps::storage
