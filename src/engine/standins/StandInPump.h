#pragma once
// A stand-in SDK's foothold in the frame loop: a component on a kept object that delivers the
// SDK's due events once per frame (also while the game clock stands still) and passes it the
// back key while its screen (`Open`: an advert, the login dialog) is up. It does nothing once
// its SDK has gone.
#include <memory>

#include "platform/Input.h"
#include "platform/Scene.h"

namespace rps {

template <class Sdk, bool (Sdk::*Open)() const>
class StandInPump : public Component {
 public:
  explicit StandInPump(std::weak_ptr<Sdk*> sdk) : sdk_(std::move(sdk)) {}

  void update() override {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    Sdk& standIn = **sdk;
    if ((standIn.*Open)() && Input::pressed(Key::Back)) standIn.onBackKey();
    standIn.deliverDue();
  }

 private:
  std::weak_ptr<Sdk*> sdk_;
};

}  // namespace rps
