#pragma once
// Web requests over libcurl (engine/net/CurlLibrary, opened at the first request), all on one
// multi handle: a request is sent as soon as it is started, and pump() moves the transfers on
// once per frame without waiting (or a thread of their own moves them on: moveOnAside) and
// delivers the finished ones. Only http and https are fetched, also after a redirect
// (at most 5); TLS is verified against the system's certificates, or against a CA file the game ships where the system
// has none (a phone: see systemHasCaRoots). Bodies are capped while they arrive. A server that does not answer is given
// up on by the transport's guards (connect time-out, lowest speed), not by the game.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Texture.h"
#include "platform/Web.h"

namespace rps {

class CurlWebClient : public WebClient {
 public:
  // Turns a downloaded picture into a texture of at most largestSide pixels a side (0: no
  // bound of the request's own); null when it cannot.
  using ImageDecoder = std::function<TextureRef(const std::vector<unsigned char>& bytes, int largestSide)>;
  // The same in two halves: this call decodes, on the mover; the call it returns makes the
  // texture (null when it cannot) on the game's thread.
  using AsideDecoder =
      std::function<std::function<TextureRef()>(const std::vector<unsigned char>& bytes, int largestSide)>;

  struct Limits {
    std::size_t textBytes = 2u << 20;
    std::size_t imageBytes = 8u << 20;
    long connectSeconds = 10;
    // Slower than lowestBytesPerSecond for slowSeconds in a row gives up.
    long lowestBytesPerSecond = 1;
    long slowSeconds = 20;
  };

  explicit CurlWebClient(ImageDecoder decoder);
  CurlWebClient(ImageDecoder decoder, Limits limits);
  // Requests still running fail.
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  // Verifies TLS servers against these PEM roots instead of the system's; empty goes back to
  // the system's. Transfers started from now on use them.
  void useCaRoots(std::string pem);

  void start(const WebRequestRef& request) override;
  void cancel(const WebRequest& request) override;
  void pump() override;

  // Requests started and not yet told or cancelled.
  std::size_t running() const;
  // Transfers that have ended and wait for the next pump.
  std::size_t waiting() const;
  // From the next request on, the transfers move on on a thread of their own (the mover) while
  // the game's thread runs its frames; the mover decodes the pictures that came with
  // `decodeAside` (without it pump() decodes them with the decoder), and pump() makes their
  // textures and tells their requests, as ever; a cancelled request is never told. A window
  // calls it; the headless runner does not, as its frames follow a virtual clock. Without
  // libcurl 7.68's curl_multi_wakeup the transfers stay on the game's thread. Once the mover
  // runs, it is too late to call it again. `moverEnds` runs on the mover as it ends, for the
  // decoder's libraries to free what they keep for that thread.
  void moveOnAside(AsideDecoder decodeAside = nullptr, std::function<void()> moverEnds = nullptr);
  // Waits up to `milliseconds` of real time for network activity on the running transfers (with
  // the mover: for one of them to end); returns at once when none is running, or when one has
  // ended and waits for the next pump. The headless runner calls it between frames, so that its
  // virtual clock does not race ahead of a transfer.
  void waitForActivity(int milliseconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Whether the roots libcurl was built with (its CA file or folder) exist; a phone has none and
// the game ships its own.
bool systemHasCaRoots();

}  // namespace rps
