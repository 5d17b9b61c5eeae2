#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "engine/core/Devices.h"
#include "engine/net/CurlWebClient.h"
#include "platform/Web.h"

namespace rps {
namespace {

using nettest::HttpAnswer;
using nettest::LoopbackHttpServer;

// Only the first four bytes decide whether decode accepts a picture; the rest lets a test compare
// the whole body.
const std::string kPng = "\x89PNG\r\n\x1a\n pretend picture";

// The game's web server as the tests need it.
class LocalServer {
 public:
  // The handler uses the two flags, so they are declared before server_ and already hold their
  // values when the first request can arrive.
  LocalServer() : server_([this](const std::string& path) { return route(path); }) {}
  // Runs before the members are destroyed, so a handler still waiting in "/slow" leaves its loop
  // and the server's threads can be joined without sitting out the full wait.
  ~LocalServer() { release = true; }
  bool listening() const { return server_.listening(); }
  std::string url(const std::string& path) const { return server_.url(path); }
  int port() const { return server_.port(); }

  std::atomic<bool> slowArrived{false};
  std::atomic<bool> release{false};
  std::atomic<int> heldNow{0};
  std::atomic<int> mostHeld{0};

 private:
  // Searching backwards from position 0 tries only the start of the text, so a prefix found
  // further in doesn't count.
  static bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
  // Reads what follows the prefix, so "/status/404" gives 404. The path must have digits there,
  // since std::stoul throws when it finds none.
  static std::size_t number(const std::string& path, const std::string& prefix) {
    return std::stoul(path.substr(prefix.size()));
  }
  // The target may be a path on this server or a whole address with another scheme; the client has
  // to resolve the first and judge the second.
  static HttpAnswer redirect(const std::string& to) {
    HttpAnswer answer(302, "");
    answer.headers.emplace_back("Location", to);
    return answer;
  }

  HttpAnswer route(const std::string& path) {
    if (path == "/text") return {200, "Taş Kağıt Makas"};
    if (startsWith(path, "/status/")) return {static_cast<int>(number(path, "/status/")), "status page"};
    if (path == "/redirect") return redirect("/text");
    if (path == "/redirect-to-file") return redirect("file:///etc/hostname");
    if (path == "/redirect-to-ftp") return redirect("ftp://127.0.0.1:" + std::to_string(port()) + "/text");
    if (path == "/redirect-loop") return redirect("/redirect-loop");
    if (startsWith(path, "/chunked/")) return {200, std::string(number(path, "/chunked/"), 'x'), "text/plain", true};
    if (startsWith(path, "/sized/")) return {200, std::string(number(path, "/sized/"), 'y')};
    if (path == "/slow") {
      slowArrived = true;
      for (int i = 0; i < 1000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return {200, "late"};
    }
    if (startsWith(path, "/held/")) return held();
    if (path == "/image.png") return {200, kPng, "image/png"};
    if (path == "/not-a-picture.png") return {200, "<html>an error page</html>", "image/png"};
    if (startsWith(path, "/big-image/"))
      return {200, kPng + std::string(number(path, "/big-image/"), 'z'), "image/png"};
    return {404, "no such page"};
  }

  // An answer held back until six are being answered at once (or two seconds have passed, on a
  // slow machine), and a little longer for any seventh to arrive, counting the most at once: the
  // count does not depend on how fast the client's transfers reach the server.
  HttpAnswer held() {
    const int now = ++heldNow;
    for (int most = mostHeld; now > most && !mostHeld.compare_exchange_weak(most, now);) {
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (mostHeld < 6 && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    --heldNow;
    return {200, "held"};
  }

  // Last, so that it stops (and joins its threads) before the flags above go.
  LoopbackHttpServer server_;
};

// A port on the loopback address with nothing listening: connections to it are refused.
class ClosedPort {
 public:
  // Binding to port 0 lets the system pick a free port, and getsockname reads back which one. As
  // listen is never called, connections are refused, and the open socket keeps the port from being
  // given to another program meanwhile. If a call fails, port stays 0, which the test checks for.
  ClosedPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
  }
  ~ClosedPort() { close(fd_); }
  int port = 0;

 private:
  int fd_;
};

// Every behaviour holds with the transfers on the game's thread (headless) and on the mover (a
// window): the parameter is whether the mover runs.
class CurlWebClientTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.listening());
    if (GetParam())
      client_.moveOnAside([this](const std::vector<unsigned char>& bytes, int) { return decodeAside(bytes); });
    setWebClient(&client_);
  }
  void TearDown() override { setWebClient(nullptr); }

