#pragma once
// The device's vibrator: a short buzz the player feels. The desktop build rumbles the game pads
// that can; the phone build drives the phone's vibrator; a run without either keeps a record of
// the calls. `--trace` shows every buzz as "vibrate" and its length in seconds.
namespace rps::vibration {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void vibrate(float seconds) = 0;
};

// Buzzes for `seconds` on the installed vibrator.
void vibrate(float seconds);
// Installs `vibrator` (null goes back to the recording one); the caller keeps it alive.
void setVibrator(Vibrator* vibrator);

}  // namespace rps::vibration
