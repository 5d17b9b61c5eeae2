#pragma once
// SDL_mixer, opened the first time the game opens sound (a window, a phone). A run without sound
// (headless, the tests) never loads it nor the eighteen libraries it brings (its decoders and
// synthesiser), which would otherwise be mapped and relocated at every start.
#include <SDL_mixer.h>

#include <string>

namespace rps::mixer {

// The functions of SDL_mixer the game calls, by their names less "Mix_".
struct Api {
  int (*Init)(int);
  void (*Quit)();
  int (*OpenAudio)(int, Uint16, int, int);
  void (*CloseAudio)();
  int (*AllocateChannels)(int);
  int (*Volume)(int, int);
  int (*VolumeMusic)(int);
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
  int (*PlayMusic)(Mix_Music*, int);
  int (*HaltChannel)(int);
  int (*HaltMusic)();
  void (*Pause)(int);
  void (*Resume)(int);
  void (*PauseMusic)();
  void (*ResumeMusic)();
  int (*Playing)(int);
  int (*PlayingMusic)();
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
  Mix_Music* (*LoadMUS_RW)(SDL_RWops*, int);
  void (*FreeChunk)(Mix_Chunk*);
  void (*FreeMusic)(Mix_Music*);
};

// Opens the library and finds its functions, once; false (and `error` says why) when it cannot.
bool open(std::string& error);
// The functions; only once open() has succeeded.
const Api& api();

}  // namespace rps::mixer
