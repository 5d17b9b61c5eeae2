#pragma once
// The engine's hold on the picture cache of platform/Assets.h.
namespace rps::assets {

// The low-memory drop (assets::purge): pictures no screen holds are forgotten, those still
// shown give up their device pixels and are made again when next drawn.
void dropCachedPictures();

}  // namespace rps::assets
