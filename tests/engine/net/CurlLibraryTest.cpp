#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/LibrariesAhead.h"
#include "engine/net/CurlLibrary.h"

namespace rps {
namespace {

// Whether each request asks first, or the thread opened ahead is still at work, every caller
// gets the one library, whole.
TEST(CurlLibraryTest, CallersAtOnceGetTheOneLibraryOpenedAhead) {
  LibrariesAhead ahead({[] {
    std::string error;
    curl::api(error);
  }});
  std::vector<const curl::Api*> seen(4, nullptr);
  std::vector<std::thread> callers;
  for (auto& slot : seen)
    callers.emplace_back([&slot] {
      std::string error;
      slot = curl::api(error);
      EXPECT_EQ(error, "");
    });
  for (auto& caller : callers) caller.join();
  for (const curl::Api* api : seen) EXPECT_EQ(api, seen.front());
  ASSERT_NE(seen.front(), nullptr);
  const curl::Api& api = *seen.front();
  CURL* easy = api.easy_init();
  ASSERT_NE(easy, nullptr);
  EXPECT_EQ(api.easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1/"), CURLE_OK);
  api.easy_cleanup(easy);
  EXPECT_STREQ(api.multi_strerror(CURLM_OK), "No error");
}

}  // namespace
}  // namespace rps
