#pragma once
// Pictures with words in them, in the device's language. The language is known once the
// screen-fitting component has read the region, when the screen starts; so each worded picture
// is one sprite object, shared by every image and field that shows it, whose content is made
// again for the language then (and whenever `apply` runs after a change of language).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Scene.h"
#include "platform/Texture.h"

namespace rps {

class PictureLanguage : public Component {
 public:
  // Makes the picture in one language: true for Turkish.
  using Maker = std::function<SpriteRef(bool turkish)>;

  // The shared sprite of one worded picture, made now in the language known now.
  SpriteRef add(Maker make);

  void start() override;
  // Shows every picture in the language the settings name now; a picture already in that
  // language is left as it is.
  void apply();

 private:
  struct Entry {
    std::shared_ptr<Sprite> shown;
    Maker make;
    bool turkish;
  };
  std::vector<Entry> entries_;
};

}  // namespace rps
