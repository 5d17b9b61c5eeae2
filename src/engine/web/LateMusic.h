#pragma once
// The background music is not in the web game's data package: the page fetches it after the
// first frame (scripts/build-web puts it beside the page) and tells the game when it is here.
namespace rps::browser {

// Its name among the assets; the page writes it at the same place.
inline constexpr const char* kLateMusic = "sounds/backgroundSound.ogg";

}  // namespace rps::browser
