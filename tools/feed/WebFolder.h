#pragma once
// The files of a built web page (index.html, rps.js, rps.wasm, rps.data), served by the local
// feed service beside its answers so that the page, its data and the feed share one origin.
// Only files inside the folder are given out: a path with a ".." part, a backslash, a NUL or a
// link that leads outside is refused.
#include <optional>
#include <string>
#include <string_view>

namespace rps::feed {

class WebFolder {
 public:
  struct File {
    std::string body;
    std::string contentType;
  };

  // `root` is the folder; it need not exist yet (a page may be built after the service starts).
  explicit WebFolder(std::string root);

  // The file at a request's path ("/", "/rps.wasm"); "/" and a folder give its index.html.
  // Empty for a path that is refused or names no readable file inside the folder.
  std::optional<File> read(std::string_view path) const;

  // The MIME type for a file name by its extension (application/wasm for .wasm).
  static std::string contentType(std::string_view name);

 private:
  std::string root_;
};

}  // namespace rps::feed
