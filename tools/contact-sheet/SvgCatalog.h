#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One picture found under the assets folder.
struct SvgEntry {
  std::filesystem::path file;
  std::string label;  // path relative to the assets folder, with '/' separators
  std::string text;   // the whole file
};

// Every .svg below `root` (recursive), sorted by label. `onlyPrefix` keeps the labels
// that start with it; an empty prefix keeps all.
std::vector<SvgEntry> collectSvgs(const std::filesystem::path& root, const std::string& onlyPrefix);
