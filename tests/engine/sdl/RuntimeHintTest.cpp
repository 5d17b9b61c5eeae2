// An SDL hint the game sets lasts as long as the runtime: a reset puts back what SDL had, set or
// not, so that the next run (or test) starts from SDL's own settings.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/sdl/RuntimeHint.h"

namespace rps {
namespace {

constexpr const char* kHint = SDL_HINT_FRAMEBUFFER_ACCELERATION;

std::string hintValue() {
  const char* value = SDL_GetHint(kHint);
  return value ? value : "(unset)";
}

class RuntimeHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::reset();
    SDL_ResetHint(kHint);
  }
  void TearDown() override {
    Runtime::reset();
    SDL_ResetHint(kHint);
  }
};

TEST_F(RuntimeHintTest, AHintSDLDidNotHaveIsGoneAfterAReset) {
  setRuntimeHint(kHint, "0");
  EXPECT_EQ(hintValue(), "0");
  Runtime::reset();
  EXPECT_EQ(hintValue(), "(unset)");
}

TEST_F(RuntimeHintTest, AHintSetBeforeTheRunGetsItsValueBack) {
  SDL_SetHint(kHint, "1");
  setRuntimeHint(kHint, "0");
  setRuntimeHint(kHint, "software");
  Runtime::reset();
  EXPECT_EQ(hintValue(), "1");
}

}  // namespace
}  // namespace rps
