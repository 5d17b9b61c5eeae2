#pragma once
// A stand-in SDK's foothold in the frame loop: a component on a kept object that delivers the
// SDK's due events once per frame (also while the game clock stands still) and passes it the
// back key while its screen (`Open`: an advert, the login dialog) is up. It does nothing once
// its SDK has gone.
#include <memory>
#include <string>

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
    // The press that opened the screen in this frame (the back key pausing a match with its
    // advert) is not also the one that closes it.
    const bool open = (standIn.*Open)();
    if (open && wasOpen_ && Input::pressed(Key::Back)) standIn.onBackKey();
    wasOpen_ = open;
    standIn.deliverDue();
  }

 private:
  std::weak_ptr<Sdk*> sdk_;
  bool wasOpen_ = false;
};

// Makes the SDK's pump, an object named `name` kept across screens, unless `pump` still holds
// a live one.
template <class Sdk, bool (Sdk::*Open)() const>
void keepPump(ObjectRef& pump, const std::string& name, const std::weak_ptr<Sdk*>& sdk) {
  if (auto live = pump.lock(); live && !live->destroyed()) return;
  ScreenObject& object = ScreenObject::create(name);
  object.keepAcrossScreens();
  object.addComponent<StandInPump<Sdk, Open>>(sdk);
  pump = object.ref();
}

}  // namespace rps
