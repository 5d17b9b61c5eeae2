#include "screens/WelcomeScreen.h"

#include <algorithm>
#include <functional>
#include <string>

#include "ads/AdManager.h"
#include "menu/BackClosable.h"
#include "menu/BackKey.h"
#include "menu/ButtonEvents.h"
#include "menu/DeviceSettingsPanel.h"
#include "menu/EarnCoins.h"
#include "menu/GameModeButton.h"
#include "menu/MenuCaption.h"
#include "menu/RulesCard.h"
#include "menu/UnsavedProgressWarning.h"
#include "platform/Assets.h"
#include "presentation/CoinCounter.h"
#include "presentation/GameLogo.h"
#include "presentation/MouseDown.h"
#include "presentation/PressFeel.h"
#include "presentation/WarningCanvas.h"
#include "profile/HeaderControl.h"
#include "profile/UserSettings.h"
#include "screens/Cards.h"
#include "screens/ScreenKit.h"
#include "screens/SearchPanel.h"
#include "screens/VersusScreen.h"
#include "signin/LogoutControl.h"

namespace rps::screens {
namespace {

// Distance kept from the screen's sides, in layout units (1000 are the view's height).
constexpr float kMargin = 18;
// Where the logo pulses, in world units; it sits between the header and the mode selector.
constexpr float kLogoY = 2.05f;
// Flags are drawn at this part of their own 120 x 80 size.
constexpr float kFlagScale = 0.75f;
// The header's and the profile's picture frame; its window is x, y = 9 .. 101 of 110.
const kit::PictureFrame kMenuFrame{"art/menu/header_picture_frame", 92.0f / 110.0f, false};

// Layers of the panels, above the menu: the panel's backdrop and box, then what lies on them.
constexpr int kPanelLayer = kit::kOverlayLayer;
constexpr int kPanelPictureLayer = kPanelLayer + 1;
constexpr int kPanelFrameLayer = kPanelLayer + 2;

float canvasWidth() { return kit::viewSize().x * 100; }

ScreenObject& caption(const std::string& name, ScreenObject& parent, Vec2 at, Vec2 size, float fontSize,
                      const std::string& english, const std::string& turkish) {
  return kit::caption(name, parent, at, size, fontSize, {english, turkish});
}

// An ordinary button: a picture whose click calls `onClick`, pressed like the tagged buttons.
ScreenObject& button(const std::string& name, ScreenObject& parent, const std::string& art, Vec2 at, Vec2 size,
                     std::function<void()> onClick) {
  ScreenObject& b = kit::image(name, parent, art, at, size);
  b.addButton(std::move(onClick));
  b.addComponent<PressFeel>();
  return b;
}

// A panel's root: a hidden canvas whose first child is the backdrop that fades in and whose
// second child is the box that drops in.
struct Panel {
  ScreenObject& root;
  ScreenObject& backdrop;
  ScreenObject& box;
};

Panel panel(const std::string& name, int layer, const std::string& boxArt, Vec2 boxSize) {
  ScreenObject& root = kit::canvas(name, layer);
  ScreenObject& backdrop =
      kit::image("panel", root, "art/panels/backdrop", {0, 0}, {std::max(600.0f, canvasWidth()), 1240});
  kit::refit(backdrop, [&backdrop] { backdrop.setRectSize({std::max(600.0f, canvasWidth()), 1240}); });
  ScreenObject& box = kit::image("content", root, boxArt, {0, 0}, boxSize);
  // Laid out for a 9:16 screen's width; narrower (taller) screens show the box smaller, inside
  // the sides.
  auto fitBox = [&box] {
    const float fit = std::min(1.0f, canvasWidth() / kit::kPortraitWidth);
    box.setLocalScale({fit, fit, 1});
  };
  fitBox();
  kit::refit(box, fitBox);
  root.setShown(false);
  return {root, backdrop, box};
}

// ---- the menu ------------------------------------------------------------------------------

// The settings cog of the header, which opens the settings panel.
constexpr float kCogSide = 64;
constexpr float kCounterWidth = 180;
constexpr float kHeaderHeight = 130;

// The header's parts by the canvas's width: the picture at the left edge, the coins at the
// right, the cog and the name between them. A canvas narrower than 9:16 (a tall phone) shows
// the header as a 9:16 one drawn smaller, its strip still across the top, so that the name keeps
// its room beside the cog.
void placeHeader(ScreenObject& bar) {
  const float fit = std::min(1.0f, canvasWidth() / kit::kPortraitWidth);
  bar.setLocalScale({fit, fit, 1});
  bar.setAnchoredPosition({0, 500 - kHeaderHeight / 2 * fit});
  const float w = canvasWidth() / fit;
  bar.setRectSize({std::max(562.0f, w), kHeaderHeight});
  // The strip's middle lies 8 units above the picture's middle (the ink line and shadow below).
  const float strip = 8;
  const float left = -w / 2 + kMargin;
  const float counterRight = w / 2 - kMargin;
  const float nameLeft = left + 112;
  const Vec2 cog{counterRight - kCounterWidth - 10 - kCogSide / 2, strip};
  const float nameWidth = std::max(80.0f, cog.x - kCogSide / 2 - 10 - nameLeft);
  bar.findChild("settingsButton")->setAnchoredPosition(cog);
  bar.findChild("userPictureFrame")->setAnchoredPosition({left + 50, strip});
  ScreenObject* name = bar.findChild("userNameText");
  name->setAnchoredPosition({nameLeft + nameWidth / 2, strip});
  name->rect()->size = {nameWidth, 40};
  bar.findChild("coinCounter")->setAnchoredPosition({counterRight - kCounterWidth / 2, strip});
}

// The counter's number counts to each new sum while coins fly to its coin, over every panel.
constexpr int kFlyingCoins = 8;

CoinCounter& coinCounter(ScreenObject& counter, ScreenObject& coin, ScreenObject& number) {
  auto& counting = counter.addComponent<CoinCounter>(CoinCounter::References{.number = number, .coin = coin});
  counting.raisedLayer = kit::kPopupLayer + 15;
  ScreenObject& flight = kit::canvas("coinFlight", kit::kPopupLayer + 20);
  for (int i = 0; i < kFlyingCoins; ++i) {
    ScreenObject& flying = kit::image("flyingCoin", flight, "art/menu/coin", {0, 0}, {50, 50});
    flying.image()->catchesPointer = false;
    counting.flyingCoins.push_back(&flying);
  }
  return counting;
}

HeaderControl& header(ScreenObject& menu) {
  ScreenObject& bar = kit::image("headerControlCanvas", menu, "art/menu/header_bar", {0, 500 - kHeaderHeight / 2},
                                 {562, kHeaderHeight});
  bar.image()->catchesPointer = false;
  ScreenObject& userImage =
      kit::framedPicture(bar, kMenuFrame, "userPictureFrame", "userImage", {}, 100, kit::kInterfaceLayer);
  ScreenObject& userNameText = kit::nameLabel("userNameText", bar, {}, {80, 40}, 28, FontFace::Headline);
  userNameText.text()->align = TextAlign::Left;

  ScreenObject& counter = kit::image("coinCounter", bar, "art/menu/coin_counter", {}, {kCounterWidth, 57.6f});
  counter.image()->catchesPointer = false;
  ScreenObject& coin = kit::image("coin", counter, "art/menu/coin", {-70, 2}, {58, 58});
  coin.image()->catchesPointer = false;
  ScreenObject& playerCoinText = kit::label("playerCoinText", counter, "", {19, 2}, {117, 44}, 32, FontFace::Headline);
  CoinCounter& counting = coinCounter(counter, coin, playerCoinText);
  kit::image("settingsButton", bar, "art/settings/btn_settings", {}, {kCogSide, kCogSide}).setTag("settingsButton");

  auto& control = bar.addComponent<HeaderControl>(HeaderControl::References{
      .userImage = userImage,
      .userNameText = userNameText,
      .playerCoinText = playerCoinText,
      .guestPlayerSpriteAvatar = assets::spriteOfPixels("art/common/guest_avatar", 128, 128),
      .noPhotoSprite = assets::spriteOfPixels("art/common/no_photo", 128, 128),
      .onShown =
          [] {
            if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition(AdManager::BannerCommand::Show);
          },
      .coinCounter = &counting,
  });
  placeHeader(bar);
  kit::refit(bar, [&bar] { placeHeader(bar); });
  return control;
}

void gameLogo() {
  ScreenObject& logo = ScreenObject::create("gameLogo");
  logo.addSprite(kit::logoSprite());
  logo.sortingLayer = kit::kWorldLayer;
  logo.setPosition({0, kLogoY, 0});
  logo.addComponent<GameLogo>();
}

// The mode selector's label reaches 235 units left of its middle and its arrow 245 right; on
// screens narrower than 9:16 the selector is drawn smaller, to keep the margin at both sides.
constexpr float kSelectorReach = 245;

void modeSelector(ScreenObject& menu) {
  ScreenObject& selector = kit::group("GameModeButton", menu, {0, -30}, {480, 100});
  auto fitSelector = [&selector] {
    const float fit = std::min(1.0f, (canvasWidth() / 2 - kMargin) / kSelectorReach);
    selector.setLocalScale({fit, fit, 1});
  };
  fitSelector();
  kit::refit(selector, fitSelector);
  ScreenObject& pvscpu = kit::image("pvscpu", selector, "art/menu/mode_label_pvscpu", {-45, 0}, {380, 90});
  // The words are written when the selector starts: "FIND OPPONENT" or "RAKIP BUL".
  caption("caption", pvscpu, {0, 8}, {340, 56}, 38, "FIND OPPONENT", "RAKIP BUL");
  ScreenObject& pvsp = kit::image("pvsp", selector, "art/menu/mode_label_pvsp", {-45, 0}, {380, 90});
  selector.addComponent<GameModeButton>(GameModeButton::References{.pvscpu = pvscpu, .pvsp = pvsp});
  // Either label, tapped, switches the mode as the arrow does.
  for (ScreenObject* label : {&pvscpu, &pvsp}) {
    label->setTag("modeLabel");
    label->addComponent<MouseDown>();
  }
  ScreenObject& arrow = kit::image("arrow", selector, "art/menu/mode_arrow", {200, 0}, {90, 90});
  arrow.setTag("arrow");
  arrow.addComponent<MouseDown>();
}

ScreenObject& startButton(ScreenObject& menu, ScreenObject& events) {
  ScreenObject& start = kit::image("gameMode", menu, "art/menu/btn_start", {0, -175}, {320, 130});
  start.setTag("gameMode");
  start.addComponent<MouseDown>().buttonEvents = &events;
  // The play disc takes the left end; the caption's room is x = 115 .. 305 of 320.
  caption("caption", start, {50, 8}, {190, 64}, 50, "PLAY", "OYNA");
  return start;
}

void menuButtons(ScreenObject& menu, ScreenObject& events) {
  button("profileButton", menu, "art/menu/btn_profile", {-95, -320}, {100, 100},
         kit::actionOn(events, &ButtonEvents::showUserSettingsCanvas));
  caption("profileCaption", menu, {-95, -388}, {170, 34}, 24, "PROFILE", "PROFİL");
  button("earnCoinsButton", menu, "art/menu/btn_earn_coins", {95, -320}, {100, 100},
         kit::actionOn(events, &ButtonEvents::showEarnCoinsCanvas));
  caption("earnCoinsCaption", menu, {95, -388}, {170, 34}, 24, "FREE COINS", "ALTIN KAZAN");
}

// ---- the panels ----------------------------------------------------------------------------

// The close button on a panel's top right corner.
void closeButton(ScreenObject& box, Vec2 boxSize, std::function<void()> onClick, int layer = kPanelFrameLayer) {
  ScreenObject& close = button("closeButton", box, "art/panels/btn_close", {boxSize.x / 2 - 26, boxSize.y / 2 - 48},
                               {64, 64}, std::move(onClick));
  close.sortingLayer = layer;
}

// A wide panel button (icon on the left) with its caption in the room right of the icon.
ScreenObject& wideButton(const std::string& name, ScreenObject& box, const std::string& art, float y,
                         const std::string& english, const std::string& turkish, std::function<void()> onClick) {
  ScreenObject& b = button(name, box, art, {0, y}, {400, 100}, std::move(onClick));
  caption("caption", b, {42, 8}, {280, 44}, 24, english, turkish);
  return b;
}

// A social page's button, with the tick that shows once its coins were claimed.
ScreenObject& socialButton(const std::string& name, ScreenObject& box, const std::string& art, float y,
                           const std::string& english, const std::string& turkish, std::function<void()> onClick) {
  ScreenObject& b = wideButton(name, box, art, y, english, turkish, std::move(onClick));
  ScreenObject& tick = kit::image("claimedMark", b, "art/settings/claimed_mark", {178, 30}, {48, 48});
  tick.image()->catchesPointer = false;
  tick.setShown(false);
  return b;
}

// The statistics' table of the profile: a row for each mode (its picture, then matches, wins,
// losses and the best winning streak) under a row of column names.
ScreenObject& statsTable(ScreenObject& box, float y) {
  ScreenObject& table = kit::image("statsText", box, "art/panels/content_box", {0, y}, {420, 150});
  table.setTag("statsText");
  table.image()->catchesPointer = false;
  const float columns[] = {-92, -10, 72, 154};
  const kit::Words names[] = {{"PLAYED", "OYUN"}, {"WON", "GALİP"}, {"LOST", "MAĞLUP"}, {"BEST RUN", "REKOR"}};
  const char* counts[] = {"Matches", "Wins", "Losses", "Best"};
  for (int c = 0; c < 4; ++c)
    kit::inkLine(std::string("column") + counts[c], table, {columns[c], 48}, {80, 30}, 19, names[c]);
  const char* pictures[] = {"art/rules/mode_drawn", "art/rules/mode_two"};
  for (int mode = 0; mode < 2; ++mode) {
    const float rowY = mode == 0 ? 6 : -44;
    kit::image("mode" + std::to_string(mode) + "Picture", table, pictures[mode], {-168, rowY}, {46, 46})
        .image()
        ->catchesPointer = false;
    for (int c = 0; c < 4; ++c) {
      ScreenObject& count = kit::label("mode" + std::to_string(mode) + counts[c], table, "0", {columns[c], rowY},
                                       {80, 40}, 30, FontFace::Headline);
      count.text()->smallest = 0.6f;
    }
  }
  return table;
}

ScreenObject& profilePanel(ScreenObject& events) {
  const Vec2 boxSize{480, 760};
  Panel p = panel("userSettingsCanvas", kPanelLayer, "art/panels/profile_tall", boxSize);
  caption("title", p.box, {0, 339}, {290, 48}, 34, "PROFILE", "PROFİL");
  closeButton(p.box, boxSize, kit::actionOn(events, &ButtonEvents::hideUserSettingsCanvas));

  ScreenObject& meImage =
      kit::framedPicture(p.box, kMenuFrame, "mePictureFrame", "meImage", {0, 222}, 150, kPanelPictureLayer);
  ScreenObject& meFlag = kit::image("meFlag", p.box, "", {0, 104}, {90, 60});
  meFlag.image()->catchesPointer = false;
  ScreenObject& meNameText = kit::nameLabel("meNameText", p.box, {0, 44}, {420, 52}, 38, FontFace::Headline);
  ScreenObject& statsText = statsTable(p.box, -74);
  const UserSettings::FlagAtlas flags = kit::flagAtlas(kFlagScale);
  const SpriteRef guest = assets::spriteOfPixels("art/common/guest_avatar", 128, 128);
  const SpriteRef noPhoto = assets::spriteOfPixels("art/common/no_photo", 128, 128);

  // The profile panel wires the privacy button itself.
  ScreenObject& privacyButton = kit::image("privacyButton", p.box, "art/panels/btn_privacy", {0, -200}, {300, 70});
  privacyButton.addComponent<PressFeel>();
  caption("caption", privacyButton, {31, 8}, {210, 40}, 22, "Privacy Policy", "Gizlilik Politikası");
  p.root.addComponent<UserSettings>(UserSettings::References{
      .panel = p.backdrop,
      .meImage = meImage,
      .meFlag = meFlag,
      .meNameText = meNameText,
      .flagAtlas = flags,
      .guestPlayerSpriteAvatar = guest,
      .noPhotoSprite = noPhoto,
      .privacyButton = privacyButton,
      .statsText = statsText,
  });

  ScreenObject& logout = kit::group("logout", p.box, {0, -282}, {300, 90});
  auto& control = logout.addComponent<LogoutControl>();
  button("logoutButton", logout, "art/menu/btn_logout", {-95, 0}, {84, 84}, [&control] { control.logOutFacebook(); });
  ScreenObject& logoutText = caption("logoutCaption", logout, {45, 0}, {180, 44}, 28, "LOG OUT", "ÇIKIŞ YAP");
  logoutText.text()->align = TextAlign::Left;
  return p.root;
}

ScreenObject& earnCoinsPanel(ScreenObject& events) {
  const Vec2 boxSize{480, 620};
  Panel p = panel("earnCoinsCanvas", kPanelLayer, "art/panels/earn_coins", boxSize);
  // The plate's face is centred 34 units below the picture's top edge.
  caption("title", p.box, {0, 276}, {290, 48}, 34, "EARN COINS", "ALTIN KAZAN");
  closeButton(p.box, boxSize, kit::actionOn(events, &ButtonEvents::hideEarnCoinsCanvas));

  wideButton("rewardedAdButton", p.box, "art/panels/btn_rewarded_ad", 168, "Watch a video", "Video izle",
             kit::actionOn(events, &ButtonEvents::showRewardedAd));
  ScreenObject& facebook =
      socialButton("facebookButton", p.box, "art/panels/btn_social_facebook", 58, "Like us on Facebook",
                   "Facebook'ta beğen", kit::actionOn(events, &ButtonEvents::openFacebookPage));
  ScreenObject& instagram =
      socialButton("instagramButton", p.box, "art/panels/btn_social_instagram", -52, "Follow on Instagram",
                   "Instagram'da takip et", kit::actionOn(events, &ButtonEvents::openInstagramPage));
  ScreenObject& youtube =
      socialButton("youtubeButton", p.box, "art/panels/btn_social_youtube", -162, "Subscribe on YouTube",
                   "YouTube'da abone ol", kit::actionOn(events, &ButtonEvents::openYoutube));
  caption("rewardNote", p.box, {0, -240}, {420, 36}, 24, "+100 coins for each", "Her biri +100 altın");
  p.root.addComponent<EarnCoins>(EarnCoins::References{
      .panel = p.backdrop, .facebookButton = facebook, .instagramButton = instagram, .youtubeButton = youtube});
  return p.root;
}

// A row of the settings panel: its caption on the left, its switch on the right.
ScreenObject& settingsSwitch(ScreenObject& box, const std::string& tag, float y, const std::string& english,
                             const std::string& turkish, std::function<void()> onClick) {
  ScreenObject& words = caption(tag + "Caption", box, {-60, y}, {240, 44}, 28, english, turkish);
  words.text()->align = TextAlign::Left;
  ScreenObject& sw = button(tag, box, "art/settings/switch_on", {135, y}, {130, 72}, std::move(onClick));
  sw.setTag(tag);
  return sw;
}

void settingsPanel(ScreenObject& cog, RulesCard& rules) {
  const Vec2 boxSize{480, 760};
  Panel p = panel("deviceSettingsCanvas", kPanelLayer, "art/panels/profile_tall", boxSize);
  // The panel's own buttons reach it through its root: it comes once every part it works on is there.
  auto act = [&p](void (DeviceSettingsPanel::*action)()) { return kit::actionOn(p.root, action); };
  caption("title", p.box, {0, 339}, {290, 48}, 34, "SETTINGS", "AYARLAR");
  closeButton(p.box, boxSize, act(&DeviceSettingsPanel::Hide));
  const SpriteRef switchOn = assets::sprite("art/settings/switch_on");
  const SpriteRef switchOff = assets::sprite("art/settings/switch_off");
  ScreenObject& shakeSwitch = settingsSwitch(p.box, "shakeSwitch", 230, "SCREEN SHAKE", "EKRAN SARSINTISI",
                                             act(&DeviceSettingsPanel::toggleShake));
  ScreenObject& effectsSwitch = settingsSwitch(p.box, "effectsSwitch", 140, "SOUND EFFECTS", "SES EFEKTLERİ",
                                               act(&DeviceSettingsPanel::toggleEffects));
  ScreenObject& musicSwitch =
      settingsSwitch(p.box, "musicSwitch", 50, "MUSIC", "MÜZİK", act(&DeviceSettingsPanel::toggleMusic));
  ScreenObject& vibrationSwitch = settingsSwitch(p.box, "vibrationSwitch", -40, "VIBRATION", "TİTREŞİM",
                                                 act(&DeviceSettingsPanel::toggleVibration));
  caption("languageCaption", p.box, {0, -120}, {300, 40}, 28, "LANGUAGE", "DİL");
  ScreenObject& languageSwitch = button("languageSwitch", p.box, "art/settings/btn_language", {0, -190}, {210, 72},
                                        act(&DeviceSettingsPanel::nextLanguage));
  languageSwitch.setTag("languageSwitch");
  // The caption keeps left of the turning arrow at the button's right end.
  kit::label("caption", languageSwitch, "", {-22, 4}, {140, 44}, 28, FontFace::Headline).text()->outline = 3;
  auto& settings = p.root.addComponent<DeviceSettingsPanel>(DeviceSettingsPanel::References{
      .panel = p.backdrop,
      .effectsSwitch = effectsSwitch,
      .musicSwitch = musicSwitch,
      .vibrationSwitch = vibrationSwitch,
      .languageSwitch = languageSwitch,
      .shakeSwitch = shakeSwitch,
      .showRules = [&rules] { rules.Init(); },
      .switchOn = switchOn,
      .switchOff = switchOff,
  });
  ScreenObject& rulesButton = button("rulesButton", p.box, "art/settings/btn_rules", {0, -282}, {300, 72},
                                     [&settings] { settings.showRules(); });
  rulesButton.setTag("rulesButton");
  caption("caption", rulesButton, {26, 4}, {220, 44}, 28, "HOW TO PLAY", "NASIL OYNANIR");
  cog.addButton([&settings] { settings.Init(); });
  cog.addComponent<PressFeel>();
  p.root.addComponent<BackClosable>([&settings] { settings.Hide(); });
}

ScreenObject& warningPopup() {
  Panel p = panel("warningCanvas", kit::kPopupLayer, "art/panels/warning", {440, 200});
  caption("title", p.box, {0, 66}, {260, 44}, 30, "WARNING", "UYARI");
  ScreenObject& text = kit::label("wt", p.box, "", {0, -12}, {390, 80}, 40, FontFace::Headline);
  auto& warning = p.root.addComponent<WarningCanvas>(WarningCanvas::References{.panel = p.backdrop, .wt = text});
  kit::watchForCoinsButton(p.box, warning);
  return p.root;
}

// The rules card, over the settings panel it also opens from.
RulesCard& rulesCard() {
  const Vec2 boxSize{500, 860};
  constexpr int kRulesLayer = kit::kPopupLayer - 10;
  Panel p = panel("rulesPanel", kRulesLayer, "art/panels/rules", boxSize);
  p.root.setTag("rulesPanel");
  auto& rules = p.root.addComponent<RulesCard>(RulesCard::References{.panel = p.backdrop});
  caption("title", p.box, {0, 389}, {300, 48}, 34, "HOW TO PLAY", "NASIL OYNANIR");
  closeButton(
      p.box, boxSize, [&rules] { rules.Hide(); }, kRulesLayer + 2);
  kit::rulesContent(p.box);
  p.root.addComponent<BackClosable>([&rules] { rules.Hide(); });
  return rules;
}

// The back key closes the topmost panel or pop-up and, with none open over the start button,
// leaves the game. The versus screen, on its way to the match, keeps the key and does nothing
// with it.
void backKey(ButtonEvents& events, ScreenObject& start, ScreenObject& versus) {
  auto& key = events.object().addComponent<BackKey>(BackKey::References{.menuControl = start});
  QuestionCard& quit = kit::questionCard(
      "quitCard", kit::kPopupLayer + 10, {"QUIT", "ÇIKIŞ"}, {"Leave the game?", "Oyundan çıkılsın mı?"},
      [] { BackKey::leaveGame(); }, [] {});
  key.askToLeave = [&quit] { quit.Open(); };
  quit.object().addComponent<BackClosable>([&quit] { quit.answer(false); });
  events.userSettingsCanvas->addComponent<BackClosable>([&events] { events.hideUserSettingsCanvas(); });
  events.earnCoinsCanvas->addComponent<BackClosable>([&events] { events.hideEarnCoinsCanvas(); });
  events.findOpponentCanvas->addComponent<BackClosable>([&events] { events.stopOpponentSearching(); });
  auto& warning = *events.warningCanvas->getComponent<WarningCanvas>();
  events.warningCanvas->addComponent<BackClosable>([&warning] { warning.Hide(); });
  versus.addComponent<BackClosable>(nullptr);
}

}  // namespace

void assembleWelcomeScreen() {
  kit::addServices();
  kit::background();
  gameLogo();

  // The menu's controller comes once the panels it opens exist; the buttons before it reach it
  // through its object.
  ScreenObject& eventsObject = ScreenObject::create("ButtonEvents");

  ScreenObject& menu = kit::canvas("MenuCanvas", kit::kInterfaceLayer);
  HeaderControl& headerControl = header(menu);
  modeSelector(menu);
  ScreenObject& start = startButton(menu, eventsObject);
  menuButtons(menu, eventsObject);

  ScreenObject& profile = profilePanel(eventsObject);
  ScreenObject& earnCoins = earnCoinsPanel(eventsObject);
  settingsPanel(*headerControl.object().findChild("settingsButton"), rulesCard());
  ScreenObject& warning = warningPopup();
  ScreenObject::create("unsavedProgressWarning")
      .addComponent<UnsavedProgressWarning>(UnsavedProgressWarning::References{.warningCanvas = warning});

  ScreenObject& searchCanvas = kit::canvas("SearchCanvas", kit::kOverlayLayer);
  searchCanvas.opensSoon();
  ScreenObject& search = buildSearchPanel(searchCanvas);
  auto& events = eventsObject.addComponent<ButtonEvents>(ButtonEvents::References{
      .findOpponentCanvas = search,
      .userSettingsCanvas = profile,
      .earnCoinsCanvas = earnCoins,
      .warningCanvas = warning,
  });
  backKey(events, start, buildVersus());
}

}  // namespace rps::screens
