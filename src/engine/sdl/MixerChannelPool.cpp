#include "engine/sdl/MixerChannelPool.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace rps {

int MixerChannelPool::take() {
  ++inUse_;
  if (!free_.empty()) {
    int channel = free_.back();
    free_.pop_back();
    return channel;
  }
  int channel = next_++;
  int allocated = Mix_AllocateChannels(-1);
  if (channel >= allocated) Mix_AllocateChannels(std::max({8, allocated * 2, channel + 1}));
  return channel;
}

void MixerChannelPool::giveBack(int channel) {
  Mix_HaltChannel(channel);
  free_.push_back(channel);
  --inUse_;
}

bool MixerChannelPool::firstPitchNote() {
  bool first = !pitchNoted_;
  pitchNoted_ = true;
  return first;
}

bool MixerChannelPool::claimMusic() {
  if (musicClaimed_) return false;
  musicClaimed_ = true;
  return true;
}

}  // namespace rps
