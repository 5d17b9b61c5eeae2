#include "menu/UnsavedProgressWarning.h"

#include "presentation/WarningCanvas.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {

std::string UnsavedProgressWarning::text() {
  return Settings::turkish() ? Utils::StringReplace("İlerleme kaydedilemiyor!") : "Progress cannot be saved!";
}

void UnsavedProgressWarning::update() {
  WarningCanvas* warning = warningCanvas ? warningCanvas->getComponent<WarningCanvas>() : nullptr;
  SaveManager* saves = SaveManager::instance;
  // The notice is taken last, once a pop-up is known to be there; taken earlier, it would be used
  // up with nothing to show it.
  if (warning && saves && saves->takeUnsavedNotice()) warning->Init(text());
}

}  // namespace rps
