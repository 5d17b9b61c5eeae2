#include "engine/standins/AdBannerStrip.h"

#include "engine/standins/StandInWidgets.h"
#include "platform/Assets.h"
#include "platform/Refit.h"

namespace rps {
namespace {

const Color kInk = Color::rgb(0x17324D), kPanelEdge = Color::rgb(0xF2D8A7), kCream = Color::rgb(0xFFF6E5);
constexpr float kLine = 3, kRim = 3;

// A plain rectangle of one colour, placed by its anchor and pivot inside `parent`.
ScreenObject& plain(const std::string& name, ScreenObject& parent, Color color, Vec2 anchorAndPivot, Vec2 size) {
  static constexpr unsigned kWhite = 0xFFFFFFFFu;
  ScreenObject& o = ScreenObject::create(name, &parent);
  // One white pixel serves for every rectangle: the image's colour tints it and the layout size
  // stretches it.
  o.addImage(makeSprite(assets::texture(1, 1, &kWhite, false), {0, 0, 1, 1}, 0.5f, 0.5f)).color = color;
  RectLayout& rect = *o.rect();
  // Using one point for both anchor and pivot sets the rectangle flush against that edge or corner
  // of its parent: {1, 0} is the bottom right.
  rect.anchor = rect.pivot = anchorAndPivot;
  rect.size = size;
  o.setAnchoredPosition({0, 0});
  return o;
}

}  // namespace

void AdBannerStrip::show(ads::AdSize size, ads::AdPosition position) {
  if (shown()) return;
  ScreenObject& root = root_.open("AdBanner", kLayer);

  const bool fullWidth = size == ads::AdSize::Smart;
  const float stripWidth = fullWidth ? root.rect()->size.x : kStandardWidth;
  const bool rightCorner = position == ads::AdPosition::BottomRight;
  ScreenObject& strip = plain("adBannerStrip", root, kCream, {rightCorner ? 1.0f : 0.5f, 0}, {stripWidth, kHeight});
  plain("adBannerRim", strip, kPanelEdge, {0.5f, 1}, {stripWidth, kLine + kRim});
  plain("adBannerLine", strip, kInk, {0.5f, 1}, {stripWidth, kLine});
  if (!fullWidth) {
    plain("adBannerSideRim", strip, kPanelEdge, {0, 0.5f}, {kLine + kRim, kHeight});
    plain("adBannerSide", strip, kInk, {0, 0.5f}, {kLine, kHeight});
  }

  ScreenObject& text = ScreenObject::create("adBannerText", &strip);
  TextPart& t = text.addText("");
  standin::speak(text, "Advert", "Reklam");
  t.size = 22;
  t.font = FontFace::Headline;
  t.color = kInk;
  text.rect()->size = {stripWidth - 20, 30};
  text.setAnchoredPosition({0, -kRim});

  // A smart banner fills the view's width whatever its shape (the canvas follows the view).
  if (!fullWidth) return;
  root.addComponent<Refit>([&root, &strip] {
    const float across = root.rect()->size.x;
    strip.setRectSize({across, strip.rect()->size.y});
    for (const auto& part : strip.children())
      part->setRectSize({part->text() ? across - 20 : across, part->rect()->size.y});
  });
}

void AdBannerStrip::remove() { root_.close(); }

bool AdBannerStrip::shown() const { return root_.isOpen(); }

}  // namespace rps
