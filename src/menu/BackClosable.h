#pragma once
// A panel or pop-up that the back key closes while it is shown. The screen says how it closes;
// one that must not be left early (the versus screen on its way to the match) closes with
// nothing, and so keeps the back key from reaching what lies below it.
#include <functional>
#include <utility>

#include "platform/Scene.h"

namespace rps {

class BackClosable : public Component {
 public:
  explicit BackClosable(std::function<void()> close) : close(std::move(close)) {}

  std::function<void()> close;
};

}  // namespace rps
