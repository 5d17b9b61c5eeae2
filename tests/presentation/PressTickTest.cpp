// A button press is felt as a light tick of vibration while vibration is on, and not at all
// while it is off; ordinary and tagged buttons alike.
#include <gtest/gtest.h>

#include "engine/core/RecordingVibrator.h"
#include "menu/MenuFixture.h"
#include "presentation/PressFeel.h"

namespace rps::testing {
namespace {

struct TickCase {
  const char* button;
  bool vibration;
  friend void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.button << (c.vibration ? " vibration on" : " vibration off");
  }
};

class PressTick : public MenuFixture, public ::testing::WithParamInterface<TickCase> {};

TEST_P(PressTick, TicksOnlyWithVibrationOn) {
  openMenu();
  settle();
  Settings::device.vibration = GetParam().vibration;
  recordingVibrator().buzzes.clear();
  tap(GetParam().button);
  if (GetParam().vibration) {
    ASSERT_EQ(recordingVibrator().buzzes.size(), 1u);
    EXPECT_FLOAT_EQ(recordingVibrator().buzzes[0], PressFeel::kTick);
    EXPECT_GE(PressFeel::kTick, 0.010f);
    EXPECT_LE(PressFeel::kTick, 0.020f);
  } else {
    EXPECT_TRUE(recordingVibrator().buzzes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressTick,
                         ::testing::Values(TickCase{"profileButton", true}, TickCase{"profileButton", false},
                                           TickCase{"arrow", true}, TickCase{"arrow", false}));

}  // namespace
}  // namespace rps::testing
