#include "matchmaking/FeedAddress.h"

#include <algorithm>
#include <cctype>

#include "BuildSettings.h"
#include "platform/Log.h"

namespace rps {
namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The part between "://" and the next "/", "?" or "#", or nothing for another scheme.
std::string_view authority(std::string_view address) {
  std::string scheme = lowered(address.substr(0, address.find("://")));
  if (address.find("://") == std::string_view::npos || (scheme != "http" && scheme != "https")) return {};
  std::string_view rest = address.substr(address.find("://") + 3);
  return rest.substr(0, rest.find_first_of("/?#"));
}

// The host of an authority: without user information and port, brackets kept for IPv6.
std::string_view hostOf(std::string_view auth) {
  if (auto at = auth.rfind('@'); at != std::string_view::npos) auth = auth.substr(at + 1);
  if (!auth.empty() && auth.front() == '[') return auth.substr(0, auth.find(']') + 1);
  return auth.substr(0, auth.find(':'));
}

std::string withoutTrailingSlashes(std::string_view address) {
  while (!address.empty() && address.back() == '/') address.remove_suffix(1);
  return std::string(address);
}

std::string& current() {
  static std::string base = withoutTrailingSlashes(build::kFeedHost);
  return base;
}

}  // namespace

const std::string& FeedAddress::base() { return current(); }

bool FeedAddress::acceptable(std::string_view address) {
  // The request's path and query are appended, so a base carries neither a query nor a fragment.
  if (address.find_first_of(" \t\r\n?#") != std::string_view::npos) return false;
  std::string_view host = hostOf(authority(address));
  return !host.empty() && host != "[]";
}

bool FeedAddress::set(std::string_view address) {
  if (!acceptable(address)) {
    log::error("The random-user feed needs an http or https address, not \"" + std::string(address) + "\"");
    return false;
  }
  current() = withoutTrailingSlashes(address);
  return true;
}

void FeedAddress::reset() { current() = withoutTrailingSlashes(build::kFeedHost); }

std::string FeedAddress::opponentsUrl() { return current() + std::string(kOpponentsQuery); }

bool FeedAddress::buildSettingIsLoopback() {
  std::string host = lowered(hostOf(authority(build::kFeedHost)));
  return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

}  // namespace rps
