#pragma once
// The opponent search and the versus screen, built by their real assemblies on a small test
// screen (services, header, menu controller, search panel, versus screen) over the null
// devices, with an in-process web client that answers from routes the test sets. The match
// screen is registered too, so the versus screen's scene change can be seen.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FeedService.h"
#include "engine/core/Devices.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/ImageHeader.h"
#include "matchmaking/FeedAddress.h"
#include "matchmaking/FindOpponent.h"
#include "matchmaking/VS.h"
#include "menu/ButtonEvents.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "platform/Time.h"
#include "platform/Web.h"
#include "presentation/AudioManager.h"
#include "profile/HeaderControl.h"
#include "profile/SaveManager.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenTable.h"
#include "screens/SearchPanel.h"
#include "screens/VersusScreen.h"
#include "shared/Settings.h"
#include "support/MatchFixture.h"

namespace rps::testing {

// What a route answers: a status and a body. Pictures are decoded from the body the way the
// render device does it: a PNG or JPEG header gives a texture of its size, anything else none.
struct RouteAnswer {
  long status = 200;
  std::string body;
  bool hang = false;  // never answered (until the request is cancelled)
};

inline TextureRef decodeByHeader(const std::string& body) {
  std::vector<unsigned char> bytes(body.begin(), body.end());
  std::optional<ImageSize> size = declaredImageSize(bytes);
  if (!size || size->width <= 0 || size->height <= 0) return nullptr;
  return std::make_shared<Texture>(size->width, size->height, nullptr, "downloaded");
}

// Answers each request on the frame after it was made, from the routes: an exact address, or
// else the longest route that is a prefix of it; 404 for anything else.
class RoutedWebClient : public WebClient {
 public:
  std::map<std::string, std::function<RouteAnswer(const std::string& url)>> routes;
  std::vector<std::string> requested;  // every address asked for, in order

  void start(const WebRequestRef& request) override {
    requested.push_back(request->url());
    pending_.push_back(request);
  }
  void cancel(const WebRequest&) override {}
  void pump() override {
    std::deque<WebRequestRef> now;
    now.swap(pending_);
    for (const WebRequestRef& request : now) {
      if (request->finished()) continue;
      RouteAnswer a = answerFor(request->url());
      if (a.hang) {
        pending_.push_back(request);
        continue;
      }
      if (a.status >= 400) {
        request->fail(a.status, "HTTP " + std::to_string(a.status));
      } else if (request->kind() == WebRequest::Kind::Image) {
        TextureRef texture = decodeByHeader(a.body);
        if (texture)
          request->succeed(a.status, a.body, texture);
        else
          request->fail(a.status, "image cannot be decoded");
      } else {
        request->succeed(a.status, a.body);
      }
    }
  }
  std::size_t countRequested(const std::string& prefix) const {
    std::size_t n = 0;
    for (const auto& url : requested) n += url.rfind(prefix, 0) == 0;
    return n;
  }

 private:
  RouteAnswer answerFor(const std::string& url) {
    if (auto it = routes.find(url); it != routes.end()) return it->second(url);
    const std::function<RouteAnswer(const std::string&)>* best = nullptr;
    std::size_t longest = 0;
    for (const auto& [prefix, route] : routes)
      if (url.rfind(prefix, 0) == 0 && prefix.size() > longest) {
        best = &route;
        longest = prefix.size();
      }
    return best ? (*best)(url) : RouteAnswer{404, "no such page"};
  }
  std::deque<WebRequestRef> pending_;
};

// One person of a feed answer, in the JSON model of the random-user service.
struct FakePerson {
  std::string first;
  int age;
  std::string nat = "TR";
  std::string gender = "female";
};

inline std::string feedBody(const std::vector<FakePerson>& people, const std::string& pictureBase) {
  nlohmann::json results = nlohmann::json::array();
  int n = 0;
  for (const FakePerson& p : people) {
    results.push_back({{"gender", p.gender},
                       {"name", {{"title", "Ms"}, {"first", p.first}, {"last", "Kaya"}}},
                       {"dob", {{"date", "2000-01-01T00:00:00.000Z"}, {"age", p.age}}},
                       {"picture", {{"large", pictureBase + std::to_string(n++) + ".png"}}},
                       {"nat", p.nat}});
  }
  return nlohmann::json{{"results", results}, {"info", {{"seed", "x"}, {"results", people.size()}}}}.dump();
}

class SearchFixture : public MatchFixture {
 protected:
  static constexpr const char* kFeed = "http://feed.test";
  static constexpr const char* kPictures = "http://feed.test/pictures/";

