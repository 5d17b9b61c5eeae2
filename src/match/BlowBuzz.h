#pragma once
// The short buzz a player feels when a blow lands on them: on the player of this device against
// a drawn opponent, on either player in a two-player match, never with vibration switched off.
namespace rps::BlowBuzz {

inline constexpr float kSeconds = 0.2f;

// Whether a blow on that side buzzes now.
bool wanted(bool playerOneStruck);
// Buzzes for a blow when it is wanted.
void blowLanded(bool playerOneStruck);

}  // namespace rps::BlowBuzz
