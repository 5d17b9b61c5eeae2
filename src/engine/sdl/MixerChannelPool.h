#pragma once
// The mixer's channel numbers: a number given back is handed out again before the mixer
// is asked for more channels.
#include <vector>

namespace rps {

class MixerChannel;

class MixerChannelPool {
 public:
  int take();
  // Halts whatever the channel plays.
  void giveBack(int channel);
  int inUse() const { return inUse_; }
  // True the first time only: the unsupported-pitch warning is written once.
  bool firstPitchNote();
  // The mixer has one music stream: true when it was free and is now `channel`'s.
  bool claimMusic(MixerChannel* channel);
  void releaseMusic() { music_ = nullptr; }
  // The channel that streams the music, or null.
  MixerChannel* musicChannel() const { return music_; }

 private:
  std::vector<int> free_;
  int next_ = 0;
  int inUse_ = 0;
  bool pitchNoted_ = false;
  MixerChannel* music_ = nullptr;
};

}  // namespace rps
