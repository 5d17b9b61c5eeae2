#include "engine/sdl/MixerClip.h"

#include "engine/core/AssetFile.h"
#include "engine/sdl/MixerLibrary.h"
#include "platform/Log.h"

namespace rps {

MixerClip::~MixerClip() {
  if (chunk_) mixer::api().FreeChunk(chunk_);
  if (music_) mixer::api().FreeMusic(music_);
}

std::shared_ptr<MixerClip> MixerClip::awaited(std::string file) {
  auto clip = std::make_shared<MixerClip>(std::move(file), 0);
  clip->awaited_ = true;
  return clip;
}

Mix_Chunk* MixerClip::chunk() {
  // The flag, not the pointer, marks the attempt, so a failed file is neither decoded nor logged
  // again.
  if (decodeTried_) return chunk_;
  decodeTried_ = true;
  SDL_RWops* in = assetfile::open(file_);
  // The 1 has the mixer close the file itself.
  chunk_ = in ? mixer::api().LoadWAV_RW(in, 1) : nullptr;
  if (!chunk_) log::warning("Sound " + file_ + " cannot be decoded: " + SDL_GetError());
  return chunk_;
}

Mix_Music* MixerClip::music() {
  if (streamTried_ || awaiting()) return music_;
  streamTried_ = true;
  SDL_RWops* in = assetfile::open(file_);
  music_ = in ? mixer::api().LoadMUS_RW(in, 1) : nullptr;
  if (!music_) log::warning("Sound " + file_ + " cannot be streamed: " + SDL_GetError());
  return music_;
}

}  // namespace rps
