#pragma once
// The root of a stand-in SDK's screen (an advert card, the banner, the login dialog): a canvas
// over the whole view, kept across the game's screens until the stand-in closes it.
#include <string>

#include "engine/standins/StandInWidgets.h"
#include "platform/Scene.h"

namespace rps::standin {

class StandInRoot {
 public:
  // A new root named `name` on `layer`, in place of the one open before.
  ScreenObject& open(const std::string& name, int layer) {
    close();
    ScreenObject& root = canvas(name, layer);
    root.keepAcrossScreens();
    root_ = root.ref();
    return root;
  }

  // Removes the root and all on it; nothing happens when none is open.
  void close() {
    if (auto root = root_.lock()) root->destroy();
    root_.reset();
  }

  // Whether the root is there, and not removed by the end of this frame.
  bool isOpen() const {
    auto root = root_.lock();
    return root && !root->destroyed();
  }

 private:
  ObjectRef root_;
};

}  // namespace rps::standin
