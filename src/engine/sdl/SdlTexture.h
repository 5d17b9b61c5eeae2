#pragma once
// A texture of an SDL renderer that knows how it was made, so that it can be made again when the
// renderer's device loses its textures (a phone's lost graphics context) or another renderer
// takes over (a headless screen that changes size).
#include <SDL_render.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/sdl/StretchedCopy.h"
#include "engine/sdl/SurfaceFacts.h"

namespace rps {

// Draws the picture afresh: a new surface the caller frees (with its facts when they were found
// as it was drawn), or none when it cannot.
using SurfaceRecipe = std::function<DrawnSurface()>;

struct SdlTextureData : TextureData {
  // `owner` reads empty once the render device is gone (the renderer may be gone with it).
  SdlTextureData(SurfaceRecipe recipe, bool smooth, std::weak_ptr<SDL_Renderer*> owner);
  ~SdlTextureData() override;
  SdlTextureData(const SdlTextureData&) = delete;
  SdlTextureData& operator=(const SdlTextureData&) = delete;

  // Makes the texture on `renderer`; `width` and `height` get the picture's size (0 when the
  // recipe made nothing). False when there is no texture. `readable`: made a streaming texture
  // where it can be, whose pixels the canvas blender reads (see CanvasBlender).
  bool make(SDL_Renderer* renderer, int& width, int& height, bool readable);
  // Makes it again on `renderer`, in place of the one it had; false when it cannot.
  bool remake(SDL_Renderer* renderer, bool readable);

  SDL_Texture* texture = nullptr;
  std::weak_ptr<SDL_Renderer*> device;
  bool opaque = false;  // no pixel lets anything through: drawn at full opacity, it is copied, not blended
  // The largest rectangle of opaque pixels (rows from the top), for a picture that is not opaque
  // all over and big enough to hide much; else empty.
  SDL_Rect opaqueInside{0, 0, 0, 0};
  // The colour of each row of a readable picture whose rows have each one colour (a dim, a
  // gradient from top to bottom), which the canvas blender then draws without reading the
  // picture; else empty.
  std::vector<Uint32> rowColours;
  // The picture as last drawn at another size by the software renderer; dropped as it is made
  // again, or once the picture has not been drawn for a while (see SdlRenderDevice).
  mutable StretchedCopy stretched;
  // The presented frame of its device in which it was last drawn or asked for.
  mutable unsigned usedInFrame = 0;
  // A picture made again cheaply (decoded from its file's bytes): once it has not been drawn for
  // a while its texture goes (see SdlRenderDevice), and its next draw makes it again.
  bool forgottenWhenIdle = false;
  // Lets go of the texture and its stretched copy; remake() makes it again.
  void forget();

 private:
  SurfaceRecipe recipe_;
  bool smooth_;
};

}  // namespace rps
