// A 90-letter name in the menu's header and the profile panel: drawn no smaller than 70 % of its
// label's size, cut to fit and ended with an ellipsis; a short name is drawn whole at full size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "matchmaking/VS.h"
#include "menu/MenuFixture.h"
#include "platform/Display.h"
#include "support/Phone.h"

namespace rps::testing {
namespace {

// Keeps each text the frame drew, at which size it was asked for and how tall it was drawn.
class RecordingScreen : public NullRenderDevice {
 public:
  using NullRenderDevice::NullRenderDevice;
  struct Drawn {
    std::string text;
    int pixelSize;  // asked for: the label's full size
    float height;   // drawn, in pixels on the screen
  };
  TextureRef renderText(const TextRequest& request) override {
    TextureRef plain = NullRenderDevice::renderText(request);
    return std::make_shared<Texture>(plain->width(), plain->height(), nullptr,
                                     request.text + kSeparator + std::to_string(request.pixelSize));
  }
  void drawQuad(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint) override {
    const std::string& name = texture.name();
    if (auto at = name.rfind(kSeparator); at != std::string::npos)
      drawn.push_back({name.substr(0, at), std::stoi(name.substr(at + 1)), std::fabs(corners[3].y - corners[0].y)});
    NullRenderDevice::drawQuad(texture, src, corners, tint);
  }
  std::vector<Drawn> drawn;

 private:
  static constexpr char kSeparator = '\x1f';
};

// What was drawn for `label`: a text that starts as `name` does, at the label's size (the header
// and the profile show the same name at different sizes).
const RecordingScreen::Drawn* drawnFor(const RecordingScreen& screen, const char* label, const std::string& name) {
  ScreenObject* o = scene::find(label);
  if (!o) return nullptr;
  // A label's layout units are drawn at its world scale (a tall phone's header is drawn smaller).
  const float pixelsPerUnit = screen.pixelHeight() / 10.0f;
  const int pixels = static_cast<int>(std::lround(o->text()->size * std::fabs(o->worldScale().y) * pixelsPerUnit));
  for (const auto& d : screen.drawn)
    if (d.text.rfind(name.substr(0, 4), 0) == 0 && d.pixelSize == pixels) return &d;
  return nullptr;
}

struct NameCase {
  const char* label;  // the name label's object path
  bool inProfile;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class LongName : public MenuFixture, public ::testing::WithParamInterface<NameCase> {
 protected:
  // The menu (and the profile panel) showing `name`, drawn once.
  void show(const std::string& name) {
    Settings::userName = name;
    openMenu();
    if (GetParam().inProfile) {
      tap("profileButton");
      run(1.1);
    }
    run(0.5);
    screen.drawn.clear();
    Runtime::get().draw();
  }
  const RecordingScreen::Drawn* drawnName(const std::string& name) { return drawnFor(screen, GetParam().label, name); }

  ScreenOf<RecordingScreen> phone{{540, 960}};
  RecordingScreen& screen = phone.device;
  void attachToRuntime() override {
    MenuFixture::attachToRuntime();
    Runtime::get().devices().setRender(&phone.device);
  }
};

TEST_P(LongName, IsCutWithAnEllipsisAtAReadableSize) {
  show(std::string(90, 'M'));
  const RecordingScreen::Drawn* d = drawnName("MMMM");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->text.substr(d->text.size() - 3), "\xE2\x80\xA6") << d->text;
  EXPECT_LT(d->text.size(), 90u);
  EXPECT_NEAR(d->height, 0.7f * d->pixelSize, 1.0f) << "drawn at 70 % of the label's size";
  ScreenObject* label = scene::find(GetParam().label);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text()->text, std::string(90, 'M')) << "the label keeps the whole name";
}

TEST_P(LongName, AShortNameIsDrawnWholeAtFullSize) {
  show("DENIZ");
  const RecordingScreen::Drawn* d = drawnName("DENIZ");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->text, "DENIZ");
  EXPECT_NEAR(d->height, d->pixelSize, 1.0f) << "the null device's texts are one size tall";
}

