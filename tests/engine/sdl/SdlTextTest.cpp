// A text's key names everything its glyphs depend on: two requests share a drawn text only when
// they would draw the same glyphs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/sdl/SdlText.h"

namespace rps {
namespace {

struct Change {
  const char* what;
  std::function<void(TextRequest&)> apply;
};

TEST(SdlTextKey, DiffersForEveryPartTheGlyphsDependOn) {
  TextRequest base;
  base.text = "PLAY";
  base.pixelSize = 30;
  base.color = {1, 1, 1, 1};
  base.outlinePixels = 2;
  base.outlineColor = {0.09f, 0.2f, 0.3f, 1};
  EXPECT_EQ(SdlText::key(base), SdlText::key(TextRequest(base)));
  const std::vector<Change> changes = {
      {"text", [](TextRequest& r) { r.text = "PLAY!"; }},
      {"face", [](TextRequest& r) { r.font = FontFace::Headline; }},
      {"size", [](TextRequest& r) { r.pixelSize = 31; }},
      {"colour", [](TextRequest& r) { r.color.g = 0.5f; }},
      {"opacity", [](TextRequest& r) { r.color.a = 0.5f; }},
      {"outline", [](TextRequest& r) { r.outlinePixels = 3; }},
      {"outline colour", [](TextRequest& r) { r.outlineColor.r = 1; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    TextRequest changed = base;
    change.apply(changed);
    EXPECT_NE(SdlText::key(changed), SdlText::key(base));
  }
}

TEST(SdlTextKey, ATextEndingInDigitsIsNotTakenForItsSize) {
  TextRequest one;
  one.text = "A1";
  one.pixelSize = 2;
  TextRequest other;
  other.text = "A";
  other.pixelSize = 12;
  EXPECT_NE(SdlText::key(one), SdlText::key(other));
}

}  // namespace
}  // namespace rps
