#include "screens/Cards.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "menu/MenuCaption.h"
#include "presentation/AudioManager.h"
#include "presentation/PressFeel.h"
#include "screens/ScreenKit.h"

namespace rps::kit {
namespace {

Color ink() { return Color::rgb(0x17324D); }

float canvasWidth() { return viewSize().x * 100; }

// Laid out for a 9:16 screen's width; narrower (taller) screens show the card smaller.
void fitToWidth(ScreenObject& box) {
  auto fit = [&box] {
    const float f = std::min(1.0f, canvasWidth() / kPortraitWidth);
    box.setLocalScale({f, f, 1});
  };
  fit();
  refit(box, fit);
}

ScreenObject& answerButton(const std::string& name, ScreenObject& box, const std::string& art, float x,
                           const Words& words, QuestionCard& card, bool yes) {
  ScreenObject& b = image(name, box, art, {x, -62}, {176, 64});
  b.setTag(name);
  b.addButton([&card, yes] { card.answer(yes); });
  b.addComponent<PressFeel>();
  // The face of the 220 x 80 picture is centred 32 units below its top.
  caption("caption", b, {0, 3}, {150, 40}, 28, words);
  return b;
}

}  // namespace

ScreenObject& caption(const std::string& name, ScreenObject& parent, Vec2 at, Vec2 size, float fontSize,
                      const Words& words) {
  ScreenObject& o = label(name, parent, words.english, at, size, fontSize, FontFace::Headline);
  o.addComponent<MenuCaption>(words.english, words.turkish);
  return o;
}

ScreenObject& inkLine(const std::string& name, ScreenObject& parent, Vec2 at, Vec2 size, float fontSize,
                      const Words& words) {
  ScreenObject& o = label(name, parent, words.english, at, size, fontSize, FontFace::Body);
  o.text()->color = ink();
  o.text()->outline = 0;
  o.text()->smallest = 0.7f;
  o.addComponent<MenuCaption>(words.english, words.turkish);
  return o;
}

QuestionCard& questionCard(const std::string& tag, int layer, const Words& title, const Words& line,
                           const std::function<void()>& onYes, const std::function<void()>& onNo) {
  ScreenObject& root = canvas(tag, layer);
  root.setTag(tag);
  ScreenObject& backdrop =
      image("panel", root, "art/panels/backdrop", {0, 0}, {std::max(600.0f, canvasWidth() + 40), 1240});
  refit(backdrop, [&backdrop] { backdrop.setRectSize({std::max(600.0f, canvasWidth() + 40), 1240}); });
  ScreenObject& box = image("content", root, "art/panels/question", {0, 0}, {440, 260});
  fitToWidth(box);
  auto& card =
      root.addComponent<QuestionCard>(QuestionCard::References{.panel = backdrop, .onYes = onYes, .onNo = onNo});
  // The plate's face is centred 34 units below the picture's top edge.
  caption("title", box, {0, 96}, {260, 44}, 30, title);
  inkLine("line", box, {0, 22}, {380, 40}, 26, line);
  answerButton("yesButton", box, "art/panels/btn_confirm", -98, {"YES", "EVET"}, card, true);
  answerButton("noButton", box, "art/panels/btn_cancel", 98, {"NO", "HAYIR"}, card, false);
  root.setShown(false);
  return card;
}

ScreenObject& watchForCoinsButton(ScreenObject& box, WarningCanvas& warning) {
  ScreenObject& b = image("watchForCoinsButton", box, "art/panels/btn_watch_coins", {0, -148}, {300, 80});
  b.setTag("watchForCoinsButton");
  b.addButton([&warning] {
    warning.Hide();
    sound::play("clickSound");
    if (AdManager* ads = AdManager::live()) ads->ShowRewardedAd();
  });
  b.addComponent<PressFeel>();
  // The caption's room is right of the video icon: x = 76 .. 290 of 300, face centred at y 32.
  caption("caption", b, {33, 4}, {200, 40}, 26, {"WATCH: +100", "İZLE: +100"});
  warning.watchForCoinsButton = &b;
  b.setShown(false);
  return b;
}

namespace {

ScreenObject& picture(const std::string& name, ScreenObject& box, const std::string& art, Vec2 at, float side) {
  ScreenObject& o = image(name, box, art, at, {side, side});
  o.image()->catchesPointer = false;
  o.image()->preserveAspect = true;
  return o;
}

// One rule: its picture at the left, a headline and a line of ink to the right of it.
void rule(ScreenObject& box, const std::string& name, const std::string& art, float y, const Words& headline,
          const Words& line) {
  picture(name + "Picture", box, art, {-178, y}, 84);
  ScreenObject& title = caption(name + "Title", box, {48, y + 18}, {340, 40}, 30, headline);
  title.text()->align = TextAlign::Left;
  ScreenObject& words = inkLine(name + "Line", box, {48, y - 20}, {340, 34}, 22, line);
  words.text()->align = TextAlign::Left;
}

}  // namespace

void rulesContent(ScreenObject& box) {
  // What beats what: each hand beats the one its arrow points at, round to the first again.
  const char* hands[] = {"art/match/move_p1_rock", "art/match/move_p1_scissors", "art/match/move_p1_paper"};
  for (int i = 0; i < 3; ++i) {
    picture("hand" + std::to_string(i), box, hands[i], {-150.0f + 150.0f * static_cast<float>(i), 292}, 92);
    if (i < 2)
      picture("beats" + std::to_string(i), box, "art/rules/beats_arrow", {-75.0f + 150.0f * static_cast<float>(i), 292},
              52);
  }
  inkLine("beatsLine1", box, {0, 222}, {440, 34}, 23,
          {"Pick a move: rock beats scissors,", "Bir hamle seç: taş makası,"});
  inkLine("beatsLine2", box, {0, 190}, {440, 34}, 23,
          {"scissors beat paper, paper beats rock.", "makas kağıdı, kağıt da taşı yener."});
  rule(box, "time", "art/rules/stopwatch", 96, {"10 SECONDS", "10 SANİYE"},
       {"An empty time bar loses the match.", "Süre çubuğu biterse maçı kaybedersin."});
  rule(box, "blows", "art/rules/blow", -14, {"5 BLOWS WIN", "5 DARBE KAZANIR"},
       {"Each round you win strikes a blow.", "Kazandığın her tur bir darbe vurur."});
  ScreenObject& five = label("blowsCount", box, "5", {-178, -12}, {60, 50}, 40, FontFace::Headline);
  five.text()->outline = 4;
  rule(box, "drawn", "art/rules/mode_drawn", -124, {"FIND OPPONENT", "RAKIP BUL"},
       {"100 coins to play, 200 for a win.", "Giriş 100 altın, galibiyet 200 altın."});
  rule(box, "two", "art/rules/mode_two", -234, {"2 PLAYERS", "2 OYUNCU"},
       {"Free: two players on one phone.", "Ücretsiz: tek telefonda iki oyuncu."});
  inkLine("closeLine", box, {0, -340}, {400, 32}, 21, {"Tap anywhere to close", "Kapatmak için dokun"});
}

}  // namespace rps::kit