INSTANTIATE_TEST_SUITE_P(Labels, LongName,
                         ::testing::Values(NameCase{"userNameText", false},
                                           NameCase{"userSettingsCanvas/meNameText", true}));

// The versus screen's names, on phones from 9:16 to 9:21: a long one shrinks to seven tenths of
// its size and is cut with an ellipsis, never drawn as a hairline.
class VersusLongName : public MenuFixture, public ::testing::WithParamInterface<Phone> {
 protected:
  ScreenOf<RecordingScreen> phone{GetParam()};
  void attachToRuntime() override {
    MenuFixture::attachToRuntime();
    Runtime::get().devices().setRender(&phone.device);
  }
};

TEST_P(VersusLongName, IsCutWithAnEllipsisAtAReadableSize) {
  openMenu();
  Settings::userName = std::string(60, 'M');
  VS* vs = VS::live();
  ASSERT_NE(vs, nullptr);
  vs->setNames(DrawnOpponent{"WOLFESCHLEGELSTEINHAUSENBERGERDORFF", "DE", "male", nullptr});
  vs->showVS();
  run(2);
  phone.device.drawn.clear();
  Runtime::get().draw();
  for (const char* start : {"MMMM", "WOLF"}) {
    SCOPED_TRACE(start);
    auto d = std::find_if(phone.device.drawn.begin(), phone.device.drawn.end(),
                          [start](const RecordingScreen::Drawn& x) { return x.text.rfind(start, 0) == 0; });
    ASSERT_NE(d, phone.device.drawn.end());
    EXPECT_EQ(d->text.substr(d->text.size() - 3), "\xE2\x80\xA6") << d->text;
    EXPECT_NEAR(d->height, 0.7f * d->pixelSize, 1.0f) << "drawn at 70 % of the label's size";
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, VersusLongName,
                         ::testing::Values(Phone{540, 960}, Phone{1080, 2340}, Phone{720, 1600}));

// The longest guest name, on phones from 9:16 to 9:21: the header makes room for it whole.
class GuestNameOnPhone : public MenuFixture, public ::testing::WithParamInterface<Phone> {
 protected:
  ScreenOf<RecordingScreen> phone{GetParam()};
  void attachToRuntime() override {
    MenuFixture::attachToRuntime();
    Runtime::get().devices().setRender(&phone.device);
  }
};

TEST_P(GuestNameOnPhone, IsDrawnWholeInTheHeader) {
  Settings::userName = "MISAFIR8999";
  openMenu();
  run(0.5);
  phone.device.drawn.clear();
  Runtime::get().draw();
  const RecordingScreen::Drawn* d = drawnFor(phone.device, "userNameText", "MISAFIR8999");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->text, "MISAFIR8999");
}

// The settings cog keeps to the header's strip beside the name on every phone, never hanging
// below it.
TEST_P(GuestNameOnPhone, TheCogSitsInTheStripBesideTheName) {
  openMenu();
  run(0.5);
  const Rect bar = scene::worldBounds(*scene::find("headerControlCanvas"));
  const Rect cog = scene::worldBounds(*scene::find("settingsButton"));
  const Rect name = scene::worldBounds(*scene::find("userNameText"));
  EXPECT_GE(cog.y, bar.y);
  EXPECT_LE(cog.y + cog.h, bar.y + bar.h);
  EXPECT_NEAR(cog.y + cog.h / 2, name.y + name.h / 2, 1e-3f) << "on the name's line";
  EXPECT_GT(cog.x, name.x + name.w) << "right of the name";
  EXPECT_NEAR(bar.y + bar.h, Display::orthographicSize(), 1e-3f) << "the strip stays at the top edge";
}

INSTANTIATE_TEST_SUITE_P(Phones, GuestNameOnPhone,
                         ::testing::Values(Phone{540, 960}, Phone{1080, 2340}, Phone{720, 1600}, Phone{1080, 2400},
                                           Phone{1080, 2520}));

}  // namespace
}  // namespace rps::testing
