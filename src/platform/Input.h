#pragma once
// Keys and game pads as the game reads them once per frame. The platform's back key (Escape on
// desktop, a pad's B or Back button) is `Key::Back`.
#include <vector>

namespace rps {

class ScreenObject;

enum class Key { Back, A, S, D, J, K, L, Left, Down, Right, Space, Enter, Up, Count };

// A game pad's buttons: the four face buttons by their Xbox names, Start, Back and the d-pad.
enum class PadButton { A, B, X, Y, Start, Back, Up, Down, Left, Right, Count };

// Pads take the lowest free slot when they are plugged in and keep it until they are unplugged.
inline constexpr int kMaxPads = 4;

namespace Input {
// The key went down during this frame.
bool pressed(Key key);
// The key is held at this moment.
bool held(Key key);

// The pad's button went down, or came up, during this frame.
bool padPressed(int pad, PadButton button);
bool padReleased(int pad, PadButton button);
// The slots of the pads plugged in now, lowest first: the first one is the first pad.
std::vector<int> connectedPads();

// A finger or the mouse went down during this frame.
bool pointerUsed();
// Presses (or releases) the pointer at the centre of what `o` shows, in the next frame, just
// as a finger would, without counting as pointer use.
void pressLikeFinger(const ScreenObject& o);
void releaseLikeFinger(const ScreenObject& o);
}  // namespace Input

}  // namespace rps
