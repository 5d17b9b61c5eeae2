#pragma once
#include <memory>
#include <string>

#include "platform/Audio.h"

namespace rps {

// One entry of the sound table: a name callers use, its clip and how it plays.
struct Sound {
  std::string name;
  AudioClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  std::shared_ptr<AudioChannel> source;  // made by the sound manager when it starts
};

}  // namespace rps
