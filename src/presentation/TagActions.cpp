#include "presentation/TagActions.h"

#include <map>

namespace rps {
namespace {

std::map<std::string, TagActions::Action>& table() {
  static std::map<std::string, TagActions::Action> actions;
  return actions;
}

}  // namespace

void TagActions::add(const std::string& tag, Action action) { table()[tag] = std::move(action); }

void TagActions::run(const std::string& tag, ScreenObject* controller) {
  if (auto action = table().find(tag); action != table().end()) action->second(controller);
}

}  // namespace rps
