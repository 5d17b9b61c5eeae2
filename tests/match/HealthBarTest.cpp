/*
 * Drives a health bar with hand-fed frame times and reads the width of its mask. A blow lowers the
 * target at once, while the mask closes four times the frame time of the remaining gap, at most
 * all of it.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "match/HealthBar.h"
#include "platform/Scene.h"

namespace rps {
namespace {

class HealthBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::reset();
    ScreenObject& bar = ScreenObject::create("bar");
    mask = &ScreenObject::create("greenMask", &bar);
    mask->setLocalScale({25, 1, 1});
    health = &bar.addComponent<HealthBar>();
    // The mask has to be attached before the first step, which runs the bar's start.
    health->greenMask = mask;
    Runtime::get().step(0.0f);  // start step
  }
  float maskWidth() const { return mask->localScale().x; }

  ScreenObject* mask = nullptr;
  HealthBar* health = nullptr;
};

TEST_F(HealthBarTest, KeepsItsWidthBeforeAnyBlow) {
  for (int i = 0; i < 30; ++i) Runtime::get().step(1.0f / 60);
  EXPECT_FLOAT_EQ(maskWidth(), 25.0f);
}

TEST_F(HealthBarTest, EachBlowLowersTheTargetByFiveAndTheMaskGlides) {
  health->getDemage();
  EXPECT_FLOAT_EQ(health->targetScale(), 20.0f);
  Runtime::get().step(0.1f);  // closes 0.4 of the gap
  EXPECT_NEAR(maskWidth(), 23.0f, 1e-4);
  health->getDemage();
  EXPECT_FLOAT_EQ(health->targetScale(), 15.0f);
  Runtime::get().step(0.1f);
  // The gap is now 23 to 15, so 0.4 of 8 brings the mask to 19.8.
  EXPECT_NEAR(maskWidth(), 23.0f + (15.0f - 23.0f) * 0.4f, 1e-4);
  for (int i = 0; i < 120; ++i) Runtime::get().step(1.0f / 60);
  EXPECT_NEAR(maskWidth(), 15.0f, 0.01f);  // settled within two seconds
}

TEST_F(HealthBarTest, AFrameOfAQuarterSecondOrMoreReachesTheTarget) {
  health->getDemage();
  // Four times 0.3 is 1.2; without the limit the mask would overshoot to 19.
  Runtime::get().step(0.3f);
  EXPECT_FLOAT_EQ(maskWidth(), 20.0f);
}

TEST_F(HealthBarTest, TheFifthBlowBringsAFullBarToZeroAndTheHeightStays) {
  mask->setLocalScale({25, 0.8f, 1});
  for (int i = 0; i < 5; ++i) health->getDemage();
  Runtime::get().step(0.3f);
  EXPECT_NEAR(maskWidth(), 0.0f, 1e-4);
  EXPECT_FLOAT_EQ(mask->localScale().y, 0.8f);
}

}  // namespace
}  // namespace rps
