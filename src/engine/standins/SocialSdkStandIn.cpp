#include "engine/standins/SocialSdkStandIn.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/standins/StandInPump.h"
#include "platform/Assets.h"
#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace rps {
namespace {

using Json = nlohmann::ordered_json;

social::Sdk*& installed() {
  static social::Sdk* current = nullptr;
  return current;
}

std::string yesNo(bool b) { return b ? "yes" : "no"; }

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

// Text is stored bare, without JSON quotes; the other kinds keep their JSON form, so a null
// becomes the text "null".
social::GraphValue valueOf(const Json& j) {
  using Kind = social::GraphValue::Kind;
  if (j.is_string()) return {Kind::Text, j.get<std::string>()};
  if (j.is_boolean()) return {Kind::Bool, j.dump()};
  if (j.is_number()) return {Kind::Number, j.dump()};
  if (j.is_array()) return {Kind::List, j.dump()};
  if (j.is_object()) return {Kind::Object, j.dump()};
  return {Kind::Null, j.dump()};
}

social::GraphResult dataAnswer(const Json& body) {
  social::GraphResult result;
  result.rawResult = body.dump(-1, ' ', false, Json::error_handler_t::replace);
  for (const auto& [key, value] : body.items()) result.resultDictionary[key] = valueOf(value);
  return result;
}

// The failure is given twice: as a JSON error object in the raw result and dictionary, and as
// plain text in error, the field summary tests first.
social::GraphResult errorAnswer(const std::string& message, const std::string& type, int code) {
  social::GraphResult result = dataAnswer(Json{{"error", {{"message", message}, {"type", type}, {"code", code}}}});
  result.error = message;
  return result;
}

std::string summary(const social::GraphResult& result) {
  if (!result.error.empty()) return "error " + result.error;
  if (result.texture)
    return "picture " + std::to_string(result.texture->width()) + "x" + std::to_string(result.texture->height());
  return result.rawResult;
}

// The stand-in player's picture: a head and shoulders in the game's palette, 128 x 128.
class AvatarPainter {
 public:
  static constexpr int kSide = 128;

  std::vector<unsigned> paint() {
    for (int y = 0; y < kSide; ++y) {
      float t = static_cast<float>(y) / (kSide - 1);
      Color top = Color::rgb(0xFFA3B8), bottom = Color::rgb(0xEF476F);
      Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1};
      for (int x = 0; x < kSide; ++x) pixel(x, y) = c;
    }
    // Painted back to front: each shape covers the ones before it, so the order of the calls is
    // the order of the layers.
    const Color ink = Color::rgb(0x17324D), hair = Color::rgb(0x5A3A2E), skin = Color::rgb(0xF7C59F),
                shade = Color::rgb(0xE39E6E), shirt = Color::rgb(0xFFD166);
    auto hairBack = [](float x, float y) { return std::min(circle(x, y, 64, 60, 38), box(x, y, 64, 88, 36, 22, 10)); };
    shape(hairBack, hair, ink, 3);
    shape([](float x, float y) { return ellipse(x, y, 64, 142, 54, 42); }, shirt, ink, 3);
    shape([](float x, float y) { return box(x, y, 64, 92, 9, 14, 3); }, shade, ink, 0);
    shape([](float x, float y) { return ellipse(x, y, 64, 62, 25, 29); }, skin, ink, 3);
    // The larger of two distances keeps what two shapes share, here the part of the circle above y
    // = 44. The circle starts at 58 - 30 = 28, so the fringe covers rows 28 to 44.
    auto fringe = [](float x, float y) { return std::max(circle(x, y, 64, 58, 30), y - 44.0f); };
    shape(fringe, hair, ink, 0);
    shape([](float x, float y) { return circle(x, y, 55, 64, 2.6f); }, ink, ink, 0);
    shape([](float x, float y) { return circle(x, y, 73, 64, 2.6f); }, ink, ink, 0);
    // The absolute distance turns the circle into a ring 2.4 pixels thick, and 74 - y keeps the
    // part below y = 74, which leaves the lower arc of a circle centred at 70.
    auto smile = [](float x, float y) { return std::max(std::fabs(circle(x, y, 64, 70, 8)) - 1.2f, 74.0f - y); };
    shape(smile, ink, ink, 0);

