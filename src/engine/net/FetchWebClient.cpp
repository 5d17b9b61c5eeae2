#include "engine/net/FetchWebClient.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <utility>
#include <vector>

namespace rps {
namespace {

// One transfer; the browser's callbacks fill it in and the next pump() delivers it.
struct Transfer {
  WebRequestRef request;
  emscripten_fetch_t* fetch = nullptr;
  std::size_t cap = 0;
  bool finished = false;
  bool closing = false;  // given up on: its last callbacks are not news
  bool overCap = false;
  long status = 0;
  std::string body;
  std::string error;
};

constexpr unsigned short kDone = 4;  // the browser's readyState of a finished transfer

// Stops the browser's transfer of that fetch, so that nothing more of it comes in: closing a
// fetch that still runs frees it while its transfer goes on writing into it.
// The body is JavaScript.
// clang-format off
EM_JS(void, rps_abort_fetch, (unsigned id), {
  var transfer = Fetch.xhrs[id - 1];
  if (transfer) transfer.abort();
});
// clang-format on

// The transfer a callback is about; null once the game has given up on it.
Transfer* transferOf(emscripten_fetch_t* fetch) {
  auto* t = static_cast<Transfer*>(fetch->userData);
  return t->closing ? nullptr : t;
}

// Lets the browser forget the transfer: it is aborted if it still runs, and calls back no more.
void release(Transfer& t) {
  emscripten_fetch_t* fetch = std::exchange(t.fetch, nullptr);
  if (!fetch) return;
  t.closing = true;
  if (fetch->readyState != kDone) rps_abort_fetch(fetch->id);
  emscripten_fetch_close(fetch);
}

void tooLarge(Transfer& t) {
  t.finished = true;
  t.overCap = true;
  t.body.clear();
}

void succeeded(emscripten_fetch_t* fetch) {
  Transfer* given = transferOf(fetch);
  if (!given) return;
  Transfer& t = *given;
  t.finished = true;
  t.status = fetch->status;
  if (fetch->numBytes > t.cap)
    tooLarge(t);
  else
    t.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  release(t);
}

void failed(emscripten_fetch_t* fetch) {
  Transfer* given = transferOf(fetch);
  if (!given) return;
  Transfer& t = *given;
  t.finished = true;
  t.status = fetch->status;
  // A status of 0 is a transfer the browser refused or lost (no connection, no CORS answer).
  t.error = fetch->status == 0 ? std::string("the browser could not fetch it") : fetch->statusText;
  release(t);
}

// Gives up on a body as soon as its announced length, or what has come of it, passes the cap.
void progressed(emscripten_fetch_t* fetch) {
  Transfer* given = transferOf(fetch);
  if (!given) return;
  Transfer& t = *given;
  if (t.finished || (fetch->totalBytes <= t.cap && fetch->dataOffset + fetch->numBytes <= t.cap)) return;
  tooLarge(t);
  release(t);
}

}  // namespace

struct FetchWebClient::Impl {
  webanswer::ImageDecoder decoder;
  Limits limits;
  std::vector<std::unique_ptr<Transfer>> transfers;

  void deliver(Transfer& t) const {
    WebRequest& request = *t.request;
    if (t.overCap) {
      request.fail(0, "the answer is larger than " + std::to_string(t.cap) + " bytes");
      return;
    }
    if (!t.error.empty() && t.status < 400) {
      request.fail(t.status, t.error);
      return;
    }
    webanswer::deliver(request, t.status, std::move(t.body), decoder);
  }
};

FetchWebClient::FetchWebClient(webanswer::ImageDecoder decoder) : FetchWebClient(std::move(decoder), Limits{}) {}

FetchWebClient::FetchWebClient(webanswer::ImageDecoder decoder, Limits limits) : impl_(std::make_unique<Impl>()) {
  impl_->decoder = std::move(decoder);
  impl_->limits = limits;
}

FetchWebClient::~FetchWebClient() {
  for (auto& t : impl_->transfers) {
    release(*t);
    t->request->fail(0, "the web client has closed");
  }
}

std::size_t FetchWebClient::running() const { return impl_->transfers.size(); }

void FetchWebClient::start(const WebRequestRef& request) {
  if (!request || request->finished()) return;
  if (!webanswer::fetchedScheme(request->url())) {
    request->fail(0, "only http and https addresses are fetched");
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->cap = request->kind() == WebRequest::Kind::Image ? impl_->limits.imageBytes : impl_->limits.textBytes;
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.userData = transfer.get();
  attributes.onsuccess = succeeded;
  attributes.onerror = failed;
  attributes.onprogress = progressed;
  // The browser answers later, in its own events, never inside this call.
  transfer->fetch = emscripten_fetch(&attributes, request->url().c_str());
  impl_->transfers.push_back(std::move(transfer));
}

void FetchWebClient::cancel(const WebRequest& request) {
  std::erase_if(impl_->transfers, [&request](const std::unique_ptr<Transfer>& t) {
    if (t->request.get() != &request) return false;
    release(*t);
    return true;
  });
}

void FetchWebClient::pump() {
  // Delivered one by one off the list: a request's own callers may start new ones meanwhile.
  std::vector<std::unique_ptr<Transfer>> done;
  std::erase_if(impl_->transfers, [&done](std::unique_ptr<Transfer>& t) {
    if (!t->finished) return false;
    done.push_back(std::move(t));
    return true;
  });
  for (auto& t : done) impl_->deliver(*t);
}

}  // namespace rps
