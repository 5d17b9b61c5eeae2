#include "WebFolder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

namespace rps::feed {
namespace {

namespace fs = std::filesystem;

// Every part between slashes is a plain name: no "..", no ".", no backslash or NUL that a
// file system could read as something else. Empty parts (a doubled or trailing slash) are kept
// out of the file name.
bool plainParts(std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  std::size_t at = 1;
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    std::string_view part = path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
    if (part == "." || part == ".." || part.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
      return false;
    if (slash == std::string_view::npos) break;
    at = slash + 1;
  }
  return true;
}

// Whether `inner` (both made canonical) lies inside `folder`.
bool inside(const fs::path& folder, const fs::path& inner) {
  auto [end, unused] = std::mismatch(folder.begin(), folder.end(), inner.begin(), inner.end());
  return end == folder.end();
}

}  // namespace

WebFolder::WebFolder(std::string root) : root_(std::move(root)) {}

std::optional<WebFolder::File> WebFolder::read(std::string_view path) const {
  if (!plainParts(path)) return std::nullopt;
  std::error_code error;
  fs::path folder = fs::canonical(root_, error);
  if (error) return std::nullopt;
  fs::path file = fs::weakly_canonical(folder / fs::path(path.substr(1)), error);
  if (error || !inside(folder, file)) return std::nullopt;
  if (fs::is_directory(file, error)) file /= "index.html";
  // A link inside the folder may still lead out of it.
  file = fs::canonical(file, error);
  if (error || !inside(folder, file) || !fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  File out;
  out.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  out.contentType = contentType(file.filename().string());
  return out;
}

std::string WebFolder::contentType(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypes = {{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".json", "application/json; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".ogg", "audio/ogg"},
      {".txt", "text/plain; charset=utf-8"},
      {".webmanifest", "application/manifest+json"},
  }};
  for (const auto& [extension, type] : kTypes)
    if (name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension)
      return std::string(type);
  return "application/octet-stream";
}

}  // namespace rps::feed
