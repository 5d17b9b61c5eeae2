/*
 * Keeps the loadable screens in a list searched from the front and hands a load request over
 * through one pending slot: requestLoad copies the matching entry in, takePending empties it.
 * assemble runs an entry's function while a flag is up, so that notifyCreated can gather the
 * objects made meanwhile.
 */
#include "engine/core/ScreenTable.h"

#include <algorithm>

#include "platform/Log.h"

namespace rps {

void ScreenTable::add(Screens::Entry entry) {
  std::erase_if(entries_, [&](const Screens::Entry& e) { return e.name == entry.name; });
  // A replacement goes to the end of the list, not to the old entry's position.
  entries_.push_back(std::move(entry));
}

bool ScreenTable::exists(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.name == name; });
}

bool ScreenTable::exists(int buildIndex) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.buildIndex == buildIndex; });
}

void ScreenTable::requestLoad(std::string_view name) {
  for (const auto& e : entries_)
    if (e.name == name) {
      pending_ = e;
      return;
    }
  log::error("Screen " + std::string(name) + " does not exist");
}

void ScreenTable::requestLoad(int buildIndex) {
  for (const auto& e : entries_)
    if (e.buildIndex == buildIndex) {
      pending_ = e;
      return;
    }
  log::error("No screen at build position " + std::to_string(buildIndex));
}

std::optional<Screens::Entry> ScreenTable::takePending() {
  std::optional<Screens::Entry> entry = std::move(pending_);
  // Moving from an optional leaves it engaged, so this reset is what makes the next call return
  // empty.
  pending_.reset();
  return entry;
}

std::vector<std::weak_ptr<ScreenObject>> ScreenTable::assemble(const Screens::Entry& entry) {
  // Set before the assembly runs, so code in it already sees the new name.
  current_ = entry.name;
  assembling_ = true;
  assembled_.clear();
  entry.assemble();
  assembling_ = false;
  auto made = std::move(assembled_);
  assembled_.clear();
  return made;
}

void ScreenTable::notifyCreated(ScreenObject& object) {
  if (assembling_) assembled_.push_back(object.weak_from_this());
}

}  // namespace rps
