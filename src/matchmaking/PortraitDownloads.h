#pragma once
// The candidates' portraits on their way, in candidate order. They are asked for together and the
// web client runs a few at once (as a browser asks one host), so a column of a hundred fills in a
// few frames instead of one frame each. What still runs is cancelled when the search ends or the
// queue goes away with its panel.
#include <deque>

#include "platform/Web.h"

namespace rps {

class PortraitDownloads {
 public:
  PortraitDownloads() = default;
  ~PortraitDownloads();
  PortraitDownloads(const PortraitDownloads&) = delete;
  PortraitDownloads& operator=(const PortraitDownloads&) = delete;
  PortraitDownloads(PortraitDownloads&&) = delete;
  PortraitDownloads& operator=(PortraitDownloads&&) = delete;

  bool empty() const { return inFlight_.empty(); }
  void add(WebRequestRef request) { inFlight_.push_back(std::move(request)); }
  // The earliest candidate's download, taken out of the queue; it may still run.
  WebRequestRef takeFirst();
  void cancelAll();

 private:
  std::deque<WebRequestRef> inFlight_;
};

}  // namespace rps
