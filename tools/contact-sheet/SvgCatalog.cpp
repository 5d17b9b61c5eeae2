/*
 * Walks a folder tree and loads each matching SVG file whole into a list sorted by label; a folder
 * that cannot be opened gives a message on stderr and an empty list.
 */
#include "SvgCatalog.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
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
