/*
 * Decides which addresses may leave the game and routes them to the host in charge. openUrl
 * filters through openableUrl before it asks host(), which is the one given to setHost or else a
 * DesktopOs without an opener.
 */
#include "engine/standins/DesktopOs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/Log.h"

namespace rps {

// ---- the game's side -----------------------------------------------------------------------

namespace os {
namespace {

Host*& installed() {
  static Host* host = nullptr;
  return host;
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

bool openableUrl(const std::string& url) {
  static constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "fb", "instagram"};
  const std::size_t colon = url.find("://");
  if (colon == std::string::npos || colon + 3 == url.size()) return false;
  // Spaces and control characters never belong in an address handed to another program.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
  // Compared in lower case, so a scheme written "FB" passes as "fb".
  const std::string scheme = lowerAscii(std::string_view(url).substr(0, colon));
  return std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

bool openUrl(const std::string& url) {
  if (!openableUrl(url)) {
    log::error("The address is not opened, only web and app page addresses are: " + url);
    return false;
  }
  std::string error;
  if (host().open(url, error)) return true;
  log::error("The address could not be opened: " + url + " (" + error + ")");
  return false;
}

bool appLaunchIntentExists(const std::string& bundle, std::string& failure) {
  // Cleared first, so text left from an earlier question is not taken for a failure of this one.
  failure.clear();
  return host().launchIntentExists(bundle, failure);
}

Host& host() {
  if (installed()) return *installed();
  static DesktopOs fallback;
  return fallback;
}

void setHost(Host* host) { installed() = host; }

}  // namespace os

// ---- the stand-in --------------------------------------------------------------------------

bool DesktopOs::open(const std::string& url, std::string& error) {
  log::trace("os open " + url);
  // Without an opener the traced address counts as opened, and error stays untouched.
  return !opener_ || opener_(url, error);
}

bool DesktopOs::launchIntentExists(const std::string& bundle, std::string& failure) {
  (void)failure;
  log::trace("os launch intent for " + bundle + ": none");
  return false;
}

}  // namespace rps