    std::vector<unsigned> bottomUp(static_cast<std::size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const Color& c = pixels_[static_cast<std::size_t>(y) * kSide + x];
        auto channel = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        // Row 0 goes to row 127, as the finished rows run upwards; red fills the highest byte and
        // the opaque alpha the lowest.
        bottomUp[static_cast<std::size_t>(kSide - 1 - y) * kSide + x] =
            channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | 0xFFu;
      }
    return bottomUp;
  }

 private:
  // Signed distances in pixels, negative inside; y grows downwards.
  static float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
  // Zero on the edge but approximate away from it: with radii 25 and 29, a point one pixel beyond
  // the end of the longer axis gives 25 / 29, about 0.86.
  static float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry);
  }
  // hw and hh are half the width and height, corners included. Outside, the hypot term measures
  // the distance to the core rectangle; inside, the min term gives the negative depth; taking off
  // radius rounds the corners.
  static float box(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  }
  // Softens the edge over one pixel: a distance of -0.5 or less covers fully, 0 covers half, and
  // 0.5 or more covers nothing.
  static float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

  Color& pixel(int x, int y) { return pixels_[static_cast<std::size_t>(y) * kSide + x]; }
  void blend(int x, int y, Color c, float amount) {
    if (amount <= 0) return;
    Color& p = pixel(x, y);
    p = {p.r + (c.r - p.r) * amount, p.g + (c.g - p.g) * amount, p.b + (c.b - p.b) * amount, 1};
  }
  // The shape in `fill` inside an outline `outline` pixels wide.
  template <class Distance>
  void shape(Distance distance, Color fill, Color ink, float outline) {
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // Measured at the pixel's centre. Ink first covers the whole shape, then the fill covers
        // it shrunk by the outline: with an outline of 3, d = -1 stays ink and d = -4 becomes
        // fill.
        float d = distance(x + 0.5f, y + 0.5f);
        if (outline > 0) blend(x, y, ink, coverage(d));
        blend(x, y, fill, coverage(d + outline));
      }
  }

  std::vector<Color> pixels_ = std::vector<Color>(static_cast<std::size_t>(kSide) * kSide);
};

}  // namespace

namespace social {
Sdk& sdk() {
  if (installed()) return *installed();
  static SocialSdkStandIn fallback;
  return fallback;
}
void setSdk(Sdk* sdk) { installed() = sdk; }
}  // namespace social

// ---- the stand-in ------------------------------------------------------------------------------

SocialSdkStandIn::SocialSdkStandIn(SocialLoginStore store)
    : store_(std::move(store)), alive_(std::make_shared<SocialSdkStandIn*>(this)) {}

// The dialog and the pump are kept objects and would outlive this one; closing the dialog also
// removes the buttons whose handlers hold this.
SocialSdkStandIn::~SocialSdkStandIn() {
  dialog_.close();
  if (auto pump = pumpObject_.lock()) pump->destroy();
}

const std::vector<std::string>& SocialSdkStandIn::grantablePermissions() {
  static const std::vector<std::string> permissions = {"public_profile", "user_gender", "email"};
  return permissions;
}

bool SocialSdkStandIn::isInitialized() const {
  log::trace("social is initialised: " + yesNo(initialized_));
  return initialized_;
}

