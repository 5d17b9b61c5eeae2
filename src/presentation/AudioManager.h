#pragma once
// Plays every sound of the game by name. One lives at a time, on an object tagged "music",
// and it survives screen changes so the background music runs on without a break.
//
// The device settings' switches apply here: with the effects off an effect is not played at
// all; with the music off the background music holds where it is until it is switched on.
#include <string_view>
#include <vector>

#include "platform/Scene.h"
#include "presentation/Sound.h"

namespace rps {

class AudioManager : public Component {
 public:
  std::vector<Sound> sounds;

  // The one live sound manager, or null.
  static AudioManager* find();
  // The background music; every other sound is an effect.
  static bool isMusic(std::string_view name) { return name == "backgroundSound"; }

  void Play(std::string_view name);
  void Stop(std::string_view name);
  void Pause(std::string_view name);
  void UnPause(std::string_view name);

  // Follows Settings::device at once: stops the effects that sound when they are switched off,
  // holds the music or lets it go on.
  void applySwitches();

  void created() override;
  void start() override;

 private:
  Sound* lookup(std::string_view name);
  // False, with a trace line, when the sound's switch is off.
  static bool switchedOn(std::string_view name);

  // Paused by the game itself (an advert), apart from the switch.
  bool musicPausedByGame_ = false;
};

// The live sound manager's sounds by name; nothing happens while no sound manager runs.
namespace sound {
void play(std::string_view name);
void stop(std::string_view name);
void pause(std::string_view name);
void unPause(std::string_view name);
}  // namespace sound

}  // namespace rps
