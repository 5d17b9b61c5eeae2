#include "engine/net/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebAnswer.h"
#include "platform/Log.h"

namespace rps {
namespace {

constexpr long kMostRedirects = 5;
// Transfers to one host at once, as a browser opens them; libcurl queues the others and starts
// each as a connection frees up.
constexpr long kConnectionsPerHost = 6;

// One request's transfer. Whichever thread moves the transfers on owns it until it has ended;
// it knows its request only by number, so that the request stays the game thread's alone.
struct Transfer {
  std::uint64_t id = 0;
  std::string url;
  WebRequest::Kind kind = WebRequest::Kind::Text;
  int largestSide = 0;
  CURL* easy = nullptr;
  bool added = false;
  std::string body;
  std::size_t cap = 0;
  bool overCap = false;
  char error[CURL_ERROR_SIZE] = {};
  // Set once the transfer has ended: what its request is told at the next pump.
  bool settled = false;
  bool succeeded = false;
  long status = 0;
  std::string failure;
  // A picture decoded on the mover: makes its texture on the game's thread.
  std::function<TextureRef()> makeTexture;
  TextureRef texture;
};
using TransferRef = std::unique_ptr<Transfer>;

// Counts every byte as it arrives: a chunked body has no length to check in advance.
size_t keepBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // With a cap of 100 and 90 bytes kept, a piece of 20 would make 110: nothing of it is stored,
  // and returning 0 makes libcurl end the transfer. The flag tells deliver() the real cause.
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
    // After a failure the remaining options are skipped, so makeEasy can set them in a row and
    // look at the outcome once.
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
  // libcurl makes its own copy, so the text and this local struct need not outlive the call.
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

  // The game thread's side: each request started and not yet told or cancelled, by number.
  std::vector<std::pair<std::uint64_t, WebRequestRef>> asked;
  std::uint64_t lastId = 0;

  // The multi handle's side: moved on by the game's thread (pump and the waits), or by the mover
  // alone once it runs.
  std::vector<TransferRef> transfers;
  // Ended transfers, in the order they ended.
  std::vector<Transfer*> settled;

  // The mover: a thread of its own that moves the transfers on while the game's thread draws.
  // It takes the transfers started and the numbers cancelled from the game's thread, and hands
  // back those that ended; all three under handOver.
  bool moveAside = false;
  AsideDecoder decodeAside;         // set before the mover starts, read by it alone afterwards
  std::function<void()> moverEnds;  // likewise
  std::thread mover;
  std::mutex handOver;
  std::condition_variable someEnded;
  std::vector<TransferRef> arriving;
  std::vector<std::uint64_t> leaving;
  std::vector<TransferRef> ended;
  std::string stalled;  // the mover's last stall, logged at the next pump
  bool stopping = false;

