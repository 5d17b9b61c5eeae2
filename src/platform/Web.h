#pragma once
// Web requests: GET an address as text or as a picture. Only http and https addresses are
// fetched; bodies are capped in size. A request is awaited by a routine (co_await
// waitFor(request)) and can be cancelled; the outcome is a value the caller handles.
#include <memory>
#include <string>
#include <vector>

#include "platform/Texture.h"

namespace rps {

class WebRequest {
 public:
  enum class Kind { Text, Image };
  enum class State { Running, Succeeded, Failed, Cancelled };

  WebRequest(std::string url, Kind kind, int largestSide = 0)
      : url_(std::move(url)), kind_(kind), largestSide_(largestSide) {}
  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  // A picture: the longest side, in pixels, its texture may have (0: the engine's own bound).
  int largestSide() const { return largestSide_; }
  State state() const { return state_; }
  bool finished() const { return state_ != State::Running; }
  bool succeeded() const { return state_ == State::Succeeded; }
  const std::string& text() const { return body_; }
  const TextureRef& texture() const { return texture_; }
  const std::string& error() const { return error_; }
  long status() const { return status_; }
  void cancel();

  // The web client's side.
  void succeed(long status, std::string body, TextureRef texture = nullptr);
  void fail(long status, std::string error);

 private:
  std::string url_;
  Kind kind_;
  int largestSide_ = 0;
  State state_ = State::Running;
  std::string body_;
  TextureRef texture_;
  std::string error_;
  long status_ = 0;
};
using WebRequestRef = std::shared_ptr<WebRequest>;

namespace web {
WebRequestRef getText(const std::string& url);
// A picture larger than largestSide pixels on a side (the size it is drawn at) is scaled down to
// fit, keeping its shape, before it becomes a texture; 0 keeps the engine's own bound.
WebRequestRef getImage(const std::string& url, int largestSide = 0);
}  // namespace web

// What carries requests out; the engine installs one (libcurl, or a test double).
class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual void start(const WebRequestRef& request) = 0;
  virtual void cancel(const WebRequest& request) = 0;
  // Delivers finished transfers; called once per frame.
  virtual void pump() = 0;
};
void setWebClient(WebClient* client);

}  // namespace rps
