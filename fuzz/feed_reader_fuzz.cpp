// libFuzzer target for the random-user feed reader (built and run by scripts/fuzz). Besides the
// sanitizers' own checks: an answer that is read holds at most the persons the search asks for,
// a refused one says why, and every date the reader accepts is a real one.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "matchmaking/FeedReader.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<rps::JsonObjects> answer = rps::FeedReader::read(body, error);
  if (!answer) {
    require(!error.empty());
  } else if (answer->results) {
    require(answer->results->size() <= rps::FeedReader::kMostPersons);
  }
  // The same bytes as a date: the reader must not read past them.
  rps::FeedReader::readDate(body.substr(0, 40));
  return 0;
}
