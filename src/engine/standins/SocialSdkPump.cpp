/*
 * Once per frame hands the back key to an open login dialog, and then delivers the due answers.
 */
#include "engine/standins/SocialSdkPump.h"

#include "engine/standins/SocialSdkStandIn.h"
#include "platform/Input.h"

namespace rps {

void SocialSdkPump::update() {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  SocialSdkStandIn& standIn = **sdk;
  if (standIn.loginDialogOpen() && Input::pressed(Key::Back)) standIn.onBackKey();
  standIn.deliverDue();
}

}  // namespace rps
