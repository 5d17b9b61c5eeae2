#pragma once
// Screens (scenes), built by name or build position from one table. A load happens at the end
// of the frame: every object that is not kept across screens goes, then the new screen is
// assembled and its components get their `created` calls.
#include <functional>
#include <string>
#include <string_view>

namespace rps::Screens {

struct Entry {
  std::string name;
  int buildIndex;
  std::function<void()> assemble;  // creates the screen's objects and components
};

void add(Entry entry);
void load(std::string_view name);
void load(int buildIndex);
const std::string& current();
bool exists(std::string_view name);
bool exists(int buildIndex);

}  // namespace rps::Screens
