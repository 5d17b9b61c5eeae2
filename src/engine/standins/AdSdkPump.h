#pragma once
// The stand-in advertising SDK's foothold in the frame loop: a component on a kept object that
// delivers the SDK's due events and loads once per frame (also while the game clock stands
// still) and passes it the back key. It does nothing once its SDK has gone.
#include <memory>

#include "platform/Scene.h"

namespace rps {

class AdSdkStandIn;

class AdSdkPump : public Component {
 public:
  explicit AdSdkPump(std::weak_ptr<AdSdkStandIn*> sdk) : sdk_(std::move(sdk)) {}
  void update() override;

 private:
  std::weak_ptr<AdSdkStandIn*> sdk_;
};

}  // namespace rps
