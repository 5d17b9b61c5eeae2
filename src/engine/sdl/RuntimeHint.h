#pragma once
// SDL hints the game sets for one run of the runtime. SDL keeps hints for the whole process;
// one set here is put back as it was when the runtime is reset, so that a later run (or test)
// starts from SDL's own settings.
namespace rps {

// Sets the hint, as SDL_SetHint does, until Runtime::reset.
void setRuntimeHint(const char* name, const char* value);

}  // namespace rps
