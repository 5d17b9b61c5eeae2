/*
 * Checks when a landed blow makes the device vibrate. Each case sets the global settings, empties
 * the shared recording vibrator, reports one blow and counts the buzzes.
 */
#include <gtest/gtest.h>

#include "engine/core/RecordingVibrator.h"
#include "match/BlowBuzz.h"
#include "shared/Settings.h"

namespace rps {
namespace {

struct BuzzCase {
  GameMode gameMode;
  bool vibration;
  bool playerOneStruck;
  bool buzz;
  // GoogleTest finds this by argument lookup and prints the case in words.
  friend void PrintTo(const BuzzCase& c, std::ostream* os) {
    *os << "mode " << gameModeNumber(c.gameMode) << (c.vibration ? " vibration on" : " vibration off")
        << (c.playerOneStruck ? " player one struck" : " player two struck");
  }
};

class BlowBuzzTest : public ::testing::TestWithParam<BuzzCase> {
 protected:
  // The settings are global, so a case's mode and vibration switch would otherwise reach later
  // tests.
  void TearDown() override { Settings::resetToStart(); }
};

TEST_P(BlowBuzzTest, BuzzesTheStruckPlayerOfThisDevice) {
  const BuzzCase& c = GetParam();
  Settings::gameMode = c.gameMode;
  Settings::device.vibration = c.vibration;
  recordingVibrator().buzzes.clear();
  BlowBuzz::blowLanded(c.playerOneStruck);
  EXPECT_EQ(recordingVibrator().buzzes.size(), c.buzz ? 1u : 0u);
  if (c.buzz) {
    EXPECT_FLOAT_EQ(recordingVibrator().buzzes[0], BlowBuzz::kSeconds);
  }
}

// A buzz needs vibration on and either two players or a blow to player one. The row with the drawn
// opponent, player one struck and vibration off differs from the first only in the switch.
INSTANTIATE_TEST_SUITE_P(
    Blows, BlowBuzzTest,
    ::testing::Values(BuzzCase{GameMode::DrawnOpponent, true, true, true},    // the player is hit
                      BuzzCase{GameMode::DrawnOpponent, true, false, false},  // the drawn opponent is hit
                      BuzzCase{GameMode::TwoPlayers, true, true, true},       // either player of two
                      BuzzCase{GameMode::TwoPlayers, true, false, true},
                      BuzzCase{GameMode::DrawnOpponent, false, true, false},  // vibration switched off
                      BuzzCase{GameMode::TwoPlayers, false, false, false}));

}  // namespace
}  // namespace rps
