#include "engine/net/WebAnswer.h"

#include <algorithm>
#include <cctype>

namespace rps::webanswer {

bool fetchedScheme(const std::string& url) {
  std::size_t end = url.find("://");
  if (end == std::string::npos) return false;
  std::string scheme = url.substr(0, end);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

void deliver(WebRequest& request, long status, std::string body, const ImageDecoder& decoder) {
  if (status >= 400) {
    request.fail(status, "HTTP " + std::to_string(status));
    return;
  }
  if (request.kind() == WebRequest::Kind::Text) {
    request.succeed(status, std::move(body));
    return;
  }
  std::vector<unsigned char> bytes(body.begin(), body.end());
  TextureRef texture = decoder ? decoder(bytes, request.largestSide()) : nullptr;
  if (!texture) {
    request.fail(status, "image cannot be decoded");
    return;
  }
  request.succeed(status, std::move(body), std::move(texture));
}

}  // namespace rps::webanswer
