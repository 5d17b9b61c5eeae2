#include "engine/net/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebAnswer.h"
#include "platform/Log.h"

namespace rps {
namespace {

constexpr long kMostRedirects = 5;
// Transfers to one host at once, as a browser opens them; libcurl queues the others and starts
// each as a connection frees up.
constexpr long kConnectionsPerHost = 6;

struct Transfer {
  WebRequestRef request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t cap = 0;
  bool overCap = false;
  char error[CURL_ERROR_SIZE] = {};
  // Set once the transfer has ended: what its request is told at the next pump.
  bool settled = false;
  bool succeeded = false;
  long status = 0;
  std::string failure;
  TextureRef texture;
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

// Sets the options of one transfer and remembers the first one libcurl refuses.
class EasyOptions {
 public:
  EasyOptions(const curl::Api& curl, CURL* easy) : curl_(curl), easy_(easy) {}
  template <typename Value>
  void set(CURLoption option, const char* name, Value value) {
    if (!failure_.empty()) return;
    CURLcode code = curl_.easy_setopt(easy_, option, value);
    if (code != CURLE_OK) failure_ = std::string("libcurl refuses ") + name + ": " + curl_.easy_strerror(code);
  }
  void refuse(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
  }
  // Empty when every option was taken.
  const std::string& failure() const { return failure_; }

 private:
  const curl::Api& curl_;
  CURL* easy_;
  std::string failure_;
};

// Only http and https, also after a redirect: by name from libcurl 7.85 on, by protocol bits
// (the older options, deprecated since) before. The tests also build the older way on purpose.
#ifndef RPS_CURL_PROTOCOL_BITS
#define RPS_CURL_PROTOCOL_BITS (LIBCURL_VERSION_NUM < 0x075500)
#endif
void restrictProtocols(EasyOptions& options) {
#if !RPS_CURL_PROTOCOL_BITS
  constexpr const char* kFetchedSchemes = "http,https";
  options.set(CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR", kFetchedSchemes);
  options.set(CURLOPT_REDIR_PROTOCOLS_STR, "CURLOPT_REDIR_PROTOCOLS_STR", kFetchedSchemes);
#else
  constexpr long kFetchedProtocols = CURLPROTO_HTTP | CURLPROTO_HTTPS;
  options.set(CURLOPT_PROTOCOLS, "CURLOPT_PROTOCOLS", kFetchedProtocols);
  options.set(CURLOPT_REDIR_PROTOCOLS, "CURLOPT_REDIR_PROTOCOLS", kFetchedProtocols);
#endif
}

// The roots are handed over in memory: on a phone they come from the app's package, which is
// no file libcurl could open.
void useRoots(EasyOptions& options, const std::string& pem) {
#if LIBCURL_VERSION_NUM >= 0x074D00
  curl_blob roots{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_COPY};
  options.set(CURLOPT_CAINFO_BLOB, "CURLOPT_CAINFO_BLOB", &roots);
#else
  (void)pem;
  options.refuse("this libcurl takes CA roots only from a file");
#endif
}

}  // namespace

struct CurlWebClient::Impl {
  ImageDecoder decoder;
  Limits limits;
  std::string caRoots;  // PEM text; empty: the system's roots
  // Opened at the first request, so that a client made at start does not wait for libcurl.
  bool opened = false;
  const curl::Api* curl = nullptr;
  bool globalReady = false;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  // Ended transfers, in the order they ended, whose requests are told at the next pump.
  std::vector<Transfer*> settled;

