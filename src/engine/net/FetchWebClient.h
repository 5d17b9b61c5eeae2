#pragma once
// Web requests in a browser, through the browser's own transfers (Emscripten's fetch): a
// request is sent as soon as it is started, the browser carries it while the game runs, and
// pump() delivers the finished ones once per frame, as the desktop's client does. Only http and
// https are fetched; bodies are capped (a body whose announced or received length passes the cap
// is dropped). Redirects, TLS and time-outs are the browser's. A page may only read answers of
// its own origin or of servers that allow it (CORS).
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/WebAnswer.h"
#include "platform/Web.h"

namespace rps {

class FetchWebClient : public WebClient {
 public:
  struct Limits {
    std::size_t textBytes = 2u << 20;
    std::size_t imageBytes = 8u << 20;
  };

  explicit FetchWebClient(webanswer::ImageDecoder decoder);
  FetchWebClient(webanswer::ImageDecoder decoder, Limits limits);
  // Requests still running fail.
  ~FetchWebClient() override;
  FetchWebClient(const FetchWebClient&) = delete;
  FetchWebClient& operator=(const FetchWebClient&) = delete;

  void start(const WebRequestRef& request) override;
  void cancel(const WebRequest& request) override;
  void pump() override;

  std::size_t running() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rps
