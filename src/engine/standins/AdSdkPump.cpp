/*
 * Once per frame hands the back key to an open advert, then delivers what is due.
 */
#include "engine/standins/AdSdkPump.h"

#include "engine/standins/AdSdkStandIn.h"
#include "platform/Input.h"

namespace rps {

void AdSdkPump::update() {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  AdSdkStandIn& standIn = **sdk;
  if (standIn.advertOpen() && Input::pressed(Key::Back)) standIn.onBackKey();
  standIn.deliverDue();
}

}  // namespace rps
