#pragma once
// The social sign-in SDK as the game sees it: initialise, activate the app, log in with read
// permissions, log out and ask the Graph API about the signed-in player. The Android build puts
// the Facebook SDK behind this interface; desktop and headless runs use the stand-in of
// src/engine/standins. Every callback is delivered on the main thread, from a later frame than
// the call that asked for it, exactly once.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Texture.h"

namespace rps::social {

// One value of a Graph answer's top-level dictionary. Only text values carry their text; a
// number, a truth value, a list or an object keeps its JSON form in `text` for logging.
struct GraphValue {
  enum class Kind { Null, Bool, Number, Text, List, Object };
  Kind kind = Kind::Null;
  std::string text;

  bool isText() const { return kind == Kind::Text; }
};

struct GraphResult {
  TextureRef texture;                                  // set when the answer is a picture
  std::string rawResult;                               // the answer's text as it came (JSON for data answers)
  std::map<std::string, GraphValue> resultDictionary;  // the answer's top-level members
  std::string error;                                   // empty when the request succeeded
};

struct LoginResult {
  bool cancelled = false;
  std::string error;  // empty unless the login failed
  std::vector<std::string> grantedPermissions;
};

enum class HttpMethod { GET, POST };

using InitCompleteCallback = std::function<void()>;
// gameShown is false while the SDK's own screens cover the game, true once they give it back.
using HideAppCallback = std::function<void(bool gameShown)>;
using LoginCallback = std::function<void(const LoginResult&)>;
using GraphCallback = std::function<void(const GraphResult&)>;

class Sdk {
 public:
  virtual ~Sdk() = default;

  // True once initialisation has succeeded in this run of the app.
  virtual bool isInitialized() const = 0;
  // Calls onInitComplete once when done (isInitialized then tells whether it worked) and
  // onHideApp whenever the SDK's screens cover or uncover the game, from then on.
  virtual void init(InitCompleteCallback onInitComplete, HideAppCallback onHideApp) = 0;
  // Records an app activation.
  virtual void activateApp() = 0;
  // True while a login is valid, including one remembered from an earlier session.
  virtual bool isLoggedIn() const = 0;
  // Asks the player to log in and grant `permissions`; the callback gets the outcome, and
  // isLoggedIn tells success afterwards.
  virtual void logInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) = 0;
  virtual void logOut() = 0;
  // A Graph API request about the signed-in player, e.g. "/me?fields=name,gender".
  virtual void api(const std::string& path, HttpMethod method, GraphCallback callback) = 0;
};

// The SDK the game talks to: the one installed, else a process-wide desktop stand-in.
Sdk& sdk();
// Installs `sdk` (null goes back to the process-wide stand-in); the caller keeps it alive.
void setSdk(Sdk* sdk);

}  // namespace rps::social
