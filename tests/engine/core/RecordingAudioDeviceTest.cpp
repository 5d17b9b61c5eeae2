// The silent audio device of headless runs keeps only the latest sound events, so a long run
// does not grow without end.
#include <gtest/gtest.h>

#include "engine/core/Devices.h"

namespace rps {
namespace {

TEST(RecordingAudioDeviceTest, KeepsTheLatestEventsOnly) {
  RecordingAudioDevice device;
  auto click = device.createChannel({"clickSound", nullptr, 1, 1, false});
  auto music = device.createChannel({"backgroundSound", nullptr, 1, 1, true});
  const std::size_t played = RecordingAudioDevice::kKeptEvents + 100;
  for (std::size_t i = 0; i < played; ++i) (i % 2 ? music : click)->play();
  music->pause();
  ASSERT_EQ(device.events.size(), RecordingAudioDevice::kKeptEvents);
  EXPECT_EQ(device.events.back().name, "backgroundSound");
  EXPECT_EQ(device.events.back().action, "pause");
  EXPECT_EQ(device.events.front().name, "backgroundSound") << "the oldest 101 events went";
  EXPECT_EQ(device.events.front().action, "play");
}

}  // namespace
}  // namespace rps
