#pragma once
// How the opponent search asks the feed again when too few young people came back: after a
// pause that doubles from try to try, a bounded number of times; then it gives up.
#include <cstdint>

namespace rps {

class SearchRetries {
 public:
  static constexpr int32_t kMostTries = 5;
  static constexpr float kFirstPause = 2;

  // A new search: no try made yet.
  void reset() { made_ = 0; }
  bool exhausted() const { return made_ >= kMostTries; }
  // The game-clock seconds before the next try: 2, 4, 8, 16, 32.
  float nextPause() const;
  // Counts the try being made now; its number, from 1.
  int32_t take() { return ++made_; }
  int32_t made() const { return made_; }

 private:
  int32_t made_ = 0;
};

}  // namespace rps
