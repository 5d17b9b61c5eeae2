/*
 * Checks that a holder of devices falls back to null ones whenever none is attached, and that it
 * calls a request pump only while one is set.
 */
#include <gtest/gtest.h>

#include "engine/core/AttachedDevices.h"

namespace rps {
namespace {

TEST(AttachedDevicesTest, WithoutDevicesOfItsOwnItUsesTheNullOnes) {
  AttachedDevices devices;
  NullRenderDevice render;
  RecordingAudioDevice audio;
  // The null devices are remembered by address, so the end of the test can show that detaching
  // brings back the very same objects.
  RenderDevice& nullRender = devices.render();
  AudioDevice& nullAudio = devices.audio();
  EXPECT_NE(&nullRender, &render);
  devices.setRender(&render);
  devices.setAudio(&audio);
  EXPECT_EQ(&devices.render(), &render);
  EXPECT_EQ(&devices.audio(), &audio);
  devices.setRender(nullptr);
  devices.setAudio(nullptr);
  EXPECT_EQ(&devices.render(), &nullRender);
  EXPECT_EQ(&devices.audio(), &nullAudio);
}

// The first pump runs with none set and must simply return; after clearing, the count stays at 2.
TEST(AttachedDevicesTest, PumpsRequestsOnceEachTimeAndNothingWithoutAPump) {
  AttachedDevices devices;
  devices.pumpRequests();
  int pumped = 0;
  devices.setRequestPump([&] { ++pumped; });
  devices.pumpRequests();
  devices.pumpRequests();
  EXPECT_EQ(pumped, 2);
  devices.setRequestPump(nullptr);
  devices.pumpRequests();
  EXPECT_EQ(pumped, 2);
}

}  // namespace
}  // namespace rps
