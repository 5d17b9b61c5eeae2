#include "engine/sdl/MixerChannelPool.h"

#include <algorithm>

#include "engine/sdl/MixerLibrary.h"

namespace rps {

int MixerChannelPool::take() {
  ++inUse_;
  if (!free_.empty()) {
    int channel = free_.back();
    free_.pop_back();
    return channel;
  }
  int channel = next_++;
  int allocated = mixer::api().AllocateChannels(-1);
  // Passing -1 above only asks for the count. With 8 allocated, channel 8 is the first to grow it,
  // to 16.
  if (channel >= allocated) mixer::api().AllocateChannels(std::max({8, allocated * 2, channel + 1}));
  return channel;
}

void MixerChannelPool::giveBack(int channel) {
  mixer::api().HaltChannel(channel);
  free_.push_back(channel);
  --inUse_;
}

bool MixerChannelPool::firstPitchNote() {
  bool first = !pitchNoted_;
  pitchNoted_ = true;
  return first;
}

bool MixerChannelPool::claimMusic(MixerChannel* channel) {
  if (music_) return false;
  music_ = channel;
  return true;
}

}  // namespace rps
