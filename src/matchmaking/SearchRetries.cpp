/*
 * Doubles the first pause once per try made: made_ at 3 gives 2, 4, 8, then 16.
 */
#include "matchmaking/SearchRetries.h"

namespace rps {

float SearchRetries::nextPause() const {
  float pause = kFirstPause;
  for (int32_t i = 0; i < made_; ++i) pause *= 2;
  return pause;
}

}  // namespace rps
