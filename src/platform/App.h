#pragma once
// The app's own life as the game sees it: leaving it, as the back key does on a phone's first
// screen. The run ends after the current frame; on Android the activity finishes.
namespace rps::app {

void quit();
bool quitRequested();

}  // namespace rps::app
