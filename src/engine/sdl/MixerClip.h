#pragma once
// A sound file of the mixer, kept for the whole run: decoded when it is first played, or, for a
// long clip played in a loop (the music), streamed from the file as the mixer's one music.
// A clip can also stand for a file that is still on its way (the web page fetches the music
// after its first frame): it is a stream, and it opens once the file has arrived.
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace rps {

class MixerClip {
 public:
  // Files longer than this that loop are streamed rather than decoded into memory.
  static constexpr long kStreamedBytes = 512L * 1024;

  MixerClip(std::string file, long bytes) : file_(std::move(file)), bytes_(bytes) {}
  // A file that is not there yet and is to be streamed once it is.
  static std::shared_ptr<MixerClip> awaited(std::string file);
  ~MixerClip();
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;

  const std::string& file() const { return file_; }
  bool streamable() const { return awaited_ || bytes_ > kStreamedBytes; }
  // The file has not arrived yet: music() stays null, quietly.
  bool awaiting() const { return awaited_ && !arrived_; }
  // The file is there now: the next music() opens it.
  void arrive() { arrived_ = true; }
  // The decoded samples, decoded on the first call; null with a warning line when they cannot be.
  Mix_Chunk* chunk();
  // The stream, opened on the first call; null with a warning line when it cannot be.
  Mix_Music* music();

 private:
  std::string file_;
  long bytes_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  bool decodeTried_ = false;
  bool streamTried_ = false;
  bool awaited_ = false;
  bool arrived_ = false;
};

}  // namespace rps
