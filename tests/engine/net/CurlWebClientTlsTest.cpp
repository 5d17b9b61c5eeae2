// TLS roots: a server whose CA no system trusts is reached only with that CA's roots, which is how
// a phone without roots of its own reaches the feed through the ones the game ships.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "OwnCaHttpsServer.h"
#include "engine/net/CurlWebClient.h"
#include "platform/Assets.h"
#include "platform/Web.h"

namespace rps {
namespace {

class CurlWebClientTlsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.listening()) << "openssl s_server does not start"; }

  std::string caRoots() const {
    std::ifstream in(server_.caFile());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  WebRequestRef fetch(const std::string& url) {
    auto request = std::make_shared<WebRequest>(url, WebRequest::Kind::Text);
    client_.start(request);
    for (int i = 0; i < 2000 && !request->finished(); ++i) {
      client_.pump();
      if (!request->finished()) client_.waitForActivity(5);
    }
    EXPECT_TRUE(request->finished()) << url << " never finished";
    return request;
  }

  nettest::OwnCaHttpsServer server_;
  CurlWebClient client_{nullptr};
};

TEST_F(CurlWebClientTlsTest, TheServersOwnCaLetsTheAnswerThrough) {
  client_.useCaRoots(caRoots());
  WebRequestRef request = fetch(server_.url("/hello.txt"));
  EXPECT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->text(), "Merhaba");
}

TEST_F(CurlWebClientTlsTest, WithTheSystemsRootsTheUnknownCaIsRefused) {
  WebRequestRef request = fetch(server_.url("/hello.txt"));
  EXPECT_FALSE(request->succeeded());
  EXPECT_EQ(request->text(), "");
}

TEST_F(CurlWebClientTlsTest, RootsWithoutACertificateRefuseEveryServer) {
  client_.useCaRoots("no certificate here\n");
  WebRequestRef request = fetch(server_.url("/hello.txt"));
  EXPECT_FALSE(request->succeeded());
}

TEST_F(CurlWebClientTlsTest, GoingBackToTheSystemsRootsRefusesTheUnknownCaAgain) {
  client_.useCaRoots(caRoots());
  ASSERT_TRUE(fetch(server_.url("/hello.txt"))->succeeded());
  client_.useCaRoots("");
  // The connection verified against the test CA must not be reused for the system's roots.
  EXPECT_FALSE(fetch(server_.url("/hello.txt"))->succeeded());
}

// The roots the game ships (read as a phone reads them, through the asset reader) reach libcurl
// whole: the test CA is none of them, and one added after them is still read.
TEST_F(CurlWebClientTlsTest, TheShippedRootsAreTakenWhole) {
  assets::setRoot(RPS_ASSET_DIR);
  std::optional<std::string> shipped = assets::read("cacert.pem");
  ASSERT_TRUE(shipped) << "assets/cacert.pem cannot be read";
  client_.useCaRoots(*shipped);
  EXPECT_FALSE(fetch(server_.url("/hello.txt"))->succeeded());
  client_.useCaRoots(*shipped + caRoots());
  WebRequestRef request = fetch(server_.url("/hello.txt"));
  EXPECT_TRUE(request->succeeded()) << request->error();
}

// The shipped roots are used only where libcurl's own are missing; this desktop has them.
TEST(SystemCaRootsTest, ThisDesktopHasItsOwn) { EXPECT_TRUE(systemHasCaRoots()); }

}  // namespace
}  // namespace rps
