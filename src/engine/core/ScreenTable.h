#pragma once
// The screens the game can load, the one asked for, the one shown, and the objects a screen
// makes while it is assembled.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"
#include "platform/Screens.h"

namespace rps {

class ScreenTable {
 public:
  // A screen of a name already there takes its place.
  void add(Screens::Entry entry);
  const std::vector<Screens::Entry>& entries() const { return entries_; }
  bool exists(std::string_view name) const;
  bool exists(int buildIndex) const;

  // Asks for a screen to be loaded at the end of the frame; the last request of a frame wins.
  // An unknown screen is a logged error and leaves the request as it was.
  void requestLoad(std::string_view name);
  void requestLoad(int buildIndex);
  // The screen asked for, once; empty when none was.
  std::optional<Screens::Entry> takePending();

  // Makes the entry the current screen and runs its assembly; returns the objects it made,
  // in the order they were made.
  std::vector<std::weak_ptr<ScreenObject>> assemble(const Screens::Entry& entry);
  const std::string& current() const { return current_; }
  bool assembling() const { return assembling_; }
  // An object was made; while a screen is assembled it counts as one of the screen's.
  void notifyCreated(ScreenObject& object);

 private:
  std::vector<Screens::Entry> entries_;
  std::optional<Screens::Entry> pending_;
  std::string current_;
  bool assembling_ = false;
  std::vector<std::weak_ptr<ScreenObject>> assembled_;
};

}  // namespace rps
