#pragma once
// A piece of layout that depends on the screen's shape, run again whenever the screen changes
// size (screens and overlays lay such pieces out once, from the measures of the time).
#include <functional>

#include "platform/Scene.h"

namespace rps {

class Refit : public Component {
 public:
  explicit Refit(std::function<void()> layout) : layout_(std::move(layout)) {}
  void screenResized() override {
    if (layout_) layout_();
  }

 private:
  std::function<void()> layout_;
};

}  // namespace rps
