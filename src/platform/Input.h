#pragma once
// Keys as the game reads them once per frame. The platform's back key (Escape on desktop)
// is `Key::Back`.
namespace rps {

enum class Key { Back, A, S, D, J, K, L, Left, Down, Right, Space, Enter, Count };

namespace Input {
// The key went down during this frame.
bool pressed(Key key);
}  // namespace Input

}  // namespace rps
