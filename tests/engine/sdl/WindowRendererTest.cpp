/*
 * Checks which renderer a window gets: a plain name test tells CPU rasterisers from graphics
 * cards, and a real hidden window shows the choice that createWindowRenderer makes. The name cases
 * need no window, while the window tests start SDL's video in SetUp, create the renderer through
 * chosen() and release everything in TearDown. An OpenGL that runs on the CPU gives way to SDL's
 * software renderer unless the render driver hint asks for a driver by name.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "SdlTestSupport.h"
#include "engine/sdl/WindowRenderer.h"

namespace rps {
namespace {

struct RendererName {
  const char* glRenderer;
  bool onTheCpu;
};

// GoogleTest finds this by its argument type and prints it for a failing case; the quotes keep the
// empty name visible.
void PrintTo(const RendererName& name, std::ostream* out) { *out << '"' << name.glRenderer << '"'; }

class CpuRasteriserTest : public ::testing::TestWithParam<RendererName> {};

TEST_P(CpuRasteriserTest, TellsCpuRasterisersFromGraphicsCards) {
  EXPECT_EQ(isCpuRasteriser(GetParam().glRenderer), GetParam().onTheCpu);
}

// The word LLVM alone must not decide: it stands in the names of CPU rasterisers and in that of a
// graphics card. An empty name counts as not on the CPU.
INSTANTIATE_TEST_SUITE_P(Names, CpuRasteriserTest,
                         ::testing::Values(RendererName{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                           RendererName{"softpipe", true}, RendererName{"Software Rasterizer", true},
                                           RendererName{"SWR (LLVM 12.0.0, 256 bits)", true},
                                           RendererName{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                                           RendererName{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                                           RendererName{"Mali-G78", false}, RendererName{"Adreno (TM) 650", false},
                                           RendererName{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
                                           RendererName{"", false}),
                         [](const auto& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores and must
                           // differ, so other characters are dropped and 24 are kept: "Mesa
                           // Intel(R) UHD Graphics 620 (KBL GT2)" becomes
                           // "MesaIntelRUHDGraphics620".
                           for (const char* c = info.param.glRenderer; *c && name.size() < 24; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name.empty() ? std::string("Empty") : name;
                         });

// Mesa's OpenGL in an offscreen window runs on the CPU.
class WindowRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Made before the video system starts and dropped after it has quit, so it spans the whole
    // life of window and renderer.
    driverAllocations_ = std::make_unique<sdltest::DriverAllocations>();
    // The environment rules over a hint, and the headless screen sets it to "dummy".
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window_) << SDL_GetError();
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, so either pointer may be null. The renderer draws
    // into the window and goes first.
    if (made_.renderer) SDL_DestroyRenderer(made_.renderer);
    if (window_) SDL_DestroyWindow(window_);
    // One test sets this hint, and hints are global to the process.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    driverAllocations_.reset();
  }
  // Keeps the renderer in made_ for TearDown to destroy. Call it once per test, since a second
  // call would overwrite the first renderer. On failure the text starts with "none: ", which
  // matches no driver name.
  std::string chosen() {
    made_ = createWindowRenderer(window_);
    SDL_RendererInfo info;
    if (!made_.renderer || SDL_GetRendererInfo(made_.renderer, &info) != 0) return "none: " + made_.error;
    return info.name;
  }

  std::unique_ptr<sdltest::DriverAllocations> driverAllocations_;
  SDL_Window* window_ = nullptr;
  WindowRenderer made_;
};

TEST_F(WindowRendererTest, SoftwareDrawsWhereOpenGlRunsOnTheCpu) {
  EXPECT_EQ(chosen(), "software");
  EXPECT_FALSE(made_.vsync);
  EXPECT_EQ(made_.error, "");
}

TEST_F(WindowRendererTest, TheRenderDriverSettingChoosesInstead) {
  // Must be set before chosen(), which creates the renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  EXPECT_EQ(chosen(), "opengl");
}

}  // namespace
}  // namespace rps
