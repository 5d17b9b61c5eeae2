#pragma once
// A game pad button that presses and releases its button, exactly as a tap on it would: on a
// move button the button of the pad that plays that side (PadSeats), elsewhere that button of
// any pad. A side's hint (the pad button's letter on the button) shows while a pad plays it.
#include <cstdint>
#include <optional>
#include <vector>

#include "match/PadSeats.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace rps {

class PadShortcut : public Component {
 public:
  PadShortcut(PadButton button, std::optional<PadSeats::Side> side = std::nullopt, ScreenObject* hint = nullptr)
      : button_(button), side_(side), hint_(hint) {}

  void created() override;
  void update() override;

  // Some reachable button takes this pad button of this pad for itself (the focus ring then
  // leaves that pad alone).
  static bool claimed(int pad, PadButton button);

 private:
  // The pads whose button presses this one.
  std::vector<int> pads() const;

  PadButton button_;
  std::optional<PadSeats::Side> side_;
  ScreenObject* hint_;
  static inline std::vector<ComponentRef<PadShortcut>> all_;
  struct Press {
    int64_t frame;
    int pad;
    PadButton button;
    bool operator==(const Press&) const = default;
  };
  static inline Press lastPress_{-1, -1, PadButton::Count};
};

}  // namespace rps
