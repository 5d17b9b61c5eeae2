#pragma once
// Which pictures of a frame nobody can see: those whose every pixel a later opaque, upright
// rectangle (or a row or column of them, such as two scrolling tiles) paints over.
#include <optional>
#include <vector>

#include "engine/core/PixelBox.h"
#include "platform/Math.h"

namespace rps {

struct DrawnQuad {
  Vec2 corners[4];      // screen pixels, in any winding
  bool opaque = false;  // paints every pixel it covers with no blending
  // Pixels it paints over whatever was under them, when the device knows them
  // (RenderDevice::settledPixels): pieces that meet edge to edge cover what lies under them,
  // and so do the opaque insides of pictures that are not opaque all over.
  std::optional<PixelBox> settled;
};

// One flag per quad, in drawing order: true when the quads drawn after it hide what it shows of
// a width x height screen. Edges inside the screen are judged a pixel on the safe side (and a
// covering quad's by its settled pixels where they are known), so a picture is only skipped
// when it cannot show.
std::vector<bool> hiddenQuads(const std::vector<DrawnQuad>& quads, float width, float height);

// One box per quad, in drawing order: the largest block of its pixels that quads drawn after it
// settle (paint over whatever was under them), where one of at least kSmallestCoveredPart
// pixels lies inside it; the device may leave those pixels out when it draws the quad.
constexpr int kSmallestCoveredPart = 64 * 64;
std::vector<std::optional<PixelBox>> coveredParts(const std::vector<DrawnQuad>& quads, float width, float height);

}  // namespace rps