  void SetUp() override {
    MatchFixture::SetUp();
    FeedAddress::set(kFeed);
    setWebClient(&web);
    Settings::userName = "Çağrı";
    web.routes[kPictures] = [](const std::string& url) { return RouteAnswer{200, pngOf(url)}; };
  }

  void attachToRuntime() override {
    MatchFixture::attachToRuntime();
    Runtime::get().devices().setRequestPump([this] { web.pump(); });
    Screens::add({"MatchmakingTest", 50, [this] { assemble(); }});
  }

  void TearDown() override {
    Runtime::reset();
    setWebClient(nullptr);
    FeedAddress::reset();
    MatchFixture::TearDown();
  }

  // A tiny PNG header of 128 x 128 pixels; enough for the header-reading decoder.
  static std::string pngOf(const std::string&) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0dIHDR", 8);
    png += std::string("\0\0\0\x80\0\0\0\x80\x08\x06\0\0\0", 13);
    png += std::string(4, '\0');
    return png;
  }

  void answerWith(const std::vector<FakePerson>& people) {
    std::string body = feedBody(people, kPictures);
    web.routes[FeedAddress::opponentsUrl()] = [body](const std::string&) { return RouteAnswer{200, body}; };
  }
  void answerWithAges(const std::vector<int>& ages) {
    std::vector<FakePerson> people;
    for (std::size_t i = 0; i < ages.size(); ++i) people.push_back({"Person" + std::to_string(i), ages[i]});
    answerWith(people);
  }

  void assemble() {
    kit::addServices();
    ScreenObject& canvas = kit::canvas("Canvas", kit::kInterfaceLayer);
    // The header and the menu's controller are here only for the search: their other parts
    // are bare objects.
    ScreenObject& headerObject = ScreenObject::create("Header");
    const SpriteRef blank = std::make_shared<Sprite>();
    headerObject.addComponent<HeaderControl>(HeaderControl::References{
        .userImage = ScreenObject::create("userImage", &headerObject),
        .userNameText = ScreenObject::create("userNameText", &headerObject),
        .playerCoinText = ScreenObject::create("playerCoinText", &headerObject),
        .guestPlayerSpriteAvatar = blank,
        .noPhotoSprite = blank,
        .onShown = [] {},
    });
    ScreenObject& panel = screens::buildSearchPanel(canvas);
    ScreenObject& events = ScreenObject::create("ButtonEvents");
    events.addComponent<ButtonEvents>(ButtonEvents::References{
        .findOpponentCanvas = panel,
        .userSettingsCanvas = ScreenObject::create("userSettingsCanvas"),
        .earnCoinsCanvas = ScreenObject::create("earnCoinsCanvas"),
        .warningCanvas = ScreenObject::create("warningCanvas"),
    });
    screens::buildVersus();
  }

  // Opens the test screen with the sound manager knowing every sound.
  void openMenu() {
    Screens::load("MatchmakingTest");
    Runtime::get().step(kFrame);
    AudioManager* manager = AudioManager::find();
    ASSERT_NE(manager, nullptr);
    manager->sounds.clear();
    for (const auto& name : allSoundNames()) manager->sounds.push_back({name, nullptr, 1, 1, false, nullptr});
    Runtime::get().step(kFrame);  // the components start; the sound manager opens its channels
    search = scene::findComponent<FindOpponent>();
    versus = VS::live();
    ASSERT_NE(search, nullptr);
    ASSERT_NE(versus, nullptr);
  }

  void startSearch() {
    search->Init();
    Runtime::get().step(kFrame);
  }

  // Runs until every picture is in the column; false if that never happened.
  bool runUntilLoaded(double limit = 30) {
    return runUntil([this] { return search->loadFinished; }, limit);
  }
  bool runUntilChosen(double limit = 30) {
    return runUntil([this] { return search->selectNow; }, limit);
  }

  int coins() { return saves->Load().playerCoin; }
  void setCoins(int coins) {
    saves->Load().playerCoin = coins;
    saves->Save();
  }
  int lastDrawn() const {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->text.rfind("Random :", 0) == 0) return std::stoi(it->text.substr(8));
    return -1;
  }
  std::size_t columnPictures() const {
    std::size_t n = 0;
    for (const auto& c : search->holder->children()) n += !c->destroyed();
    return n;
  }
  int countSoundEvents(const std::string& name, const std::string& action) const {
    int n = 0;
    for (const auto& e : audio.events) n += e.name == name && e.action == action;
    return n;
  }

  RoutedWebClient web;
  FindOpponent* search = nullptr;
  VS* versus = nullptr;
};

}  // namespace rps::testing
