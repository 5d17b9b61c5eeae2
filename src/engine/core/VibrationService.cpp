/*
 * Traces the length of each vibration and passes it to the installed vibrator, or to the one
 * shared recording vibrator while none is installed.
 */
#include <cstdio>
#include <string>

#include "engine/core/RecordingVibrator.h"
#include "platform/Log.h"

namespace rps {

RecordingVibrator& recordingVibrator() {
  static RecordingVibrator vibrator;
  return vibrator;
}

namespace vibration {
namespace {
// Not owned; null falls back to the recorder.
Vibrator* installed = nullptr;
}  // namespace

void vibrate(float seconds) {
  char length[32];
  std::snprintf(length, sizeof length, "%.3f", seconds);
  log::trace(std::string("vibrate ") + length);
  (installed ? *installed : recordingVibrator()).vibrate(seconds);
}

void setVibrator(Vibrator* vibrator) { installed = vibrator; }

}  // namespace vibration
}  // namespace rps
