#pragma once
// What every web client does with an address before it fetches it and with an answer once it
// has come, whatever carries the transfer (libcurl, the browser's fetch).
#include <functional>
#include <string>
#include <vector>

#include "platform/Texture.h"
#include "platform/Web.h"

namespace rps::webanswer {

// Turns a downloaded picture into a texture of at most largestSide pixels a side (0: no bound of
// the request's own); null when it cannot.
using ImageDecoder = std::function<TextureRef(const std::vector<unsigned char>& bytes, int largestSide)>;

// Whether the address is one the game fetches: http or https, in any letter case.
bool fetchedScheme(const std::string& url);

// Hands a whole answer to its request: an HTTP error status fails it, a text succeeds with the
// body, a picture succeeds once it decodes.
void deliver(WebRequest& request, long status, std::string body, const ImageDecoder& decoder);

}  // namespace rps::webanswer