void SocialSdkStandIn::init(social::InitCompleteCallback onInitComplete, social::HideAppCallback onHideApp) {
  log::trace("social init");
  onHideApp_ = std::move(onHideApp);
  // Like the real SDK's token cache, a login of an earlier run is valid again once it starts.
  if (std::optional<RememberedLogin> remembered = store_.load()) {
    loggedIn_ = true;
    granted_ = remembered->permissions;
    log::trace("social login remembered from an earlier run");
  }
  post([this, done = std::move(onInitComplete)] {
    // Read at delivery, so a change of failInitialisation after the call to init still counts.
    // done runs after a failure too and has to ask isInitialized.
    initialized_ = !failInitialisation;
    log::trace(initialized_ ? "social init complete" : "social init failed");
    if (done) done();
  });
}

void SocialSdkStandIn::activateApp() {
  ++activations_;
  log::trace("social activate app");
}

bool SocialSdkStandIn::isLoggedIn() const {
  log::trace("social is logged in: " + yesNo(loggedIn_));
  return loggedIn_;
}

void SocialSdkStandIn::rememberLogin() {
  loggedIn_ = true;
  granted_ = grantablePermissions();
}

void SocialSdkStandIn::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                                social::LoginCallback callback) {
  log::trace("social login " + joined(permissions));
  auto refuse = [this, &callback](const std::string& why) {
    log::trace("social login refused: " + why);
    post([callback = std::move(callback), why] {
      if (callback) callback({false, why, {}});
    });
  };
  if (!initialized_) return refuse("the SDK is not initialised");
  if (dialog_.isOpen()) return refuse("a login is already open");
  for (const auto& permission : permissions)
    if (std::find(grantablePermissions().begin(), grantablePermissions().end(), permission) ==
        grantablePermissions().end())
      return refuse("the permission " + permission + " cannot be granted");

  pendingLogin_ = std::move(callback);
  requested_ = permissions;
  ensurePump();
  dialog_.open(
      {profile.name.value_or(""), profile.hasPicture ? picture() : nullptr, Display::turkishTexts()},
      [this] { finishLogin(true); }, [this] { finishLogin(false); });
  log::trace("social login dialog open");
  hideGame(false);
}

bool SocialSdkStandIn::acceptLogin(std::string& error) {
  if (!dialog_.isOpen()) {
    error = "no login dialog is open";
    return false;
  }
  finishLogin(true);
  return true;
}

bool SocialSdkStandIn::cancelLogin(std::string& error) {
  if (!dialog_.isOpen()) {
    error = "no login dialog is open";
    return false;
  }
  finishLogin(false);
  return true;
}

void SocialSdkStandIn::onBackKey() {
  if (dialog_.isOpen()) finishLogin(false);
}

void SocialSdkStandIn::finishLogin(bool accepted) {
  if (!dialog_.isOpen()) return;
  // Closed first, so a second answer finds no open dialog and stops at the test above.
  dialog_.close();
  log::trace(accepted ? "social login accepted" : "social login cancelled");
  social::LoginResult result;
  result.cancelled = !accepted;
  // A cancelled login leaves an earlier login and its permissions as they were.
  if (accepted) {
    loggedIn_ = true;
    granted_ = requested_;
    result.grantedPermissions = granted_;
    store_.save({profile.id, granted_});
  }
  hideGame(true);
  post([callback = std::move(pendingLogin_), result] {
    if (callback) callback(result);
  });
  // A moved-from function has no defined content, so it is emptied explicitly.
  pendingLogin_ = nullptr;
}

// The argument says whether the game is visible: false when the dialog covers it, true when it
// returns.
void SocialSdkStandIn::hideGame(bool gameShown) {
  log::trace(std::string("social hide app: game shown ") + (gameShown ? "true" : "false"));
  if (onHideApp_) onHideApp_(gameShown);
}

void SocialSdkStandIn::logOut() {
  log::trace("social logout");
  loggedIn_ = false;
  granted_.clear();
  store_.forget();
}

