// Which vibrator call a buzz takes on a phone of a given API level, and for how long.
#include <gtest/gtest.h>

#include <limits>

#include "engine/android/VibratorCall.h"

namespace rps::android {
namespace {

struct Case {
  int apiLevel;
  float seconds;
  bool oneShot;
  long long milliseconds;
};

TEST(VibratorCall, TakesTheOneShotEffectFromApi26AndTheOlderCallBefore) {
  const Case cases[] = {
      {21, 0.2f, false, 200},                                                      // vibrate(long)
      {25, 0.2f, false, 200}, {26, 0.2f, true, 200},                               // VibrationEffect.createOneShot
      {34, 0.2f, true, 200},  {34, 0.0126f, true, 13},                             // rounded to the nearest millisecond
      {34, 0.0004f, true, 0},                                                      // too short to feel: no call
      {34, 0.0f, true, 0},    {21, -1.0f, false, 0},   {34, 600.0f, true, 60000},  // cut at a minute
  };
  for (const Case& c : cases) {
    const VibratorCall call = vibratorCall(c.apiLevel, c.seconds);
    EXPECT_EQ(call.oneShot, c.oneShot) << c.apiLevel << " " << c.seconds;
    EXPECT_EQ(call.milliseconds, c.milliseconds) << c.apiLevel << " " << c.seconds;
  }
}

TEST(VibratorCall, ABuzzOfNoNumberMakesNoCallAndOneWithoutEndIsCut) {
  EXPECT_EQ(vibratorCall(34, std::numeric_limits<float>::quiet_NaN()).milliseconds, 0);
  EXPECT_EQ(vibratorCall(34, std::numeric_limits<float>::infinity()).milliseconds, 60000);
}

}  // namespace
}  // namespace rps::android
