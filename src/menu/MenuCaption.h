#pragma once
// A caption of the menu in the device's language. The language is known once the
// screen-fitting component has read the region, so the words are set when the object starts
// (for a panel: the first time it is shown), not when the screen is built; they change with
// the language the player chooses, at once.
#include <string>

#include "platform/Scene.h"

namespace rps {

class MenuCaption : public Component {
 public:
  MenuCaption(std::string english, std::string turkish) : english(std::move(english)), turkish(std::move(turkish)) {}

  std::string english;
  std::string turkish;

  void start() override;
  void update() override;

 private:
  void showWords();
  bool turkishShown_ = false;
};

}  // namespace rps
