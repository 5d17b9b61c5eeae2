#pragma once
// Plays every sound of the game by name. One lives at a time, on an object tagged "music",
// and it survives screen changes so the background music runs on without a break.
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

  void Play(std::string_view name);
  void Stop(std::string_view name);
  void Pause(std::string_view name);
  void UnPause(std::string_view name);

  void created() override;
  void start() override;

 private:
  Sound* lookup(std::string_view name);
};

// The live sound manager's sounds by name; nothing happens while no sound manager runs.
namespace sound {
void play(std::string_view name);
void stop(std::string_view name);
void pause(std::string_view name);
void unPause(std::string_view name);
}  // namespace sound

}  // namespace rps
