#pragma once
// Where the random-user feed is asked: the one place that holds the service's base address.
// It starts as the build's setting; the command line (--feed) or the embedded local service
// may replace it at start-up. Only http and https bases are accepted.
#include <string>
#include <string_view>

namespace rps {

class FeedAddress {
 public:
  // The path and query of the one request for a batch of opponents.
  static constexpr std::string_view kOpponentsQuery =
      "/api/?results=110&nat=au,br,ca,ch,de,dk,es,fi,fr,gb,ie,no,nl,nz,tr,us&inc=name,nat,picture,dob,gender";

  // The base address, without a trailing "/".
  static const std::string& base();
  // Replaces the base. Anything that is not an http or https address with a host is refused
  // with an error line, and the base stays as it was.
  static bool set(std::string_view base);
  // Back to the build's setting.
  static void reset();
  // The full address of the request for a batch of opponents.
  static std::string opponentsUrl();

  // True for an http or https address with a host name.
  static bool acceptable(std::string_view base);
  // True when the build's setting names this machine's loopback address, where the game
  // serves the feed itself when no other address is given.
  static bool buildSettingIsLoopback();
};

}  // namespace rps