void SocialSdkStandIn::api(const std::string& path, social::HttpMethod method, social::GraphCallback callback) {
  const bool get = method == social::HttpMethod::GET;
  log::trace(std::string("social graph ") + (get ? "GET " : "POST ") + path);
  // Worked out now and delivered later, so a logout in between does not change the answer.
  social::GraphResult result;
  if (!initialized_)
    result = errorAnswer("The SDK is not initialised", "SdkException", 1);
  else if (!get)
    result = errorAnswer("The stand-in answers GET requests only", "GraphMethodException", 100);
  else
    result = answer(path);
  log::trace("social graph answer " + path + ": " + summary(result));
  post([callback = std::move(callback), result = std::move(result)] {
    if (callback) callback(result);
  });
}

social::GraphResult SocialSdkStandIn::answer(const std::string& path) const {
  if (!loggedIn_)
    return errorAnswer("An active access token must be used to query information about the current user.",
                       "OAuthException", 2500);
  auto question = path.find('?');
  // Without a question mark find gives npos, and substr then takes the whole path.
  std::string base = path.substr(0, question);
  std::string query = question == std::string::npos ? "" : path.substr(question + 1);
  if (base == kPicturePath) return pictureAnswer();
  if (base == kProfilePath) return profileAnswer(query);
  return errorAnswer("Unknown path components: " + base, "OAuthException", 2500);
}

social::GraphResult SocialSdkStandIn::pictureAnswer() const {
  TextureRef texture = profile.hasPicture ? picture() : nullptr;
  if (!texture) return errorAnswer("The profile has no picture", "GraphMethodException", 100);
  social::GraphResult result;
  result.texture = std::move(texture);
  return result;
}

social::GraphResult SocialSdkStandIn::profileAnswer(const std::string& query) const {
  std::vector<std::string> fields;
  // Taking the smaller of find's result and the size turns "not found" into the end of the text.
  // "fields=name,,id&x=1" gives the list "name,,id", where the empty entry at 5 is skipped,
  // leaving name and id; the pair "x=1" is ignored.
  for (std::size_t at = 0; at < query.size();) {
    std::size_t end = std::min(query.find('&', at), query.size());
    std::string pair = query.substr(at, end - at);
    if (pair.rfind("fields=", 0) == 0) {
      std::string list = pair.substr(7);
      for (std::size_t f = 0; f <= list.size();) {
        std::size_t comma = std::min(list.find(',', f), list.size());
        if (comma > f) fields.push_back(list.substr(f, comma - f));
        f = comma + 1;
      }
    }
    at = end + 1;
  }
  if (fields.empty()) fields = {"name", "id"};

  Json body = Json::object();
  // A value the profile lacks is left out, while an unknown field fails the whole query.
  for (const auto& field : fields) {
    if (field == "name") {
      if (profile.name) body["name"] = *profile.name;
    } else if (field == "gender") {
      if (profile.gender) body["gender"] = *profile.gender;
    } else if (field != "id") {
      return errorAnswer("(#100) Tried accessing nonexisting field (" + field + ")", "OAuthException", 100);
    }
  }
  // Added whether asked for or not, and after the loop, so it comes last in the ordered JSON.
  body["id"] = profile.id;
  return dataAnswer(body);
}

TextureRef SocialSdkStandIn::picture() const {
  // Painted on first use and then shared by the dialog and the graph answers.
  if (!picture_) {
    std::vector<unsigned> pixels = AvatarPainter().paint();
    picture_ = assets::texture(AvatarPainter::kSide, AvatarPainter::kSide, pixels.data(), true);
  }
  return picture_;
}

// ---- delivery ----------------------------------------------------------------------------------

void SocialSdkStandIn::post(std::function<void()> call) {
  ensurePump();
  events_.post(std::move(call));
}

void SocialSdkStandIn::ensurePump() {
  keepPump<SocialSdkStandIn, &SocialSdkStandIn::loginDialogOpen>(pumpObject_, "SocialSdkStandIn", alive_);
}

void SocialSdkStandIn::deliverDue() { events_.deliverDue(); }

}  // namespace rps