  // The decoder stands in for the render device: PNG bytes make a texture, others nothing.
  TextureRef decode(const std::vector<unsigned char>& bytes) {
    decoded_.push_back(bytes);
    madeOn_.push_back(std::this_thread::get_id());
    if (bytes.size() < 4 || std::string(bytes.begin(), bytes.begin() + 4) != kPng.substr(0, 4)) return nullptr;
    made_ = std::make_shared<Texture>(8, 8, nullptr, "downloaded");
    return made_;
  }

  // Pumps until the request ends; bounded, with a short sleep for the sockets.
  void pumpUntilFinished(const WebRequestRef& request) {
    for (int i = 0; i < 2000 && !request->finished(); ++i) {
      client_.pump();
      if (!request->finished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(request->finished()) << request->url() << " never finished";
  }
  // The mover's half reads the bytes where it runs; the game thread's half makes the texture.
  std::function<TextureRef()> decodeAside(const std::vector<unsigned char>& bytes) {
    {
      std::lock_guard lock(asideLock_);
      decodedAsideOn_.push_back(std::this_thread::get_id());
    }
    return [this, bytes] { return decode(bytes); };
  }
  std::vector<std::thread::id> decodedAside() {
    std::lock_guard lock(asideLock_);
    return decodedAsideOn_;
  }

  // Waits (bounded) until `count` transfers have ended and wait for the next pump.
  void waitUntilEnded(std::size_t count = 1) {
    for (int i = 0; i < 400 && client_.waiting() < count; ++i) client_.waitForActivity(5);
    ASSERT_EQ(client_.waiting(), count);
  }
  WebRequestRef fetchText(const std::string& url) {
    WebRequestRef request = web::getText(url);
    pumpUntilFinished(request);
    return request;
  }

  LocalServer server_;
  std::vector<std::vector<unsigned char>> decoded_;
  std::vector<std::thread::id> madeOn_;
  std::mutex asideLock_;
  std::vector<std::thread::id> decodedAsideOn_;
  TextureRef made_;
  CurlWebClient client_{[this](const std::vector<unsigned char>& bytes, int) { return decode(bytes); }};
};

TEST_P(CurlWebClientTest, TextArrivesWhole) {
  WebRequestRef request = fetchText(server_.url("/text"));
  EXPECT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->text(), "Taş Kağıt Makas");
  EXPECT_EQ(client_.running(), 0u);
}

TEST_P(CurlWebClientTest, NothingHappensUntilPumped) {
  WebRequestRef request = web::getText(server_.url("/text"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(request->state(), WebRequest::State::Running);
  pumpUntilFinished(request);
  EXPECT_TRUE(request->succeeded());
}

TEST_P(CurlWebClientTest, ErrorStatusesFail) {
  struct Case {
    int status;
    bool succeeds;
  };
  const Case cases[] = {{200, true}, {204, true}, {399, true}, {400, false}, {404, false}, {500, false}, {503, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    WebRequestRef request = fetchText(server_.url("/status/" + std::to_string(c.status)));
    EXPECT_EQ(request->succeeded(), c.succeeds) << request->error();
    EXPECT_EQ(request->status(), c.status);
    if (!c.succeeds) {
      EXPECT_EQ(request->error(), "HTTP " + std::to_string(c.status));
    }
  }
}

TEST_P(CurlWebClientTest, OnlyHttpAndHttpsAreFetched) {
  const std::string local = "127.0.0.1:" + std::to_string(server_.port());
  const std::string refused[] = {
      "file:///etc/hostname", "ftp://" + local + "/text", "gopher://" + local + "/", local + "/text", "",
      "javascript:alert(1)",  "FILE:///etc/hostname",
  };
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    WebRequestRef request = web::getText(url);
    ASSERT_TRUE(request->finished()) << "refused before it starts";
    EXPECT_EQ(request->state(), WebRequest::State::Failed);
    EXPECT_NE(request->error().find("http"), std::string::npos) << request->error();
  }
  EXPECT_EQ(client_.running(), 0u);
  EXPECT_TRUE(fetchText("HTTP://" + local + "/text")->succeeded());
}

// libcurl refuses an address past its 8 MB input limit when the option is set: the request fails
// at once, naming the option, and nothing is left running.
TEST_P(CurlWebClientTest, AnOptionLibcurlRefusesFailsTheRequest) {
  WebRequestRef request = web::getText(server_.url("/text?") + std::string(9u << 20, 'a'));
  ASSERT_TRUE(request->finished());
  EXPECT_EQ(request->state(), WebRequest::State::Failed);
  EXPECT_NE(request->error().find("CURLOPT_URL"), std::string::npos) << request->error();
  EXPECT_EQ(client_.running(), 0u);
  EXPECT_TRUE(fetchText(server_.url("/text"))->succeeded()) << "the client goes on";
}

TEST_P(CurlWebClientTest, RedirectsAreFollowedOnlyToTheWeb) {
  struct Case {
    const char* path;
    bool succeeds;
    const char* errorMentions;
  };
  const Case cases[] = {
      {"/redirect", true, ""},
      {"/redirect-to-file", false, "\"file\""},
      {"/redirect-to-ftp", false, "\"ftp\""},
      {"/redirect-loop", false, "(5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WebRequestRef request = fetchText(server_.url(c.path));
    EXPECT_EQ(request->succeeded(), c.succeeds) << request->error();
    if (c.succeeds) {
      EXPECT_EQ(request->text(), "Taş Kağıt Makas");
    } else {
      EXPECT_NE(request->error().find(c.errorMentions), std::string::npos) << request->error();
    }
  }
}

TEST_P(CurlWebClientTest, BodiesAreCappedAsTheyArrive) {
  const std::size_t textCap = CurlWebClient::Limits{}.textBytes;
  struct Case {
    const char* name;
    std::string path;
    bool succeeds;
    std::size_t bytes;
  };
  const Case cases[] = {
      {"chunked, under the cap", "/chunked/" + std::to_string(textCap / 2), true, textCap / 2},
      {"chunked, exactly the cap", "/chunked/" + std::to_string(textCap), true, textCap},
      {"chunked, over the cap", "/chunked/" + std::to_string(textCap + 1), false, 0},
      {"chunked, far over the cap", "/chunked/" + std::to_string(textCap * 3), false, 0},
      {"with a length, over the cap", "/sized/" + std::to_string(textCap + 1000), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WebRequestRef request = fetchText(server_.url(c.path));
    EXPECT_EQ(request->succeeded(), c.succeeds) << request->error();
    if (c.succeeds) {
      EXPECT_EQ(request->text().size(), c.bytes);
    } else {
      EXPECT_NE(request->error().find("larger than"), std::string::npos) << request->error();
    }
  }
}

TEST_P(CurlWebClientTest, PicturesHaveALargerCapThanTexts) {
  const std::size_t textCap = CurlWebClient::Limits{}.textBytes;
  WebRequestRef request = web::getImage(server_.url("/big-image/" + std::to_string(textCap * 2)));
  pumpUntilFinished(request);
  EXPECT_TRUE(request->succeeded()) << request->error();
}

TEST_P(CurlWebClientTest, CancelledRequestIsLetGo) {
  WebRequestRef request = web::getText(server_.url("/slow"));
  for (int i = 0; i < 1000 && !server_.slowArrived; ++i) {
    client_.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(server_.slowArrived);
  std::weak_ptr<WebRequest> watched = request;
  request->cancel();
  EXPECT_EQ(request->state(), WebRequest::State::Cancelled);
  EXPECT_EQ(client_.running(), 0u);
  server_.release = true;
  for (int i = 0; i < 20; ++i) client_.pump();
  EXPECT_EQ(request->state(), WebRequest::State::Cancelled);
  request.reset();
  EXPECT_TRUE(watched.expired()) << "the client still holds the cancelled request";
}

TEST_P(CurlWebClientTest, PictureIsDecodedFromItsBytes) {
  WebRequestRef request = web::getImage(server_.url("/image.png"));
  pumpUntilFinished(request);
  ASSERT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->texture(), made_);
  ASSERT_EQ(decoded_.size(), 1u);
  EXPECT_EQ(std::string(decoded_[0].begin(), decoded_[0].end()), kPng);
}

TEST_P(CurlWebClientTest, PictureThatCannotBeDecodedFails) {
  WebRequestRef request = web::getImage(server_.url("/not-a-picture.png"));
  pumpUntilFinished(request);
  EXPECT_EQ(request->state(), WebRequest::State::Failed);
  EXPECT_EQ(request->error(), "image cannot be decoded");
  EXPECT_FALSE(request->texture());
}

TEST_P(CurlWebClientTest, PictureWithAnErrorStatusIsNotDecoded) {
  WebRequestRef request = web::getImage(server_.url("/status/404"));
  pumpUntilFinished(request);
  EXPECT_EQ(request->error(), "HTTP 404");
  EXPECT_TRUE(decoded_.empty());
}

TEST_P(CurlWebClientTest, ServerThatIsNotThereFails) {
  ClosedPort closed;
  ASSERT_GT(closed.port, 0);
  WebRequestRef request = fetchText("http://127.0.0.1:" + std::to_string(closed.port) + "/text");
  EXPECT_EQ(request->state(), WebRequest::State::Failed);
  EXPECT_FALSE(request->error().empty());
}

TEST_P(CurlWebClientTest, ManyRequestsRunSideBySide) {
  std::vector<WebRequestRef> requests;
  for (int i = 0; i < 8; ++i) requests.push_back(web::getText(server_.url(i % 2 ? "/text" : "/status/404")));
  for (const auto& r : requests) pumpUntilFinished(r);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(requests[i]->succeeded(), i % 2 == 1) << i;
}

TEST_P(CurlWebClientTest, AtMostSixTransfersToOneHostRunAtOnceAndTheRestFollow) {
  std::vector<WebRequestRef> requests;
  for (int i = 0; i < 14; ++i) requests.push_back(web::getText(server_.url("/held/" + std::to_string(i))));
  for (const auto& r : requests) pumpUntilFinished(r);
  for (const auto& r : requests) EXPECT_TRUE(r->succeeded()) << r->url() << ": " << r->error();
  EXPECT_EQ(server_.mostHeld, 6);
}

// A transfer ends between frames (the headless wait decodes it then; the mover leaves that to the
// pump); its request is told at the next pump, as ever.
TEST_P(CurlWebClientTest, AnEndedTransferIsToldAtTheNextPump) {
  WebRequestRef request = web::getImage(server_.url("/image.png"));
  waitUntilEnded();
  EXPECT_EQ(request->state(), WebRequest::State::Running);
  client_.pump();
  ASSERT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->texture(), made_);
  EXPECT_EQ(decoded_.size(), 1u);
  EXPECT_EQ(client_.running(), 0u);
  EXPECT_EQ(client_.waiting(), 0u);
}

// A transfer that has ended leaves no socket to wait on; the wait for activity does not sit out
// its time (ten seconds here) but returns for the pump.
TEST_P(CurlWebClientTest, TheWaitForActivityReturnsOnceATransferHasEnded) {
  WebRequestRef request = web::getImage(server_.url("/image.png"));
  waitUntilEnded();
  const auto before = std::chrono::steady_clock::now();
  client_.waitForActivity(10000);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  client_.pump();
  EXPECT_TRUE(request->succeeded()) << request->error();
}

// The mover's picture, decoded aside, never becomes a texture.
TEST_P(CurlWebClientTest, ACancelledRequestThatHadEndedIsNotTold) {
  WebRequestRef request = web::getImage(server_.url("/image.png"));
  waitUntilEnded();
  request->cancel();
  EXPECT_EQ(client_.running(), 0u);
  client_.pump();
  EXPECT_EQ(request->state(), WebRequest::State::Cancelled);
  EXPECT_FALSE(request->texture());
  EXPECT_EQ(client_.waiting(), 0u);
  EXPECT_EQ(decodedAside().size(), GetParam() ? 1u : 0u);
  EXPECT_EQ(madeOn_.size(), GetParam() ? 0u : 1u) << "the headless wait decodes as the transfer ends";
}

// Cancelled in the frame that asks for it (the mover may not have taken it yet): never told, and
// the client goes on.
TEST_P(CurlWebClientTest, ARequestCancelledAsItStartsIsNeverTold) {
  std::vector<WebRequestRef> cancelled;
  for (int i = 0; i < 8; ++i) {
    cancelled.push_back(web::getImage(server_.url("/image.png")));
    cancelled.back()->cancel();
  }
  EXPECT_EQ(client_.running(), 0u);
  WebRequestRef after = fetchText(server_.url("/text"));
  EXPECT_TRUE(after->succeeded()) << after->error();
  for (int i = 0; i < 20; ++i) client_.pump();
  for (const WebRequestRef& request : cancelled) EXPECT_EQ(request->state(), WebRequest::State::Cancelled);
  EXPECT_TRUE(decoded_.empty());
}

// The game's thread is busy drawing and does not pump: only the mover moves the transfers on
// meanwhile, so that the next pump tells them all.
TEST_P(CurlWebClientTest, WhileTheGameThreadIsBusyOnlyTheMoverMovesTransfersOn) {
  constexpr std::size_t kPictures = 20;
  std::vector<WebRequestRef> requests;
  for (std::size_t i = 0; i < kPictures; ++i) requests.push_back(web::getImage(server_.url("/image.png")));
  // The mover's twenty end within two seconds even on a loaded machine; on the game's thread a
  // tenth of a second shows that nothing moves.
  const std::size_t expected = GetParam() ? kPictures : 0;
  const int rounds = GetParam() ? 400 : 20;
  for (int i = 0; i < rounds && client_.waiting() < kPictures; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(client_.waiting(), expected);
  for (const WebRequestRef& request : requests) EXPECT_EQ(request->state(), WebRequest::State::Running);
  if (!GetParam()) return;
  client_.pump();
  for (const WebRequestRef& request : requests) EXPECT_TRUE(request->succeeded()) << request->error();
}

// The mover decodes the pictures it brought, off the game's thread; textures are made only on the
// game's thread, which owns the renderer.
TEST_P(CurlWebClientTest, PicturesAreDecodedOnTheMoverAndMadeTexturesOnTheGameThread) {
  std::vector<WebRequestRef> requests;
  for (int i = 0; i < 6; ++i) requests.push_back(web::getImage(server_.url("/image.png")));
  for (const WebRequestRef& request : requests) pumpUntilFinished(request);
  for (const WebRequestRef& request : requests) EXPECT_TRUE(request->succeeded()) << request->error();
  ASSERT_EQ(madeOn_.size(), requests.size());
  for (std::thread::id thread : madeOn_) EXPECT_EQ(thread, std::this_thread::get_id());
  const std::vector<std::thread::id> aside = decodedAside();
  ASSERT_EQ(aside.size(), GetParam() ? requests.size() : 0u);
  for (std::thread::id thread : aside) EXPECT_NE(thread, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Transfers, CurlWebClientTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "OnTheMover" : "OnTheGameThread";
                         });

TEST(CurlWebClientLifetimeTest, RequestsStillRunningFailWhenTheClientCloses) {
  for (bool mover : {false, true}) {
    SCOPED_TRACE(mover ? "on the mover" : "on the game's thread");
    LocalServer server;
    ASSERT_TRUE(server.listening());
    WebRequestRef slow;
    WebRequestRef ended;
    {
      CurlWebClient client(nullptr);
      if (mover) client.moveOnAside();
      slow = std::make_shared<WebRequest>(server.url("/slow"), WebRequest::Kind::Text);
      ended = std::make_shared<WebRequest>(server.url("/text"), WebRequest::Kind::Text);
      client.start(slow);
      client.start(ended);
      for (int i = 0; i < 400 && client.waiting() == 0; ++i) client.waitForActivity(5);
      ASSERT_EQ(client.waiting(), 1u);
    }
    EXPECT_EQ(slow->state(), WebRequest::State::Failed);
    EXPECT_EQ(slow->error(), "the web client has closed");
    EXPECT_EQ(ended->state(), WebRequest::State::Failed) << "an ended transfer is told only by a pump";
  }
}

}  // namespace
}  // namespace rps
