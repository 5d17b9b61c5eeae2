#include "menu/RulesCard.h"

#include "platform/Log.h"
#include "presentation/AudioManager.h"
#include "profile/DeviceSettingsFile.h"
#include "shared/Settings.h"

namespace rps {

void RulesCard::created() {
  popIn.capture(object(), panel);
  // The card covers the screen and takes every tap; a tap on it closes it.
  ButtonPart& closer = object().button() ? *object().button() : object().addButton();
  closer.onClick = [this] { Hide(); };
  if (!Settings::device.rulesSeen) {
    log::info("The rules card opens for a new player");
    popIn.play();
  }
}

void RulesCard::Init() {
  sound::play("clickSound");
  popIn.play();
}

void RulesCard::Hide() {
  if (!object().shownSelf()) return;
  sound::play("clickSound");
  object().setShown(false);
  if (Settings::device.rulesSeen) return;
  Settings::device.rulesSeen = true;
  if (DeviceSettingsFile* file = DeviceSettingsFile::instance) file->Save();
}

}  // namespace rps