  // Whether requests can be made: libcurl open, started and given a multi handle.
  bool ready();
  // Null with `failure` when libcurl refuses the transfer or one of its options.
  CURL* makeEasy(Transfer& t, std::string& failure) const;
  bool add(TransferRef& t, std::string& failure);
  void remove(std::uint64_t id);
  // Moves the transfers on and settles those that have ended. On the game's thread (`onGameThread`)
  // a picture is decoded then and a stall logged; the mover decodes only with decodeAside and
  // leaves the rest to the next pump.
  void moveOn(bool onGameThread);
  void settle(Transfer& t, CURLcode result);
  void decode(Transfer& t) const;
  void decodeOnMover(Transfer& t) const;
  // The settled transfers, let go of by the multi handle, in the order they ended.
  std::vector<TransferRef> takeSettled();
  void release(Transfer& t) const;
  void moveOnAside();
  void stopMover();
  void tell(Transfer& t);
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
  options.set(CURLOPT_URL, "CURLOPT_URL", t.url.c_str());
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

void CurlWebClient::Impl::release(Transfer& t) const {
  if (t.added) curl->multi_remove_handle(multi, t.easy);
  t.added = false;
  if (t.easy) curl->easy_cleanup(t.easy);
  t.easy = nullptr;
}

bool CurlWebClient::Impl::add(TransferRef& t, std::string& failure) {
  if (CURLMcode code = curl->multi_add_handle(multi, t->easy); code != CURLM_OK) {
    failure = curl->multi_strerror(code);
    release(*t);
    return false;
  }
  t->added = true;
  transfers.push_back(std::move(t));
  return true;
}

void CurlWebClient::Impl::remove(std::uint64_t id) {
  auto found = std::find_if(transfers.begin(), transfers.end(), [id](const TransferRef& t) { return t->id == id; });
  if (found == transfers.end()) return;
  release(**found);
  std::erase(settled, found->get());
  transfers.erase(found);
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
  t.succeeded = true;
}

void CurlWebClient::Impl::decodeOnMover(Transfer& t) const {
  if (!t.succeeded || t.kind != WebRequest::Kind::Image || !decodeAside) return;
  t.makeTexture = decodeAside(std::vector<unsigned char>(t.body.begin(), t.body.end()), t.largestSide);
}

void CurlWebClient::Impl::decode(Transfer& t) const {
  if (!t.succeeded || t.kind != WebRequest::Kind::Image || t.texture) return;
  if (t.makeTexture) {
    t.texture = std::exchange(t.makeTexture, nullptr)();
  } else {
    std::vector<unsigned char> bytes(t.body.begin(), t.body.end());
    t.texture = decoder ? decoder(bytes, t.largestSide) : nullptr;
  }
  if (!t.texture) {
    t.succeeded = false;
    t.failure = "image cannot be decoded";
  }
}

void CurlWebClient::Impl::moveOn(bool onGameThread) {
  int stillRunning = 0;
  CURLMcode code = curl->multi_perform(multi, &stillRunning);
  if (code != CURLM_OK) {
    const std::string stall = std::string("Web requests stall: ") + curl->multi_strerror(code);
    if (onGameThread) {
      log::error(stall);
    } else {
      std::lock_guard lock(handOver);
      stalled = stall;
    }
  }
  int queued = 0;
  while (CURLMsg* message = curl->multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* owner = nullptr;
    curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    auto* t = reinterpret_cast<Transfer*>(owner);
    if (!t || t->settled) continue;
    settle(*t, message->data.result);
    if (onGameThread)
      decode(*t);
    else
      decodeOnMover(*t);
    settled.push_back(t);
  }
}

std::vector<TransferRef> CurlWebClient::Impl::takeSettled() {
  std::vector<TransferRef> taken;
  for (Transfer* t : settled) {
    auto found = std::find_if(transfers.begin(), transfers.end(), [t](const TransferRef& p) { return p.get() == t; });
    release(*t);
    taken.push_back(std::move(*found));
    transfers.erase(found);
  }
  settled.clear();
  return taken;
}

// A request cancelled meanwhile is no longer asked for: its transfer goes untold.
void CurlWebClient::Impl::tell(Transfer& t) {
  auto found = std::find_if(asked.begin(), asked.end(), [&t](const auto& entry) { return entry.first == t.id; });
  if (found == asked.end()) return;
  WebRequestRef request = std::move(found->second);
  asked.erase(found);
  decode(t);
  if (t.succeeded)
    request->succeed(t.status, std::move(t.body), std::move(t.texture));
  else
    request->fail(t.status, std::move(t.failure));
}

// The mover sleeps in libcurl's wait until a socket stirs, a timer of libcurl's is due, or the
// game's thread wakes it (a transfer started or cancelled, the client closing).
void CurlWebClient::Impl::moveOnAside() {
  constexpr int kIdleMilliseconds = 1000;
  std::unique_lock lock(handOver);
  while (!stopping) {
    std::vector<TransferRef> coming = std::exchange(arriving, {});
    std::vector<std::uint64_t> going = std::exchange(leaving, {});
    lock.unlock();
    std::vector<TransferRef> done;
    for (TransferRef& t : coming) {
      if (std::string failure; !add(t, failure)) {
        t->settled = true;
        t->failure = "the request cannot be started: " + failure;
        done.push_back(std::move(t));
      }
    }
    for (std::uint64_t id : going) remove(id);
    if (!transfers.empty()) moveOn(false);
    for (TransferRef& t : takeSettled()) done.push_back(std::move(t));
    lock.lock();
    if (!done.empty()) {
      for (TransferRef& t : done) ended.push_back(std::move(t));
      someEnded.notify_all();
    }
    if (stopping || !arriving.empty() || !leaving.empty()) continue;
    lock.unlock();
    int ready = 0;
    curl->multi_poll(multi, nullptr, 0, kIdleMilliseconds, &ready);
    lock.lock();
  }
}

// Afterwards the game's thread owns every transfer again.
void CurlWebClient::Impl::stopMover() {
  if (!mover.joinable()) return;
  {
    std::lock_guard lock(handOver);
    stopping = true;
  }
  curl->multi_wakeup(multi);
  mover.join();
  for (TransferRef& t : arriving) release(*t);
  arriving.clear();
  ended.clear();
  leaving.clear();
}

CurlWebClient::CurlWebClient(ImageDecoder decoder) : CurlWebClient(std::move(decoder), Limits{}) {}

CurlWebClient::CurlWebClient(ImageDecoder decoder, Limits limits) : impl_(std::make_unique<Impl>()) {
  impl_->decoder = std::move(decoder);
  impl_->limits = limits;
}

CurlWebClient::~CurlWebClient() {
  impl_->stopMover();
  for (TransferRef& t : impl_->transfers) impl_->release(*t);
  impl_->transfers.clear();
  impl_->settled.clear();
  // A request failed here may be let go of by its owner: each is taken from the list first.
  while (!impl_->asked.empty()) {
    WebRequestRef request = std::move(impl_->asked.front().second);
    impl_->asked.erase(impl_->asked.begin());
    request->fail(0, "the web client has closed");
  }
  if (impl_->multi) impl_->curl->multi_cleanup(impl_->multi);
  if (impl_->globalReady) impl_->curl->global_cleanup();
}

// Read when a transfer is made, so it affects requests started from here on and not those already
// running.
void CurlWebClient::useCaRoots(std::string pem) { impl_->caRoots = std::move(pem); }

bool systemHasCaRoots() {
  // Passed to the file checks so that a path that cannot be examined counts as absent instead of
  // throwing.
  std::error_code error;
#if LIBCURL_VERSION_NUM >= 0x075400
  std::string unopened;
  // This also starts libcurl, so the question can be asked before a web client exists.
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

std::size_t CurlWebClient::running() const { return impl_->asked.size(); }

std::size_t CurlWebClient::waiting() const {
  if (!impl_->mover.joinable()) return impl_->settled.size();
  std::lock_guard lock(impl_->handOver);
  return impl_->ended.size();
}

void CurlWebClient::moveOnAside(AsideDecoder decodeAside, std::function<void()> moverEnds) {
  if (impl_->mover.joinable()) return;
  impl_->moveAside = true;
  impl_->decodeAside = std::move(decodeAside);
  impl_->moverEnds = std::move(moverEnds);
}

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
  transfer->id = ++impl_->lastId;
  transfer->url = request->url();
  transfer->kind = request->kind();
  transfer->largestSide = request->largestSide();
  transfer->cap = request->kind() == WebRequest::Kind::Image ? impl_->limits.imageBytes : impl_->limits.textBytes;
  std::string failure;
  transfer->easy = impl_->makeEasy(*transfer, failure);
  if (!transfer->easy) {
    request->fail(0, "the request cannot be started: " + failure);
    return;
  }
  const std::uint64_t id = transfer->id;
  if (impl_->moveAside && impl_->curl->multi_wakeup) {
    if (!impl_->mover.joinable()) {
      impl_->mover = std::thread([impl = impl_.get()] {
        impl->moveOnAside();
        if (impl->moverEnds) impl->moverEnds();
      });
    }
    {
      std::lock_guard lock(impl_->handOver);
      impl_->arriving.push_back(std::move(transfer));
    }
    impl_->curl->multi_wakeup(impl_->multi);
  } else {
    if (!impl_->add(transfer, failure)) {
      request->fail(0, "the request cannot be started: " + failure);
      return;
    }
    // The transfer goes out in the frame that asks for it; what it brings is delivered by pump().
    int stillRunning = 0;
    impl_->curl->multi_perform(impl_->multi, &stillRunning);
  }
  impl_->asked.emplace_back(id, request);
}

void CurlWebClient::cancel(const WebRequest& request) {
  auto& asked = impl_->asked;
  auto found = std::find_if(asked.begin(), asked.end(),
                            [&request](const auto& entry) { return entry.second.get() == &request; });
  if (found == asked.end()) return;
  const std::uint64_t id = found->first;
  asked.erase(found);
  if (!impl_->mover.joinable()) {
    impl_->remove(id);
    return;
  }
  {
    std::lock_guard lock(impl_->handOver);
    auto& arriving = impl_->arriving;
    auto waiting = std::find_if(arriving.begin(), arriving.end(), [id](const TransferRef& t) { return t->id == id; });
    if (waiting != arriving.end()) {
      impl_->release(**waiting);
      arriving.erase(waiting);
      return;
    }
    impl_->leaving.push_back(id);
  }
  impl_->curl->multi_wakeup(impl_->multi);
}

void CurlWebClient::waitForActivity(int milliseconds) {
  if (!impl_->multi || impl_->asked.empty() || milliseconds <= 0) return;
  // The mover's transfers: until one of them has ended.
  if (impl_->mover.joinable()) {
    std::unique_lock lock(impl_->handOver);
    impl_->someEnded.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !impl_->ended.empty(); });
    return;
  }
  // A transfer that ended meanwhile (its last bytes came in while another was sent) leaves no
  // socket to wait on: its request is told at once instead of after the whole wait.
  impl_->moveOn(true);
  if (!impl_->settled.empty()) return;
  int ready = 0;
  impl_->curl->multi_poll(impl_->multi, nullptr, 0, milliseconds, &ready);
}

void CurlWebClient::pump() {
  std::vector<TransferRef> ended;
  if (impl_->mover.joinable()) {
    std::string stall;
    {
      std::lock_guard lock(impl_->handOver);
      ended = std::exchange(impl_->ended, {});
      stall = std::exchange(impl_->stalled, {});
    }
    if (!stall.empty()) log::error(stall);
  } else {
    if (!impl_->multi || impl_->transfers.empty()) return;
    impl_->moveOn(true);
    ended = impl_->takeSettled();
  }
  // A request told may start or cancel others; one cancelled so goes untold.
  for (TransferRef& t : ended) impl_->tell(*t);
}

}  // namespace rps
