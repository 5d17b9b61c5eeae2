#pragma once
namespace rps::kit {
// The focus ring of keys and game pads and its navigator, on every screen.
void focusRing();
}  // namespace rps::kit
