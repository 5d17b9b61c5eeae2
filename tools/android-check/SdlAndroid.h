// The SDL calls of Android that the engine's bridge uses, declared as SDL_system.h declares them
// on Android (its Linux copy leaves them out), so that the bridge compiles on the desktop against
// the JDK's jni.h. Forced into the check's compilation only; nothing links it.
#pragma once
#include <SDL_stdinc.h>

#ifdef __cplusplus
extern "C" {
#endif
extern DECLSPEC void* SDLCALL SDL_AndroidGetJNIEnv(void);
extern DECLSPEC void* SDLCALL SDL_AndroidGetActivity(void);
#ifdef __cplusplus
}
#endif
