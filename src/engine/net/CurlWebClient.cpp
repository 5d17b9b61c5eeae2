#include "engine/net/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/Log.h"

namespace rps {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kFetchedSchemes = "http,https";

struct Transfer {
  WebRequestRef request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t cap = 0;
  bool overCap = false;
  char error[CURL_ERROR_SIZE] = {};
};

// Counts every byte as it arrives: a chunked body has no length to check in advance.
size_t keepBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->cap) {
    transfer->overCap = true;
    return 0;
  }
  transfer->body.append(data, bytes);
  return bytes;
}

bool fetchedScheme(const std::string& url) {
  std::size_t end = url.find("://");
  if (end == std::string::npos) return false;
  std::string scheme = url.substr(0, end);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

}  // namespace

struct CurlWebClient::Impl {
  ImageDecoder decoder;
  Limits limits;
  bool globalReady = false;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;

  CURL* makeEasy(Transfer& t) const;
  void finish(Transfer& t, CURLcode result);
  void drop(Transfer& t);
  void deliver(Transfer& t, CURLcode result);
};

CURL* CurlWebClient::Impl::makeEasy(Transfer& t) const {
  CURL* easy = curl_easy_init();
  if (!easy) return nullptr;
  curl_easy_setopt(easy, CURLOPT_URL, t.request->url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kFetchedSchemes);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kFetchedSchemes);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowestBytesPerSecond);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.slowSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "RockPaperScissors");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
  return easy;
}

void CurlWebClient::Impl::drop(Transfer& t) {
  curl_multi_remove_handle(multi, t.easy);
  curl_easy_cleanup(t.easy);
  std::erase_if(transfers, [&](const std::unique_ptr<Transfer>& p) { return p.get() == &t; });
}

void CurlWebClient::Impl::deliver(Transfer& t, CURLcode result) {
  WebRequest& request = *t.request;
  if (t.overCap) {
    request.fail(0, "the answer is larger than " + std::to_string(t.cap) + " bytes");
    return;
  }
  if (result != CURLE_OK) {
    request.fail(0, t.error[0] ? t.error : curl_easy_strerror(result));
    return;
  }
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) {
    request.fail(status, "HTTP " + std::to_string(status));
    return;
  }
  if (request.kind() == WebRequest::Kind::Text) {
    request.succeed(status, std::move(t.body));
    return;
  }
  std::vector<unsigned char> bytes(t.body.begin(), t.body.end());
  TextureRef texture = decoder ? decoder(bytes, request.largestSide()) : nullptr;
  if (!texture) {
    request.fail(status, "image cannot be decoded");
    return;
  }
  request.succeed(status, std::move(t.body), std::move(texture));
}

void CurlWebClient::Impl::finish(Transfer& t, CURLcode result) {
  WebRequestRef request = t.request;  // keeps it alive past drop()
  deliver(t, result);
  drop(t);
}

CurlWebClient::CurlWebClient(ImageDecoder decoder) : CurlWebClient(std::move(decoder), Limits{}) {}

CurlWebClient::CurlWebClient(ImageDecoder decoder, Limits limits) : impl_(std::make_unique<Impl>()) {
  impl_->decoder = std::move(decoder);
  impl_->limits = limits;
  impl_->globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (impl_->globalReady) impl_->multi = curl_multi_init();
  if (!impl_->multi) log::error("Web requests cannot be made: libcurl does not start");
}

CurlWebClient::~CurlWebClient() {
  while (!impl_->transfers.empty()) {
    Transfer& t = *impl_->transfers.front();
    WebRequestRef request = t.request;
    impl_->drop(t);
    request->fail(0, "the web client has closed");
  }
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
  if (impl_->globalReady) curl_global_cleanup();
}

std::size_t CurlWebClient::running() const { return impl_->transfers.size(); }

void CurlWebClient::start(const WebRequestRef& request) {
  if (!request || request->finished()) return;
  if (!fetchedScheme(request->url())) {
    request->fail(0, "only http and https addresses are fetched");
    return;
  }
  if (!impl_->multi) {
    request->fail(0, "web requests cannot be made");
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->cap = request->kind() == WebRequest::Kind::Image ? impl_->limits.imageBytes : impl_->limits.textBytes;
  transfer->easy = impl_->makeEasy(*transfer);
  if (!transfer->easy || curl_multi_add_handle(impl_->multi, transfer->easy) != CURLM_OK) {
    if (transfer->easy) curl_easy_cleanup(transfer->easy);
    request->fail(0, "the request cannot be started");
    return;
  }
  impl_->transfers.push_back(std::move(transfer));
}

void CurlWebClient::cancel(const WebRequest& request) {
  for (auto& t : impl_->transfers) {
    if (t->request.get() == &request) {
      impl_->drop(*t);
      return;
    }
  }
}

void CurlWebClient::waitForActivity(int milliseconds) {
  if (!impl_->multi || impl_->transfers.empty() || milliseconds <= 0) return;
  int ready = 0;
  curl_multi_poll(impl_->multi, nullptr, 0, milliseconds, &ready);
}

void CurlWebClient::pump() {
  if (!impl_->multi || impl_->transfers.empty()) return;
  int stillRunning = 0;
  CURLMcode code = curl_multi_perform(impl_->multi, &stillRunning);
  if (code != CURLM_OK) log::error(std::string("Web requests stall: ") + curl_multi_strerror(code));
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURLcode result = message->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    if (owner) impl_->finish(*reinterpret_cast<Transfer*>(owner), result);
  }
}

}  // namespace rps
