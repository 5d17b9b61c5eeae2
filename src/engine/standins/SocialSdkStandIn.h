#pragma once
// The desktop and headless stand-in for the social sign-in SDK. It behaves like the real one
// as far as the game can tell: initialisation completes on the next frame, a login opens the
// SDK's own screen (here an in-game dialog on the topmost layer that hides the game while it is
// open), a login is remembered between runs when the stand-in is given a store in the data
// folder (for the run only without one), and the Graph API answers about one settable
// profile. Every call writes a trace line ("social ...").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/standins/SocialLoginDialog.h"
#include "engine/standins/SocialLoginStore.h"
#include "engine/standins/StandInEvents.h"
#include "platform/Scene.h"
#include "platform/Social.h"

namespace rps {

// The player the stand-in signs in as; tests vary it.
struct StandInProfile {
  std::string id = "10224117384401961";
  std::optional<std::string> name = "Deniz Yılmaz";
  std::optional<std::string> gender = "female";
  bool hasPicture = true;
};

class SocialSdkStandIn : public social::Sdk {
 public:
  explicit SocialSdkStandIn(SocialLoginStore store = {});
  ~SocialSdkStandIn() override;
  SocialSdkStandIn(const SocialSdkStandIn&) = delete;
  SocialSdkStandIn& operator=(const SocialSdkStandIn&) = delete;

  bool isInitialized() const override;
  void init(social::InitCompleteCallback onInitComplete, social::HideAppCallback onHideApp) override;
  void activateApp() override;
  bool isLoggedIn() const override;
  void logInWithReadPermissions(const std::vector<std::string>& permissions, social::LoginCallback callback) override;
  void logOut() override;
  void api(const std::string& path, social::HttpMethod method, social::GraphCallback callback) override;

  // The only permissions the stand-in grants: the three the game asks for.
  static const std::vector<std::string>& grantablePermissions();
  // The Graph paths the stand-in answers.
  static constexpr const char* kPicturePath = "/me/picture";
  static constexpr const char* kProfilePath = "/me";

  StandInProfile profile;
  // When set, initialisation completes without the SDK coming up.
  bool failInitialisation = false;
  // As if a login of an earlier session were still valid.
  void rememberLogin();

  bool loginDialogOpen() const { return dialog_.isOpen(); }
  // Answer the open login dialog as the player would; false with `error` when none is open.
  bool acceptLogin(std::string& error);
  bool cancelLogin(std::string& error);

  int activations() const { return activations_; }
  const std::vector<std::string>& grantedPermissions() const { return granted_; }

  // Runs the answers that have come due: those posted before the current frame. The stand-in's
  // own kept object calls it once per frame, and answers the back key while the dialog is open.
  void deliverDue();
  void onBackKey();

 private:
  void post(std::function<void()> call);
  void ensurePump();
  void finishLogin(bool accepted);
  void hideGame(bool gameShown);
  social::GraphResult answer(const std::string& path) const;
  social::GraphResult pictureAnswer() const;
  social::GraphResult profileAnswer(const std::string& query) const;
  TextureRef picture() const;

  bool initialized_ = false;
  bool loggedIn_ = false;
  int activations_ = 0;
  std::vector<std::string> granted_;
  std::vector<std::string> requested_;
  social::HideAppCallback onHideApp_;
  social::LoginCallback pendingLogin_;
  StandInEvents events_;
  SocialLoginDialog dialog_;
  SocialLoginStore store_;
  std::shared_ptr<SocialSdkStandIn*> alive_;
  ObjectRef pumpObject_;
  mutable TextureRef picture_;
};

}  // namespace rps
