#pragma once
// The opponent search panel of the welcome screen, for the mode against a drawn opponent: it
// shows the player, fetches a batch of people from the random-user feed, keeps the young ones
// as candidates, lets their portraits scroll past in a column, stops on one at random, takes
// the entry fee and hands over to the versus screen. The player can cancel until the choice.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchmaking/PortraitDownloads.h"
#include "matchmaking/Result.h"
#include "matchmaking/SearchRetries.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Web.h"
#include "shared/DrawnOpponent.h"
#include "shared/OpponentUser.h"

namespace rps {

class FindOpponent : public Component {
 public:
  // Flag pictures by lower-case two-letter code; the screen decides what a code without a
  // flag of its own shows.
  using FlagAtlas = std::function<SpriteRef(const std::string& code)>;

  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile; objects of the welcome screen.
  struct References {
    ScreenObject& panel;
    ScreenObject& opImage;
    ScreenObject& meImage;
    ScreenObject& meFlag;
    ScreenObject& opponentFlag;
    ScreenObject& holder;
    ScreenObject& meNameText;
    ScreenObject& opponentNameText;
    const FlagAtlas& flagAtlas;
    ScreenObject& cancelButton;
    ScreenObject& searchingIndicator;
    ScreenObject& noOpponentText;
    const SpriteRef& guestPlayerSpriteAvatar;
    const SpriteRef& noPhotoSprite;
  };
  explicit FindOpponent(const References& references);

  ScreenObject* panel = nullptr;    // backdrop image; its child 1 is the content box
  ScreenObject* opImage = nullptr;  // template of one candidate picture
  ScreenObject* meImage = nullptr;
  ScreenObject* meFlag = nullptr;
  ScreenObject* opponentFlag = nullptr;
  ScreenObject* holder = nullptr;  // the column of candidate pictures
  ScreenObject* meNameText = nullptr;
  ScreenObject* opponentNameText = nullptr;
  FlagAtlas flagAtlas;
  ScreenObject* cancelButton = nullptr;
  // Shown while the search is asking; once it has given up, the line saying that no opponent
  // was found takes its place.
  ScreenObject* searchingIndicator = nullptr;
  ScreenObject* noOpponentText = nullptr;
  SpriteRef guestPlayerSpriteAvatar;
  SpriteRef noPhotoSprite;  // a signed-in player whose picture never arrived

  // The search's state.
  std::vector<Result> opponentInfos;  // the persons of the last response
  // The candidates of the search under way.
  std::shared_ptr<std::vector<OpponentUser>> opponentUsers;
  // The one drawn from them, once drawn; the versus screen gets it.
  std::optional<DrawnOpponent> drawn;
  std::vector<ScreenObject*> opponentImages;  // the placed pictures, in candidate order
  bool loadFinished = false;                  // every candidate has its picture; the column scrolls
  bool selectNow = false;                     // an opponent is chosen; the column glides to it
  float ySpeed = 10;                          // world units per second
  float h = 0;                                // how far below the column's origin a picture re-enters
  Vec2 selectedOpPos;
  int32_t count = 0;      // pictures placed; the next candidate to place
  float elapsedTime = 0;  // seconds since the choice

  // Opens the panel and starts a search (the menu has checked the coins).
  void Init();
  // Cancels the search and closes the panel; costs nothing. Once the opponent is chosen the
  // search can no longer be cancelled and this does nothing.
  void stopSearching();

  // The feed: one request, the age filter, the pictures a few at a time, placed in order.
  Routine loadOpponent();
  void filterInfos();
  Routine loadUserImages();

  void created() override;
  void update() override;

 private:
  void startSearching();
  void DisplayPhoto();
  void showFlags();
  void selectOpponent();
  void showVS();
  void endFeed();
  void askAgainLater();
  void searchAgain();
  void giveUp();
  void showSearching(bool searching);
  void setFlag(ScreenObject* flag, const std::string& code);
  void restOpening();
  void placePicture(const TextureRef& texture);

  WebRequestRef request_;  // the feed's request in flight, if any
  PortraitDownloads portraits_;
  SearchRetries retries_;
  // Where the opening animation ends: the panel's own alpha and the content box's place.
  float panelAlpha_ = 1;
  Vec3 contentPlace_;
};

}  // namespace rps
