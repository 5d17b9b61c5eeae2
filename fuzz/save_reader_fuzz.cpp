// libFuzzer target for the save-stream reader (built and run by scripts/fuzz-save-reader).
// Besides the sanitizers' own checks: whatever the reader takes must come back unchanged
// through the writer, and a PlayerData it finds must survive a save and a load.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/ObjectStream.h"
#include "profile/SaveManager.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void checkStream(const std::uint8_t* data, std::size_t size) {
  rps::objectstream::ReadResult first = rps::objectstream::read(data, size);
  if (!first.object) {
    require(!first.error.empty());
    return;
  }
  require(first.consumed > 0 && first.consumed <= size);
  std::vector<std::uint8_t> rewritten = rps::objectstream::write(*first.object);
  rps::objectstream::ReadResult second = rps::objectstream::read(rewritten.data(), rewritten.size());
  require(second.object && *second.object == *first.object);
  require(second.consumed == rewritten.size());
}

void checkPlayerData(const std::uint8_t* data, std::size_t size) {
  rps::DecodedPlayerData decoded = rps::decodePlayerData(std::vector<std::uint8_t>(data, data + size));
  if (!decoded.data) return;
  rps::DecodedPlayerData again = rps::decodePlayerData(rps::encodePlayerData(*decoded.data));
  require(again.data && *again.data == *decoded.data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkStream(data, size);
  checkPlayerData(data, size);
  return 0;
}
