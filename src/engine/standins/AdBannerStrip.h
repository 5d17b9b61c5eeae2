#pragma once
// The stand-in advertising SDK's banner on the screen: a strip 50 layout units high at the
// bottom edge (the whole width for a smart banner, 320 units at the right corner for a standard
// one), kept across screens on the topmost layer.
#include "engine/standins/StandInRoot.h"
#include "platform/Ads.h"
#include "platform/Scene.h"

namespace rps {

class AdBannerStrip {
 public:
  static constexpr int kLayer = 1010;
  static constexpr float kHeight = 50;
  static constexpr float kStandardWidth = 320;

  AdBannerStrip() = default;
  ~AdBannerStrip() { remove(); }
  AdBannerStrip(const AdBannerStrip&) = delete;
  AdBannerStrip& operator=(const AdBannerStrip&) = delete;

  void show(ads::AdSize size, ads::AdPosition position);
  void remove();
  bool shown() const;

 private:
  standin::StandInRoot root_;
};

}  // namespace rps
