#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "CoreTest.h"
#include "engine/core/InputQueue.h"

namespace rps {
namespace {

using testing::CoreTest;
using Marks = std::vector<std::string>;

// Tells its presses and its releases with what lay under the pointer.
class Probe : public Component, public PointerHandler {
 public:
  Probe(std::string name, Marks* marks) : name_(std::move(name)), marks_(marks) {}
  void onPointerDown() override { marks_->push_back(name_ + " down"); }
  // The argument is the object hit by the release, not its handler, and is null when the pixel
  // holds nothing.
  void onPointerUp(ScreenObject* under) override {
    marks_->push_back(name_ + " up over " + (under ? under->name() : "nothing"));
  }

 private:
  std::string name_;
  Marks* marks_;
};

// A queue of its own; the hit test is a table from a pixel's x to the object there.
class InputQueueTest : public CoreTest {
 protected:
  void dispatch() {
    queue.dispatch([this](Vec2 pixel) {
      // Only x counts, cut to a whole number; a pixel missing from the table gives null, a hit on
      // nothing.
      auto it = under.find(static_cast<int>(pixel.x));
      return it == under.end() ? nullptr : it->second;
    });
  }
  ScreenObject& place(const std::string& name, int x, ScreenObject* parent = nullptr) {
    auto& o = ScreenObject::create(name, parent);
    under[x] = &o;
    return o;
  }
  // Kept apart from place() so that a test can have objects without a handler, which a press must
  // climb past.
  void probe(ScreenObject& o) { o.addComponent<Probe>(o.name(), &marks); }
  void press(int x) { queue.queuePointerDown({static_cast<float>(x), 0}); }
  void release(int x) { queue.queuePointerUp({static_cast<float>(x), 0}); }

