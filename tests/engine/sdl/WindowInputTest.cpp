#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/sdl/WindowInput.h"
#include "platform/Scene.h"

namespace rps {
namespace {

// Window of the null render device's size: its centre is the world's origin.
constexpr Vec2 kWindow{540, 960};

// SDL_Event is a union and its type tells which member is to be read, so a key event fills in
// `key` and nothing else.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Positions are in window pixels. `which` names the mouse: SDL_TOUCH_MOUSEID marks a mouse event
// that SDL itself made from a touch.
SDL_Event mouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Finger positions are fractions of the window, not pixels: 0.5, 0.5 in a 540 by 960 window is
// pixel 270, 480, and 0.1, 0.1 is pixel 54, 96.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Writes each pointer call down as text, so a whole gesture compares as one list. The release also
// reaches the pressed object when the pointer has moved away; `under` is then null or another
// object.
class PointerRecord : public Component, public PointerHandler {
 public:
  void onPointerDown() override { marks.push_back("down"); }
  void onPointerUp(ScreenObject* under) override { marks.push_back(under ? "up on " + under->name() : "up"); }
  std::vector<std::string> marks;
};

class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override { Runtime::reset(); }
  void TearDown() override { Runtime::reset(); }
  static void frame() { Runtime::get().step(1.0f / 60); }
};

// Several keyboard keys may stand for one game key, as both enter keys do. A key the game has no
// use for must give nullopt, not some default key.
TEST(GameKeyTest, KeysOfTheKeyboardMapOntoTheGamesKeys) {
  struct Case {
    SDL_Keycode key;
    std::optional<Key> game;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, Key::Back},
      {SDLK_AC_BACK, Key::Back},
      {SDLK_a, Key::A},
      {SDLK_s, Key::S},
      {SDLK_d, Key::D},
      {SDLK_j, Key::J},
      {SDLK_k, Key::K},
      {SDLK_l, Key::L},
      {SDLK_LEFT, Key::Left},
      {SDLK_DOWN, Key::Down},
      {SDLK_RIGHT, Key::Right},
      {SDLK_SPACE, Key::Space},
      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},
      {SDLK_UP, Key::Up},
      {SDLK_q, std::nullopt},
      {SDLK_BACKSPACE, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    EXPECT_EQ(gameKey(c.key), c.game);
  }
}

TEST_F(WindowInputTest, KeysArePressedOnceAndHeldUntilReleased) {
  WindowInput input(kWindow);
  input.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  frame();
  EXPECT_TRUE(Runtime::get().input().keyPressed(Key::Back));
  EXPECT_TRUE(Runtime::get().input().keyHeld(Key::Back));
  input.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true));  // the keyboard's repeat
  frame();
  EXPECT_FALSE(Runtime::get().input().keyPressed(Key::Back));
  EXPECT_TRUE(Runtime::get().input().keyHeld(Key::Back));
  input.handle(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
  frame();
  EXPECT_FALSE(Runtime::get().input().keyHeld(Key::Back));
}

TEST_F(WindowInputTest, ClosingTheWindowEndsTheProgram) {
  struct Case {
    const char* name;
    SDL_Event event;
    bool goesOn;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const Case cases[] = {
      {"quit", quit, false},
      {"window closed", windowEvent(SDL_WINDOWEVENT_CLOSE), false},
      {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {"a key", keyEvent(SDL_KEYDOWN, SDLK_a), true},
      {"a tap", mouseEvent(SDL_MOUSEBUTTONDOWN, 10, 10), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new WindowInput for each case, so that an earlier quit or tap cannot colour the next
    // answer.
    WindowInput input(kWindow);
    EXPECT_EQ(input.handle(c.event), c.goesOn);
  }
}

struct PointerCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<std::string> marks;  // on the object at the window's centre
};

// Only the finger that went down first is followed. While finger 1 rests near a corner, a tap of
// finger 2 on the target leaves no mark; once finger 1 is lifted, the next finger to go down
// leads.
TEST_F(WindowInputTest, MouseAndFirstFingerAreThePointer) {
  const int cx = 270, cy = 480;
  const PointerCase cases[] = {
      {"left click",
       {mouseEvent(SDL_MOUSEBUTTONDOWN, cx, cy), mouseEvent(SDL_MOUSEBUTTONUP, cx, cy)},
       {"down", "up on Target"}},
      {"released elsewhere",
       {mouseEvent(SDL_MOUSEBUTTONDOWN, cx, cy), mouseEvent(SDL_MOUSEBUTTONUP, 10, 10)},
       {"down", "up"}},
      {"click elsewhere", {mouseEvent(SDL_MOUSEBUTTONDOWN, 10, 10), mouseEvent(SDL_MOUSEBUTTONUP, 10, 10)}, {}},
      {"right click",
       {mouseEvent(SDL_MOUSEBUTTONDOWN, cx, cy, SDL_BUTTON_RIGHT),
        mouseEvent(SDL_MOUSEBUTTONUP, cx, cy, SDL_BUTTON_RIGHT)},
       {}},
      {"mouse copy of a touch",
       {mouseEvent(SDL_MOUSEBUTTONDOWN, cx, cy, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        mouseEvent(SDL_MOUSEBUTTONUP, cx, cy, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       {}},
      {"finger at the centre",
       {fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.5f), fingerEvent(SDL_FINGERUP, 7, 0.5f, 0.5f)},
       {"down", "up on Target"}},
      {"finger near a corner",
       {fingerEvent(SDL_FINGERDOWN, 7, 0.1f, 0.1f), fingerEvent(SDL_FINGERUP, 7, 0.1f, 0.1f)},
       {}},
      {"second finger is not followed",
       {fingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.1f), fingerEvent(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
        fingerEvent(SDL_FINGERUP, 2, 0.5f, 0.5f), fingerEvent(SDL_FINGERUP, 1, 0.1f, 0.1f)},
       {}},
      {"first finger lifted, the next one leads",
       {fingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.1f), fingerEvent(SDL_FINGERUP, 1, 0.1f, 0.1f),
        fingerEvent(SDL_FINGERDOWN, 2, 0.5f, 0.5f), fingerEvent(SDL_FINGERUP, 2, 0.5f, 0.5f)},
       {"down", "up on Target"}},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the target of the case before, together with any press it left behind.
    Runtime::reset();
    auto& target = ScreenObject::create("Target");
    target.addImage();
    // A small square around the world's origin, so the pixel 270, 480 hits it while 10, 10 and 54,
    // 96 miss.
    target.rect()->size = {1, 1};
    auto& record = target.addComponent<PointerRecord>();
    WindowInput input(kWindow);
    frame();
    for (const SDL_Event& e : c.events) {
      input.handle(e);
      // A step after each event puts press and release on separate frames.
      frame();
    }
    EXPECT_EQ(record.marks, c.marks);
  }
}

}  // namespace
}  // namespace rps
