#pragma once
// The stand-in social SDK's foothold in the frame loop: a component on a kept object that
// delivers the SDK's due answers once per frame and passes it the back key. It does nothing
// once its SDK has gone.
#include <memory>

#include "platform/Scene.h"

namespace rps {

class SocialSdkStandIn;

class SocialSdkPump : public Component {
 public:
  explicit SocialSdkPump(std::weak_ptr<SocialSdkStandIn*> sdk) : sdk_(std::move(sdk)) {}
  void update() override;

 private:
  std::weak_ptr<SocialSdkStandIn*> sdk_;
};

}  // namespace rps
