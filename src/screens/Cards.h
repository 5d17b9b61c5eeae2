#pragma once
// The small cards the menu and the match screen share: a yes-or-no question over a dim that
// takes every tap, and the words on cards and panels in both languages.
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "presentation/QuestionCard.h"
#include "presentation/WarningCanvas.h"

namespace rps::kit {

struct Words {
  std::string english;
  std::string turkish;
};

// A label in the League Spartan headline face whose words follow the player's language.
ScreenObject& caption(const std::string& name, ScreenObject& parent, Vec2 at, Vec2 size, float fontSize,
                      const Words& words);
// A line of ink on a cream card or panel, in the Quicksand face, in the player's language.
ScreenObject& inkLine(const std::string& name, ScreenObject& parent, Vec2 at, Vec2 size, float fontSize,
                      const Words& words);

// A question card on `layer`, tagged `tag`: the title on its plate, one line under it, and the
// yes (green) and no (coral) buttons. The card starts hidden; the screen gives the answers'
// actions to the returned card.
// `onYes` and `onNo` are what the answers do once the card has closed.
QuestionCard& questionCard(const std::string& tag, int layer, const Words& title, const Words& line,
                           const std::function<void()>& onYes, const std::function<void()>& onNo);

// The button under a warning's box that opens a rewarded advert at once (tag
// "watchForCoinsButton"); the advert pays as the earn-coins panel's does. Hidden until a warning
// offers it.
ScreenObject& watchForCoinsButton(ScreenObject& box, WarningCanvas& warning);

// The rules card's pictures and lines, on its 500 x 860 box.
void rulesContent(ScreenObject& box);

}  // namespace rps::kit
