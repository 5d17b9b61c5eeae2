// The texts of a part that opens soon are made after the frames before it opens and kept in the
// text cache until it does, however long that takes: the frame that opens it makes none of them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "SdlTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "platform/Scene.h"

namespace rps::sdltest {
namespace {

// Draws nothing but makes its texts on the SDL device, whose cache keeps and forgets them, and
// counts the texts it was given that it had not given before.
class TextCountingDevice : public NullRenderDevice {
 public:
  explicit TextCountingDevice(SdlRenderDevice& texts)
      : NullRenderDevice(texts.pixelWidth(), texts.pixelHeight()), texts_(texts) {}
  TextureRef renderText(const TextRequest& request) override {
    TextureRef text = texts_.renderText(request);
    // Held, so that a text made again never takes the place of one that went.
    if (text && seen_.insert(text).second) ++made[request.text];
    return text;
  }
  void present() override { texts_.present(); }
  std::map<std::string, int> made;

 private:
  SdlRenderDevice& texts_;
  std::set<TextureRef> seen_;
};

class TextsAheadTest : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    counting_ = std::make_unique<TextCountingDevice>(device());
    Runtime::get().devices().setRender(counting_.get());
  }
  void TearDown() override { Runtime::reset(); }

  // A hidden panel with a label, and a label that is shown.
  ScreenObject& hiddenPanel() {
    ScreenObject& shown = ScreenObject::create("shownLabel");
    shown.addRect({.size = {4, 1}});
    shown.addText("MENU").size = 0.5f;
    ScreenObject& panel = ScreenObject::create("panel");
    panel.addRect({.size = {4, 4}});
    ScreenObject& label = ScreenObject::create("panelLabel", &panel);
    label.addRect({.size = {4, 1}});
    label.addText("FINDING").size = 0.5f;
    panel.setShown(false);
    return panel;
  }
  // Frames as a window draws them, each followed by the making ahead after a quiet frame.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) {
      Runtime::get().draw();
      Runtime::get().makeAhead(0);
    }
  }

  std::unique_ptr<TextCountingDevice> counting_;
};

TEST_F(TextsAheadTest, APanelsTextsAreMadeAheadAndKeptUntilItOpensLongAfter) {
  ScreenObject& panel = hiddenPanel();
  panel.opensSoon();
  frames(1);
  EXPECT_EQ(counting_->made["FINDING"], 1) << "made after the first frame";
  // Past two of the cache's sweeps of texts not asked for.
  frames(static_cast<int>(3 * SdlRenderDevice::kIdleFrames));
  panel.setShown(true);
  frames(1);
  EXPECT_EQ(counting_->made["FINDING"], 1) << "made again when first drawn";
  EXPECT_EQ(counting_->made["MENU"], 1);
}

TEST_F(TextsAheadTest, AHiddenPanelThatDoesNotOpenSoonMakesItsTextsWhenDrawn) {
  ScreenObject& panel = hiddenPanel();
  frames(2);
  EXPECT_EQ(counting_->made["FINDING"], 0);
  panel.setShown(true);
  frames(1);
  EXPECT_EQ(counting_->made["FINDING"], 1);
}

}  // namespace
}  // namespace rps::sdltest
