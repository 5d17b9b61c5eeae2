// The NDK's <android/api-level.h>, as far as the headers the game includes need it (ICU's
// platform.h includes it on Android): the API level the game is built for, its minSdk.
#pragma once
#ifndef __ANDROID_API__
#define __ANDROID_API__ 21
#endif
