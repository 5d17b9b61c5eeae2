#include "engine/sdl/MixerClip.h"

#include <SDL_mixer.h>

#include "engine/core/AssetFile.h"
#include "platform/Log.h"

namespace rps {

MixerClip::~MixerClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  if (music_) Mix_FreeMusic(music_);
}

Mix_Chunk* MixerClip::chunk() {
  if (decodeTried_) return chunk_;
  decodeTried_ = true;
  SDL_RWops* in = assetfile::open(file_);
  chunk_ = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
  if (!chunk_) log::warning("Sound " + file_ + " cannot be decoded: " + Mix_GetError());
  return chunk_;
}

Mix_Music* MixerClip::music() {
  if (streamTried_) return music_;
  streamTried_ = true;
  SDL_RWops* in = assetfile::open(file_);
  music_ = in ? Mix_LoadMUS_RW(in, 1) : nullptr;
  if (!music_) log::warning("Sound " + file_ + " cannot be streamed: " + Mix_GetError());
  return music_;
}

}  // namespace rps