  InputQueue queue;
  // Bare pointers to objects this table does not own, so it must be emptied whenever the runtime
  // is reset.
  std::map<int, ScreenObject*> under;
  Marks marks;
};

TEST_F(InputQueueTest, APressGoesToTheNearestHandlerAtOrAboveTheObjectHit) {
  auto& card = place("Card", 1);
  probe(card);
  auto& face = place("Face", 2, &card);
  place("Pip", 3, &face);
  auto& badge = place("Badge", 4, &face);
  probe(badge);
  // Pip and Face have no handler, so the press climbs two levels to Card. Badge, also a child of
  // Face, has its own and stops the climb there.
  press(3);
  release(3);
  press(4);
  release(4);
  press(1);
  // Nothing was placed at 9, so Card is released over nothing.
  release(9);
  dispatch();
  EXPECT_EQ(marks, (Marks{"Card down", "Card up over Pip", "Badge down", "Badge up over Badge", "Card down",
                          "Card up over nothing"}));
}

TEST_F(InputQueueTest, AReleaseGoesToThePressedHandlerWhateverLiesUnderIt) {
  auto& hand = place("Hand", 1);
  auto& cell = place("Cell", 2);
  probe(hand);
  probe(cell);
  press(1);
  dispatch();
  // Hand was pressed one dispatch earlier and still gets the release; Cell has a handler too but
  // is only named as what lay under the pointer.
  release(2);
  dispatch();
  EXPECT_EQ(marks, (Marks{"Hand down", "Hand up over Cell"}));
  // A release with nothing pressed reaches no one.
  release(1);
  queue.queuePointerUpOverNothing();
  dispatch();
  EXPECT_EQ(marks.size(), 2U);
}

TEST_F(InputQueueTest, AForgottenPressEndsWithoutARelease) {
  auto& hand = place("Hand", 1);
  probe(hand);
  press(1);
  dispatch();
  // Drops the remembered handler, so the release that follows is treated like one with nothing
  // pressed.
  queue.forgetPressed();
  release(1);
  dispatch();
  EXPECT_EQ(marks, Marks{"Hand down"});
}

struct ClickCase {
  const char* name;
  int pressAt, releaseAt;
  bool interactable;
  bool clicks;
};

TEST_F(InputQueueTest, AButtonClicksWhenReleasedOverItselfOrItsChild) {
  // The places are 1 for the button, 2 for its label and 3 for an object beside it. The label has
  // no button of its own, so a press or release there counts for its parent. Both ends must fall
  // within the button for a click.
  const ClickCase cases[] = {
      {"press and release on it", 1, 1, true, true}, {"release on its label", 1, 2, true, true},
      {"press on its label", 2, 1, true, true},      {"release beside it", 1, 3, true, false},
      {"press beside it", 3, 1, true, false},        {"not interactable", 1, 1, false, false},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::reset();
    // The table still points at the last case's objects and has to go with them.
    under.clear();
    int clicks = 0;
    auto& button = place("Button", 1);
    button.addButton([&] { ++clicks; }).interactable = c.interactable;
    place("Label", 2, &button);
    place("Beside", 3);
    press(c.pressAt);
    release(c.releaseAt);
    dispatch();
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
  }
}

TEST_F(InputQueueTest, AKeyIsPressedInTheFrameItGoesDownAndHeldUntilItGoesUp) {
  queue.queueKey(Key::Space, true);
  dispatch();
  EXPECT_TRUE(queue.keyPressed(Key::Space));
  EXPECT_TRUE(queue.keyHeld(Key::Space));
  EXPECT_FALSE(queue.keyPressed(Key::Enter));
  // Going down again without having gone up is no new press, so pressed stays false while held
  // stays true.
  queue.queueKey(Key::Space, true);  // a repeat while held
  dispatch();
  EXPECT_FALSE(queue.keyPressed(Key::Space));
  EXPECT_TRUE(queue.keyHeld(Key::Space));
  queue.queueKey(Key::Space, false);
  queue.queueKey(Key::Enter, true);
  dispatch();
  EXPECT_FALSE(queue.keyHeld(Key::Space));
  EXPECT_TRUE(queue.keyPressed(Key::Enter));
  // Down and up within one frame still counts as a press.
  queue.queueKey(Key::Back, true);
  queue.queueKey(Key::Back, false);
  dispatch();
  EXPECT_TRUE(queue.keyPressed(Key::Back));
  EXPECT_FALSE(queue.keyHeld(Key::Back));
}

struct SameFrameCase {
  const char* name;
  std::vector<std::pair<Key, bool>> events;  // queued before one frame
  std::vector<std::vector<Key>> pressedPerFrame;
};

// Keys pressed in one frame are seen one a frame, in their order: none is lost to another.
TEST_F(InputQueueTest, KeysPressedInOneFrameAreSeenOneAFrameInTheirOrder) {
  const SameFrameCase cases[] = {
      {"an arrow, then Enter", {{Key::Down, true}, {Key::Enter, true}}, {{Key::Down}, {Key::Enter}, {}}},
      {"Enter, then an arrow", {{Key::Enter, true}, {Key::Down, true}}, {{Key::Enter}, {Key::Down}, {}}},
      {"tapped arrow, then Enter",
       {{Key::Down, true}, {Key::Down, false}, {Key::Enter, true}, {Key::Enter, false}},
       {{Key::Down}, {Key::Enter}, {}}},
      {"three keys", {{Key::A, true}, {Key::J, true}, {Key::Back, true}}, {{Key::A}, {Key::J}, {Key::Back}, {}}},
  };
  const Key watched[] = {Key::Down, Key::Enter, Key::A, Key::J, Key::Back};
  for (const SameFrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    InputQueue fresh;
    for (auto [key, down] : c.events) fresh.queueKey(key, down);
    for (const std::vector<Key>& expected : c.pressedPerFrame) {
      fresh.dispatch([](Vec2) { return nullptr; });
      std::vector<Key> pressed;
      for (Key key : watched)
        if (fresh.keyPressed(key)) pressed.push_back(key);
      std::vector<Key> wanted = expected;
      std::sort(wanted.begin(), wanted.end());
      std::sort(pressed.begin(), pressed.end());
      EXPECT_EQ(pressed, wanted);
    }
  }
}

TEST_F(InputQueueTest, OnlyARealPressOrReleaseCountsAsPointerUse) {
  place("Thing", 1);
  // The last argument marks the event as not a real one; it is dispatched but does not count as
  // use.
  queue.queuePointerDown({1, 0}, true);
  queue.queuePointerUp({1, 0}, true);
  dispatch();
  EXPECT_FALSE(queue.pointerUsed());
  // A real release is enough by itself, even with nothing pressed. The next, empty dispatch clears
  // the answer again.
  release(1);
  dispatch();
  EXPECT_TRUE(queue.pointerUsed());
  dispatch();
  EXPECT_FALSE(queue.pointerUsed());
}

}  // namespace
}  // namespace rps
