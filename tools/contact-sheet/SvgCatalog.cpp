#include "SvgCatalog.h"

#include <algorithm>
#include <iostream>

#include "platform/Storage.h"

namespace fs = std::filesystem;

namespace {

// Within the bound of every file read whole; one that cannot be read so is empty.
std::string readWhole(const fs::path& file) {
  rps::storage::ReadResult read =
      rps::storage::readFile(file.string(), rps::storage::kMaxWholeFileBytes, rps::storage::Links::Follow);
  return std::string(read.bytes.begin(), read.bytes.end());
}

bool hasSvgExtension(const fs::path& file) {
  std::string ext = file.extension().string();
  // Lower case lets .SVG match too; the unsigned char parameter matters because tolower is
  // undefined for negative values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

}  // namespace

std::vector<SvgEntry> collectSvgs(const fs::path& root, const std::string& onlyPrefix) {
  std::vector<SvgEntry> entries;
  std::error_code error;
  fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
  if (error) {
    std::cerr << "contact-sheet: cannot read " << root << ": " << error.message() << "\n";
    return entries;
  }
  for (const fs::directory_entry& item : walk) {
    if (!item.is_regular_file() || !hasSvgExtension(item.path())) continue;
    // The generic form puts '/' between folders on each platform, so the prefix test and the sort
    // order do not depend on it.
    std::string label = item.path().lexically_relative(root).generic_string();
    if (label.rfind(onlyPrefix, 0) != 0) continue;
    entries.push_back({item.path(), label, readWhole(item.path())});
  }
  std::sort(entries.begin(), entries.end(), [](const SvgEntry& a, const SvgEntry& b) { return a.label < b.label; });
  return entries;
}
