#pragma once
namespace rps::screens {
// Adds every screen of the game, with its name and build position, to the screen table.
void registerAll();
}  // namespace rps::screens
