#pragma once
// The vibrator of a run with nothing to shake: it only counts the buzzes.
#include <vector>

#include "platform/Vibration.h"

namespace rps {

class RecordingVibrator : public vibration::Vibrator {
 public:
  void vibrate(float seconds) override { buzzes.push_back(seconds); }
  std::vector<float> buzzes;
};

// The process-wide one that stands in while no other vibrator is installed.
RecordingVibrator& recordingVibrator();

}  // namespace rps
