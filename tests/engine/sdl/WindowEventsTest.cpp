// The window's and the app's own events on SDL's dummy video driver: a window that changes
// size, loses the focus or is minimised, a phone's app events, a reset renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/WindowEvents.h"
#include "engine/sdl/WindowInput.h"
#include "platform/Display.h"

namespace rps::sdltest {
namespace {

class WindowEventsTest : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();  // SDL's video on the dummy driver
    Runtime::reset();
    // Started here, not by the window, so that it stops with the test.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    ASSERT_TRUE(window_) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    render_ = std::make_unique<SdlRenderDevice>(renderer_, 540, 960, gameFonts());
    input_ = std::make_unique<WindowInput>(Vec2{540, 960});
    events_ = std::make_unique<WindowEvents>(window_, *render_, *input_);
    Runtime::get().devices().setRender(render_.get());
    drain();
  }
  void TearDown() override {
    Runtime::get().devices().setRender(nullptr);
    events_.reset();
    input_.reset();
    render_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Runtime::reset();
  }

  // Reads the queue as the window's loop does; the events the window does not take go nowhere.
  void drain() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) events_->handle(event);
  }
  SDL_Event windowEvent(Uint8 what) const {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Carries the real window's number, since events of other windows are not taken.
    e.window.windowID = SDL_GetWindowID(window_);
    e.window.event = what;
    return e;
  }
  static SDL_Event event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> render_;
  std::unique_ptr<WindowInput> input_;
  std::unique_ptr<WindowEvents> events_;
};

TEST_F(WindowEventsTest, AResizedWindowResizesTheScreenAndItsPointer) {
  SDL_SetWindowSize(window_, 1080, 2340);
  // The new size reaches the display only when the queued event is handled.
  drain();
  EXPECT_EQ(Display::pixelWidth(), 1080);
  EXPECT_EQ(Display::pixelHeight(), 2340);
  EXPECT_FLOAT_EQ(Display::cameraAspect(), 1080.0f / 2340.0f);
  // A tap at the lower-right corner lands on a button at the view's lower-right corner.
  ScreenObject& corner = ScreenObject::create("corner");
  corner.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.2f, 0.2f}, false});
  int clicks = 0;
  corner.addButton([&] { ++clicks; });
  // Half the view's width is its half height times the aspect, here 1080 / 2340, about 0.46.
  const float halfWidth = Display::orthographicSize() * 1080.0f / 2340.0f;
  // The centre lies 0.1 inside both edges, half of the 0.2 given for the rectangle, so the button
  // reaches into the corner. World y grows upwards, so the bottom is negative.
  corner.setPosition({halfWidth - 0.1f, -Display::orthographicSize() + 0.1f, 0});
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event touch{};
    touch.type = type;
    // Finger positions run from 0 to 1 across the window, with y downwards: 0.999 is about pixel
    // 1079 of 1080 and 2338 of 2340.
    touch.tfinger.x = 0.999f;
    touch.tfinger.y = 0.999f;
    EXPECT_TRUE(input_->handle(touch));
  }
  // The tap is only noted by the input; the click is counted once the game steps.
  Runtime::get().step(0.02f);
  EXPECT_EQ(clicks, 1);
}

struct FocusCase {
  const char* name;
  Uint8 away, back;
};

TEST_F(WindowEventsTest, ADesktopWindowOutOfFocusOrMinimisedIsTheAppInTheBackground) {
  const FocusCase cases[] = {
      {"focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
      {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
      {"minimised, then the focus back", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(events_->handle(windowEvent(c.away)));
    EXPECT_TRUE(Runtime::get().clock().frozen());
    EXPECT_TRUE(events_->handle(windowEvent(c.back)));
    EXPECT_FALSE(Runtime::get().clock().frozen());
  }
}

TEST_F(WindowEventsTest, APhonesAppEventsAreCarriedOutAsSdlSendsThemAndOnlyOnce) {
  std::vector<std::string> flushes;
  Runtime::get().onBackground = [&] { flushes.push_back("flush"); };
  SDL_Event away = event(SDL_APP_WILLENTERBACKGROUND);
  SDL_PushEvent(&away);
  // The phone stops the app right after this; the watch has already held the game.
  EXPECT_TRUE(Runtime::get().clock().frozen());
  SDL_Event back = event(SDL_APP_DIDENTERFOREGROUND);
  SDL_PushEvent(&back);
  EXPECT_FALSE(Runtime::get().clock().frozen());
  drain();  // the queued copies change nothing
  EXPECT_FALSE(Runtime::get().clock().frozen());
  EXPECT_EQ(flushes.size(), 1u);

  SDL_Event closing = event(SDL_APP_TERMINATING);
  SDL_PushEvent(&closing);
  EXPECT_TRUE(Runtime::get().clock().frozen());
  EXPECT_EQ(flushes.size(), 2u);
}

TEST_F(WindowEventsTest, LowMemoryAndDeviceResetsAreHeard) {
  // Tracing is on only while the events are sent; the counts below read lines already caught.
  log::setTracing(true);
  LogLines log;
  SDL_Event low = event(SDL_APP_LOWMEMORY);
  // Nothing drains the queue in this test, so the single low memory line comes from the push
  // itself.
  SDL_PushEvent(&low);
  const unsigned red[1] = {0xFF0000FF};
  TextureRef texture = render_->createTexture(1, 1, red, false);
  // Kept to compare after the resets: the same TextureRef must then lead to another SDL texture,
  // and not to null.
  SDL_Texture* before = render_->sdlTexture(*texture);
  EXPECT_TRUE(events_->handle(event(SDL_RENDER_DEVICE_RESET)));
  EXPECT_TRUE(events_->handle(event(SDL_RENDER_TARGETS_RESET)));
  log::setTracing(false);
  EXPECT_EQ(log.count(log::Level::Trace, "app low memory"), 1);
  // One line for two resets: the targets reset does not log itself as a device reset.
  EXPECT_EQ(log.count(log::Level::Trace, "render device reset"), 1);
  EXPECT_NE(render_->sdlTexture(*texture), before);
  EXPECT_NE(render_->sdlTexture(*texture), nullptr);
}

TEST_F(WindowEventsTest, OtherEventsAndOtherWindowsAreLeftToTheInput) {
  EXPECT_FALSE(events_->handle(event(SDL_KEYDOWN)));
  SDL_Event other = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  other.window.windowID += 100;
  EXPECT_FALSE(events_->handle(other));
  EXPECT_FALSE(Runtime::get().clock().frozen());
  EXPECT_FALSE(events_->handle(windowEvent(SDL_WINDOWEVENT_CLOSE)));
}

}  // namespace
}  // namespace rps::sdltest
