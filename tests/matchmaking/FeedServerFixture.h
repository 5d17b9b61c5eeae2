#pragma once
// The search against real HTTP servers on this machine's loopback address, fetched by the
// game's libcurl client: a test server whose answers the test chooses (errors, broken bodies,
// a picture that will not decode, a request that is never answered) and the game's own
// random-user service. Transfers take real time, so the frames that wait for them sleep a
// little; every wait is bounded.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "FeedService.h"
#include "SearchFixture.h"
#include "engine/net/CurlWebClient.h"

namespace rps::testing {

class TestFeedServer {
 public:
  TestFeedServer() {
    server_.set_tcp_nodelay(true);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ > 0) {
      thread_ = std::thread([this] { server_.listen_after_bind(); });
      for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~TestFeedServer() {
    releaseHanging();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  TestFeedServer(const TestFeedServer&) = delete;
  TestFeedServer& operator=(const TestFeedServer&) = delete;

  bool listening() const { return port_ > 0 && server_.is_running(); }
  std::string base(const std::string& prefix) const { return "http://127.0.0.1:" + std::to_string(port_) + prefix; }

  // GET `path` answers `body` with `status`.
  void answer(const std::string& path, int status, std::string body, const char* type = "application/json") {
    server_.Get(path, [status, body, type](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, type);
    });
  }
  // GET `path` is held without an answer until the server is released (or 20 s have passed).
  void hang(const std::string& path) {
    server_.Get(path, [this](const httplib::Request&, httplib::Response& response) {
      hangingArrived = true;
      std::unique_lock<std::mutex> lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
      response.set_content("{}", "application/json");
    });
  }
  void releaseHanging() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }

  std::atomic<bool> hangingArrived{false};

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
};

class FeedServerFixture : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    ASSERT_TRUE(server.listening());
    setWebClient(&curl);
    Runtime::get().devices().setRequestPump([this] { curl.pump(); });
    openMenu();
  }
  void TearDown() override {
    server.releaseHanging();
    SearchFixture::TearDown();
  }

  // Frames until `done` holds, each followed by a short sleep for the sockets; false when it
  // did not happen within `frames` frames.
  template <class Done>
  bool runWithNetworkUntil(Done done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) {
      Runtime::get().step(kFrame);
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool loggedError(const std::string& text) const {
    for (const auto& l : lines)
      if (l.text == text && l.level == log::Level::Error) return true;
    return false;
  }
  // A valid answer with `people` young persons whose pictures lie below `pictures`.
  static std::string youngPeople(int people, const std::string& pictures) {
    std::vector<FakePerson> list;
    for (int i = 0; i < people; ++i) list.push_back({"Kişi" + std::to_string(i), 18 + i});
    return feedBody(list, pictures);
  }

  // The game's own service, pointed at by the feed's address.
  bool startLocalFeed(feed::ServiceOptions options) {
    localFeed = std::make_unique<feed::FeedService>(options);
    if (!localFeed->start(0)) return false;
    return FeedAddress::set(localFeed->baseUrl());
  }

  // The servers go after the client, whose kept-alive connections would otherwise hold them.
  TestFeedServer server;
  std::unique_ptr<feed::FeedService> localFeed;
  CurlWebClient curl{[](const std::vector<unsigned char>& bytes, int) {
    return decodeByHeader(std::string(bytes.begin(), bytes.end()));
  }};
};

}  // namespace rps::testing
