#pragma once
// The stand-in SDK's own login screen: a dim backdrop over the whole game and a card with the
// player's picture and name, "Continue as <first name>" and "Cancel". Its objects are kept
// across screens on the topmost layer; the backdrop swallows every tap meant for the game.
#include <functional>
#include <string>

#include "engine/standins/StandInRoot.h"
#include "platform/Scene.h"
#include "platform/Texture.h"

namespace rps {

class SocialLoginDialog {
 public:
  // Above everything the game and the advert stand-in draw: the SDK's screen covers the whole app.
  static constexpr int kLayer = 1100;

  struct Content {
    std::string fullName;  // may be empty: the card then shows no name
    TextureRef picture;    // may be null: the card then shows the empty frame
    bool turkish = false;
  };

  void open(const Content& content, std::function<void()> onContinue, std::function<void()> onCancel);
  // Removes the dialog's objects; nothing happens when it is not open.
  void close();
  bool isOpen() const { return open_; }

  // The first word of a full name, as the card's button greets the player.
  static std::string firstName(const std::string& fullName);

 private:
  standin::StandInRoot root_;
  bool open_ = false;
};

}  // namespace rps