  // Whether requests can be made: libcurl open, started and given a multi handle.
  bool ready();
  // Null with `failure` when libcurl refuses the transfer or one of its options.
  CURL* makeEasy(Transfer& t, std::string& failure) const;
  // Moves the transfers on and settles those that have ended (a picture is decoded then).
  void moveOn();
  void settle(Transfer& t, CURLcode result);
  void drop(Transfer& t);
  void deliver(Transfer& t);
};

bool CurlWebClient::Impl::ready() {
  if (opened) return multi != nullptr;
  opened = true;
  std::string error;
  curl = curl::api(error);
  if (curl) globalReady = curl->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (globalReady) multi = curl->multi_init();
  if (multi) curl->multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  if (!multi) log::error("Web requests cannot be made: " + (error.empty() ? "libcurl does not start" : error));
  return multi != nullptr;
}

CURL* CurlWebClient::Impl::makeEasy(Transfer& t, std::string& failure) const {
  CURL* easy = curl->easy_init();
  if (!easy) {
    failure = "libcurl cannot make a transfer";
    return nullptr;
  }
  EasyOptions options(*curl, easy);
  options.set(CURLOPT_URL, "CURLOPT_URL", t.request->url().c_str());
  restrictProtocols(options);
  options.set(CURLOPT_FOLLOWLOCATION, "CURLOPT_FOLLOWLOCATION", 1L);
  options.set(CURLOPT_MAXREDIRS, "CURLOPT_MAXREDIRS", kMostRedirects);
  options.set(CURLOPT_CONNECTTIMEOUT, "CURLOPT_CONNECTTIMEOUT", limits.connectSeconds);
  options.set(CURLOPT_LOW_SPEED_LIMIT, "CURLOPT_LOW_SPEED_LIMIT", limits.lowestBytesPerSecond);
  options.set(CURLOPT_LOW_SPEED_TIME, "CURLOPT_LOW_SPEED_TIME", limits.slowSeconds);
  options.set(CURLOPT_NOSIGNAL, "CURLOPT_NOSIGNAL", 1L);
  options.set(CURLOPT_ACCEPT_ENCODING, "CURLOPT_ACCEPT_ENCODING", "");
  options.set(CURLOPT_USERAGENT, "CURLOPT_USERAGENT", "RockPaperScissors");
  if (!caRoots.empty()) useRoots(options, caRoots);
  options.set(CURLOPT_WRITEFUNCTION, "CURLOPT_WRITEFUNCTION", keepBody);
  options.set(CURLOPT_WRITEDATA, "CURLOPT_WRITEDATA", &t);
  options.set(CURLOPT_ERRORBUFFER, "CURLOPT_ERRORBUFFER", t.error);
  options.set(CURLOPT_PRIVATE, "CURLOPT_PRIVATE", &t);
  if (!options.failure().empty()) {
    failure = options.failure();
    curl->easy_cleanup(easy);
    return nullptr;
  }
  return easy;
}

void CurlWebClient::Impl::drop(Transfer& t) {
  curl->multi_remove_handle(multi, t.easy);
  curl->easy_cleanup(t.easy);
  std::erase(settled, &t);
  std::erase_if(transfers, [&](const std::unique_ptr<Transfer>& p) { return p.get() == &t; });
}

void CurlWebClient::Impl::settle(Transfer& t, CURLcode result) {
  t.settled = true;
  if (t.overCap) {
    t.failure = "the answer is larger than " + std::to_string(t.cap) + " bytes";
    return;
  }
  if (result != CURLE_OK) {
    t.failure = t.error[0] ? t.error : curl->easy_strerror(result);
    return;
  }
  curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.status);
  if (t.status >= 400) {
    t.failure = "HTTP " + std::to_string(t.status);
    return;
  }
  if (t.request->kind() == WebRequest::Kind::Image) {
    std::vector<unsigned char> bytes(t.body.begin(), t.body.end());
    t.texture = decoder ? decoder(bytes, t.request->largestSide()) : nullptr;
    if (!t.texture) {
      t.failure = "image cannot be decoded";
      return;
    }
  }
  t.succeeded = true;
}

void CurlWebClient::Impl::deliver(Transfer& t) {
  WebRequestRef request = t.request;  // keeps it alive past drop()
  const bool succeeded = t.succeeded;
  const long status = t.status;
  std::string body = std::move(t.body);
  std::string failure = std::move(t.failure);
  TextureRef texture = std::move(t.texture);
  drop(t);
  if (succeeded)
    request->succeed(status, std::move(body), std::move(texture));
  else
    request->fail(status, std::move(failure));
}

void CurlWebClient::Impl::moveOn() {
  int stillRunning = 0;
  CURLMcode code = curl->multi_perform(multi, &stillRunning);
  if (code != CURLM_OK) log::error(std::string("Web requests stall: ") + curl->multi_strerror(code));
  int queued = 0;
  while (CURLMsg* message = curl->multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* owner = nullptr;
    curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    auto* t = reinterpret_cast<Transfer*>(owner);
    if (!t || t->settled) continue;
    settle(*t, message->data.result);
    settled.push_back(t);
  }
}

CurlWebClient::CurlWebClient(ImageDecoder decoder) : CurlWebClient(std::move(decoder), Limits{}) {}

CurlWebClient::CurlWebClient(ImageDecoder decoder, Limits limits) : impl_(std::make_unique<Impl>()) {
  impl_->decoder = std::move(decoder);
  impl_->limits = limits;
}

CurlWebClient::~CurlWebClient() {
  while (!impl_->transfers.empty()) {
    Transfer& t = *impl_->transfers.front();
    WebRequestRef request = t.request;
    impl_->drop(t);
    request->fail(0, "the web client has closed");
  }
  if (impl_->multi) impl_->curl->multi_cleanup(impl_->multi);
  if (impl_->globalReady) impl_->curl->global_cleanup();
}

void CurlWebClient::useCaRoots(std::string pem) { impl_->caRoots = std::move(pem); }

bool systemHasCaRoots() {
  std::error_code error;
#if LIBCURL_VERSION_NUM >= 0x075400
  std::string unopened;
  const curl::Api* curl = curl::api(unopened);
  CURL* easy = curl ? curl->easy_init() : nullptr;
  if (!easy) return false;
  // The roots libcurl was built to use: a file, a folder, or (on a phone) neither.
  const char* file = nullptr;
  const char* folder = nullptr;
  curl->easy_getinfo(easy, CURLINFO_CAINFO, &file);
  curl->easy_getinfo(easy, CURLINFO_CAPATH, &folder);
  const bool systemHasRoots = (file && std::filesystem::is_regular_file(file, error)) ||
                              (folder && std::filesystem::is_directory(folder, error));
  curl->easy_cleanup(easy);
  return systemHasRoots;
#else
  // Before 7.84 libcurl cannot tell its built-in roots: the shipped ones are the sure choice.
  (void)error;
  return false;
#endif
}

std::size_t CurlWebClient::running() const { return impl_->transfers.size(); }

void CurlWebClient::start(const WebRequestRef& request) {
  if (!request || request->finished()) return;
  if (!webanswer::fetchedScheme(request->url())) {
    request->fail(0, "only http and https addresses are fetched");
    return;
  }
  if (!impl_->ready()) {
    request->fail(0, "web requests cannot be made");
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->cap = request->kind() == WebRequest::Kind::Image ? impl_->limits.imageBytes : impl_->limits.textBytes;
  std::string failure;
  transfer->easy = impl_->makeEasy(*transfer, failure);
  if (!transfer->easy) {
    request->fail(0, "the request cannot be started: " + failure);
    return;
  }
  const curl::Api& curl = *impl_->curl;
  if (CURLMcode code = curl.multi_add_handle(impl_->multi, transfer->easy); code != CURLM_OK) {
    curl.easy_cleanup(transfer->easy);
    request->fail(0, std::string("the request cannot be started: ") + curl.multi_strerror(code));
    return;
  }
  impl_->transfers.push_back(std::move(transfer));
  // The transfer goes out in the frame that asks for it; what it brings is delivered by pump().
  int stillRunning = 0;
  curl.multi_perform(impl_->multi, &stillRunning);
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
  // A transfer that ended meanwhile (its last bytes came in while another was sent) leaves no
  // socket to wait on: its request is told at once instead of after the whole wait.
  impl_->moveOn();
  if (!impl_->settled.empty()) return;
  int ready = 0;
  impl_->curl->multi_poll(impl_->multi, nullptr, 0, milliseconds, &ready);
}

void CurlWebClient::workFor(double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(seconds, 0.0)));
  for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    if (!impl_->multi || impl_->transfers.size() == impl_->settled.size()) {
      std::this_thread::sleep_until(end);
      return;
    }
    int ready = 0;
    impl_->curl->multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::max<long long>(left, 1)), &ready);
    impl_->moveOn();
  }
}

void CurlWebClient::pump() {
  if (!impl_->multi || impl_->transfers.empty()) return;
  impl_->moveOn();
  // A request told may start or cancel others: each is taken from the list as it is told.
  while (!impl_->settled.empty()) impl_->deliver(*impl_->settled.front());
}

}  // namespace rps
