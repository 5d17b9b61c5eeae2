#pragma once
// A caption in the device's language. The language is known once the screen-fitting component
// has read the region, so the words are set when the screen starts, not when it is built.
#include <string>

#include "platform/Scene.h"

namespace rps {

class LoginCaption : public Component {
 public:
  LoginCaption(std::string english, std::string turkish) : english(std::move(english)), turkish(std::move(turkish)) {}

  std::string english;
  std::string turkish;

  void start() override;
};

}  // namespace rps
