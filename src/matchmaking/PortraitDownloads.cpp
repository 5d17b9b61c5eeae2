#include "matchmaking/PortraitDownloads.h"

namespace rps {

PortraitDownloads::~PortraitDownloads() { cancelAll(); }

WebRequestRef PortraitDownloads::takeFirst() {
  WebRequestRef first = std::move(inFlight_.front());
  inFlight_.pop_front();
  return first;
}

void PortraitDownloads::cancelAll() {
  for (const WebRequestRef& request : inFlight_) request->cancel();
  inFlight_.clear();
}

}  // namespace rps
