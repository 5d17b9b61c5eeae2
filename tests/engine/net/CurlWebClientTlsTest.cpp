// TLS roots: a server whose CA no system trusts is reached only with that CA's file, which is how
// a phone without a CA file of its own reaches the feed through the file the game ships.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "OwnCaHttpsServer.h"
#include "engine/net/CurlWebClient.h"
#include "platform/Web.h"

namespace rps {
namespace {

class CurlWebClientTlsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.listening()) << "openssl s_server does not start"; }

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

TEST_F(CurlWebClientTlsTest, TheServersOwnCaFileLetsTheAnswerThrough) {
  client_.useCaFile(server_.caFile());
  WebRequestRef request = fetch(server_.url("/hello.txt"));
  EXPECT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->text(), "Merhaba");
}

TEST_F(CurlWebClientTlsTest, WithTheSystemsRootsTheUnknownCaIsRefused) {
  WebRequestRef request = fetch(server_.url("/hello.txt"));
  EXPECT_FALSE(request->succeeded());
  EXPECT_EQ(request->text(), "");
}

TEST_F(CurlWebClientTlsTest, AMissingCaFileRefusesEveryServer) {
  client_.useCaFile(server_.caFile() + ".missing");
  WebRequestRef request = fetch(server_.url("/hello.txt"));
  EXPECT_FALSE(request->succeeded());
}

TEST_F(CurlWebClientTlsTest, GoingBackToTheSystemsRootsRefusesTheUnknownCaAgain) {
  client_.useCaFile(server_.caFile());
  ASSERT_TRUE(fetch(server_.url("/hello.txt"))->succeeded());
  client_.useCaFile("");
  // The connection verified against the test CA must not be reused for the system's roots.
  EXPECT_FALSE(fetch(server_.url("/hello.txt"))->succeeded());
}

// The shipped file is used only where libcurl's own roots are missing; this desktop has them.
TEST(CaFileWhenSystemHasNoneTest, TheSystemsRootsWinWhereTheyExist) {
  char pattern[] = "/tmp/rps-ca-choice-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string shipped = std::string(pattern) + "/cacert.pem";
  std::ofstream(shipped) << "-----BEGIN CERTIFICATE-----\n";
  EXPECT_EQ(caFileWhenSystemHasNone(""), "");
  EXPECT_EQ(caFileWhenSystemHasNone(shipped + ".missing"), "") << "a file that is not there is never chosen";
  EXPECT_EQ(caFileWhenSystemHasNone(shipped), "") << "this machine has a CA file of its own";
  std::remove(shipped.c_str());
  ::rmdir(pattern);
}

}  // namespace
}  // namespace rps
