#include "engine/sdl/MixerLibrary.h"

#include <SDL.h>

#include "engine/core/SharedLibrary.h"

namespace rps::mixer {
namespace {

// The library's file on each platform SDL builds for.
constexpr std::initializer_list<const char*> kLibraryNames = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so",
                                                              "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"};

Api loaded{};

#if defined(__EMSCRIPTEN__)
// Linked in (the browser build): the functions themselves.
bool findAll(void* /*library*/, std::string& /*missing*/) {
  loaded = {.Init = Mix_Init,
            .Quit = Mix_Quit,
            .OpenAudio = Mix_OpenAudio,
            .CloseAudio = Mix_CloseAudio,
            .AllocateChannels = Mix_AllocateChannels,
            .Volume = Mix_Volume,
            .VolumeMusic = Mix_VolumeMusic,
            .PlayChannelTimed = Mix_PlayChannelTimed,
            .PlayMusic = Mix_PlayMusic,
            .HaltChannel = Mix_HaltChannel,
            .HaltMusic = Mix_HaltMusic,
            .Pause = Mix_Pause,
            .Resume = Mix_Resume,
            .PauseMusic = Mix_PauseMusic,
            .ResumeMusic = Mix_ResumeMusic,
            .Playing = Mix_Playing,
            .PlayingMusic = Mix_PlayingMusic,
            .LoadWAV_RW = Mix_LoadWAV_RW,
            .LoadMUS_RW = Mix_LoadMUS_RW,
            .FreeChunk = Mix_FreeChunk,
            .FreeMusic = Mix_FreeMusic};
  return true;
}
#else
bool findAll(void* library, std::string& missing) {
  bool all = true;
  all &= sharedlibrary::find(library, "Mix_Init", loaded.Init, missing);
  all &= sharedlibrary::find(library, "Mix_Quit", loaded.Quit, missing);
  all &= sharedlibrary::find(library, "Mix_OpenAudio", loaded.OpenAudio, missing);
  all &= sharedlibrary::find(library, "Mix_CloseAudio", loaded.CloseAudio, missing);
  all &= sharedlibrary::find(library, "Mix_AllocateChannels", loaded.AllocateChannels, missing);
  all &= sharedlibrary::find(library, "Mix_Volume", loaded.Volume, missing);
  all &= sharedlibrary::find(library, "Mix_VolumeMusic", loaded.VolumeMusic, missing);
  all &= sharedlibrary::find(library, "Mix_PlayChannelTimed", loaded.PlayChannelTimed, missing);
  all &= sharedlibrary::find(library, "Mix_PlayMusic", loaded.PlayMusic, missing);
  all &= sharedlibrary::find(library, "Mix_HaltChannel", loaded.HaltChannel, missing);
  all &= sharedlibrary::find(library, "Mix_HaltMusic", loaded.HaltMusic, missing);
  all &= sharedlibrary::find(library, "Mix_Pause", loaded.Pause, missing);
  all &= sharedlibrary::find(library, "Mix_Resume", loaded.Resume, missing);
  all &= sharedlibrary::find(library, "Mix_PauseMusic", loaded.PauseMusic, missing);
  all &= sharedlibrary::find(library, "Mix_ResumeMusic", loaded.ResumeMusic, missing);
  all &= sharedlibrary::find(library, "Mix_Playing", loaded.Playing, missing);
  all &= sharedlibrary::find(library, "Mix_PlayingMusic", loaded.PlayingMusic, missing);
  all &= sharedlibrary::find(library, "Mix_LoadWAV_RW", loaded.LoadWAV_RW, missing);
  all &= sharedlibrary::find(library, "Mix_LoadMUS_RW", loaded.LoadMUS_RW, missing);
  all &= sharedlibrary::find(library, "Mix_FreeChunk", loaded.FreeChunk, missing);
  all &= sharedlibrary::find(library, "Mix_FreeMusic", loaded.FreeMusic, missing);
  return all;
}
#endif

}  // namespace

bool open(std::string& error) {
  // Kept for the rest of the run: sounds and music play from it until the process ends.
  static sharedlibrary::OpenedOnce library("SDL_mixer", kLibraryNames, findAll);
  // The static is constructed on the first call only, so later calls ask the same OpenedOnce
  // again.
  return library.open(error);
}

// Returns the table as it stands, neither opening the library nor checking it, unlike image::api.
const Api& api() { return loaded; }

}  // namespace rps::mixer
