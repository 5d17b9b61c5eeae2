#pragma once
// The local random-user service: answers "GET /api/?results=N&nat=..&inc=.." with made-up
// people in the random-user JSON model, and serves their portraits at the addresses it
// writes into the answer. It listens on this machine's loopback address only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rps::feed {

struct ServiceOptions {
  // Batches asked for without a seed= are numbered from this seed, so a run of the service
  // gives new people for every request and the same people in every run.
  uint64_t seed = 1;
  // Ages and dates count back from this day (days since 1970-01-01).
  int64_t today = 20089;  // 2025-01-01
  // Nobody is younger than this (18 to 60); 26 or more leaves the game no one young enough.
  int youngestAge = 18;
  // Nobody is older than this (the youngest age to 60); 25 makes everyone a candidate.
  int oldestAge = 60;
  // Connections answered at once, each by its own thread (a kept-alive connection holds its
  // thread until it closes); 0 leaves it to the web server (one per core, at least 8).
  int workers = 0;
  // A built web page's folder, served at every other path (WebFolder); empty: none.
  std::string webFolder;
};

// The JSON answer for one request's query (the text after "?"), with the portraits' addresses
// below `base` ("http://127.0.0.1:8765"); `status` is 200, or 400 for a query that cannot be
// answered.
std::string answer(std::string_view query, const std::string& base, const ServiceOptions& options, uint64_t batch,
                   int& status);

class FeedService {
 public:
  explicit FeedService(ServiceOptions options = {});
  ~FeedService();
  FeedService(const FeedService&) = delete;
  FeedService& operator=(const FeedService&) = delete;

  // Listens on 127.0.0.1 at `port` (0: a free one the system chooses); false when the port
  // cannot be had.
  bool start(int port = 0);
  void stop();
  bool running() const;
  int port() const;
  // "http://127.0.0.1:PORT".
  std::string baseUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rps::feed
