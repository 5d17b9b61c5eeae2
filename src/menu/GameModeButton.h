#pragma once
// The mode selector of the menu: shows the chosen mode as one of two labels and keeps the
// choice in Settings::gameMode. Every new selector starts in mode 0.
#include <cstdint>

#include "platform/Scene.h"

namespace rps {

class GameModeButton : public Component, public Published<GameModeButton> {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& pvscpu;
    ScreenObject& pvsp;
  };
  explicit GameModeButton(const References& references) : pvscpu(&references.pvscpu), pvsp(&references.pvsp) {}

  // References set with the screen.
  ScreenObject* pvscpu = nullptr;  // mode 0, against a drawn opponent; carries a text
  ScreenObject* pvsp = nullptr;    // mode 1, two players on one device

  // Switches made so far, plus the one made at creation.
  int32_t count = 0;

  // live(): the live selector; registered when none is live.

  // Switches to the other mode; the label now shown pops in.
  void setGameMode();

  void created() override;
  void start() override;
};

}  // namespace rps
