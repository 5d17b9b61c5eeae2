/*
 * Makes web requests, hands them to the one installed client and keeps their outcome. The client
 * settles a request through succeed() or fail(), and the first outcome stands: both return at once
 * on a finished request, as cancel() does. With no client installed the caller still gets a
 * request, already failed.
 */
#include "platform/Web.h"

#include "platform/Log.h"

namespace rps {
namespace {
WebClient*& client() {
  static WebClient* current = nullptr;
  return current;
}

WebRequestRef start(const std::string& url, WebRequest::Kind kind, int largestSide = 0) {
  auto request = std::make_shared<WebRequest>(url, kind, largestSide);
  log::trace("web GET " + url);
  if (!client()) {
    request->fail(0, "no web client");
    return request;
  }
  client()->start(request);
  return request;
}
}  // namespace

void setWebClient(WebClient* c) { client() = c; }

void WebRequest::cancel() {
  if (finished()) return;
  state_ = State::Cancelled;
  // The state is set before the client is told, so an outcome it reported from within cancel()
  // would be ignored.
  log::trace("web cancelled " + url_);
  if (client()) client()->cancel(*this);
}

void WebRequest::succeed(long status, std::string body, TextureRef texture) {
  if (finished()) return;
  status_ = status;
  body_ = std::move(body);
  texture_ = std::move(texture);
  state_ = State::Succeeded;
  log::trace("web done " + url_ + " " + std::to_string(status) + " " + std::to_string(body_.size()) + " bytes");
}

void WebRequest::fail(long status, std::string error) {
  if (finished()) return;
  status_ = status;
  error_ = std::move(error);
  state_ = State::Failed;
  log::trace("web failed " + url_ + ": " + error_);
}

namespace web {
WebRequestRef getText(const std::string& url) { return start(url, WebRequest::Kind::Text); }
WebRequestRef getImage(const std::string& url, int largestSide) {
  return start(url, WebRequest::Kind::Image, largestSide);
}
}  // namespace web

}  // namespace rps
