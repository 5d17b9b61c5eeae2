#pragma once
// The engine's side of the sound channels: every channel the game made is known here, so the
// app can hold them all while it is in the background.
namespace rps::audio {

// Pauses every channel that is playing now and remembers them.
void holdPlaying();
// Resumes the channels holdPlaying paused (those still alive); forgets them.
void resumeHeld();

}  // namespace rps::audio
