// One frame in which every stage leaves a mark, held against the order written at the top of
// Runtime.h: a swap of any two stages changes the marks.
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::Owner;
using Marks = std::vector<std::string>;

// Marks its start and each of its frames, once it is armed.
class Recorder : public Component {
 public:
  Recorder(Marks* marks, bool marksStart, bool marksUpdate)
      : marks_(marks), marksStart_(marksStart), marksUpdate_(marksUpdate) {}
  void start() override {
    if (marksStart_) marks_->push_back("start");
  }
  void update() override {
    if (marksUpdate_) marks_->push_back("update");
  }

 private:
  Marks* marks_;
  bool marksStart_, marksUpdate_;
};

class PressMark : public Component, public PointerHandler {
 public:
  explicit PressMark(Marks* marks) : marks_(marks) {}
  void onPointerDown() override { marks_->push_back("input"); }

 private:
  Marks* marks_;
};

// Marks the moment its object is removed from the tree.
class RemovalMark : public Component {
 public:
  RemovalMark(Marks* marks, std::string text) : marks_(marks), text_(std::move(text)) {}
  RemovalMark(const RemovalMark&) = delete;
  RemovalMark& operator=(const RemovalMark&) = delete;
  ~RemovalMark() override { marks_->push_back(text_); }

 private:
  Marks* marks_;
  std::string text_;
};

Routine resumeAndMark(Marks* marks, float seconds) {
  co_await wait(seconds);
  marks->push_back("routine");
}

class FrameOrderTest : public CoreTest {
 protected:
  void TearDown() override {
    CoreTest::TearDown();
    marks.clear();
  }
  Marks marks;
};

TEST_F(FrameOrderTest, EveryStageOfAFrameRunsInTheWrittenOrder) {
  constexpr float kDue = 0.25f;  // falls in the third frame of 0.1 s

  auto& pressable = ScreenObject::create("Pressable");
  pressable.addImage();
  pressable.rect()->size = {1, 1};
  pressable.addComponent<PressMark>(&marks);
  ScreenObject::create("Updater").addComponent<Recorder>(&marks, false, true);
  Owner& owner = ScreenObject::create("Owner").addComponent<Owner>();
  owner.schedule("mark", kDue, [this] { marks.push_back("delayed call"); });
  owner.startRoutine(resumeAndMark(&marks, kDue));
  tween::moveLocalX(ScreenObject::create("Slider"), 1, kDue).onComplete(owner, [this] { marks.push_back("tween"); });
  auto& removed = ScreenObject::create("Removed");
  removed.addComponent<RemovalMark>(&marks, "removal");
  // Destroyed by the screen's assembly: removed in this frame only if removals came after it.
  auto& removedLater = ScreenObject::create("RemovedLater");
  removedLater.keepAcrossScreens();
  removedLater.addComponent<RemovalMark>(&marks, "removal after the screen load");
  Runtime::get().devices().setRequestPump([this] { marks.push_back("request"); });
  Runtime::get().screenTable().add({"Next", 1, [this, &removedLater] {
                                      marks.push_back("screen load");
                                      removedLater.destroy();
                                    }});
  steps(2);

  ScreenObject::create("Starter").addComponent<Recorder>(&marks, true, false);
  removed.destroy();
  Runtime::get().input().queuePointerDown(Runtime::get().worldToPixel({0, 0}));
  Runtime::get().screenTable().requestLoad("Next");
  marks.clear();
  step();
  EXPECT_EQ(marks, (Marks{"input", "request", "start", "update", "delayed call", "routine", "tween", "removal",
                          "screen load"}));
}

}  // namespace
}  // namespace rps
