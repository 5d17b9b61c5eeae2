#pragma once
// The mobile advertising SDK as the game sees it: initialise, tag requests for child-directed
// treatment, one kind of banner, interstitial adverts and rewarded adverts with their loaded
// flags and events. The Android build puts the real SDK behind this interface; desktop and
// headless runs install the stand-in of src/engine/standins. Every event is delivered on the main
// thread, from a later frame than the call that caused it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rps::ads {

enum class AdSize { Standard, Smart };  // Smart: the full width of the screen
enum class AdPosition { Bottom, BottomRight };

// What a load asks for. The game always sends an empty one: no keywords, no extras.
struct AdRequest {};

struct RequestConfiguration {
  bool tagForChildDirectedTreatment = false;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// Handlers of one SDK event. `subscribe` gives a token that `unsubscribe` takes back.
// Raising the event calls the handlers subscribed at that moment, in subscription order.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token subscribe(Handler handler) {
    handlers_.emplace_back(++lastToken_, std::move(handler));
    return lastToken_;
  }
  void unsubscribe(Token token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
  }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

  // For the SDK's side. A handler may drop the object that owns this event.
  void raise(Args... args) const {
    std::vector<std::pair<Token, Handler>> handlers = handlers_;
    for (auto& entry : handlers) entry.second(args...);
  }

 private:
  std::vector<std::pair<Token, Handler>> handlers_;
  Token lastToken_ = 0;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Takes the banner off the screen for good; the object can then only be dropped.
  virtual void destroy() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Covers the screen with the loaded advert; does nothing when none is loaded.
  virtual void show() = 0;

  Event<> onAdOpening;
  Event<> onAdClosed;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  Event<> onAdLoaded;
  Event<std::string> onAdFailedToLoad;  // the SDK's message
  Event<Reward> onUserEarnedReward;
  Event<> onAdClosed;
  Event<std::string> onAdFailedToShow;  // the SDK's message
};

class Sdk {
 public:
  virtual ~Sdk() = default;

  // Calls onComplete once when the SDK is ready.
  virtual void initialize(std::function<void()> onComplete) = 0;
  // Applies to every later request.
  virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;

  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;
};

// The SDK the game talks to: the one installed, else one in which no advert ever loads.
Sdk& sdk();
// Installs `sdk` (null goes back to the one without adverts); the caller keeps it alive.
void setSdk(Sdk* sdk);

}  // namespace rps::ads
