#pragma once
// The engine's hold on the picture cache of platform/Assets.h.
namespace rps::assets {

// Forgets every cached picture; those still shown stay alive with their objects, the others are
// freed and are made again when next asked for.
void dropCachedPictures();

}  // namespace rps::assets
