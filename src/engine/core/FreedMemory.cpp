#include "engine/core/FreedMemory.h"

#include <chrono>
#include <cstdlib>  // says whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rps {

double FreedMemory::handBackWhenDue(double now) {
  if (!due(now)) return 0;
  last_ = now;
  handedBack_ = true;
  const auto began = std::chrono::steady_clock::now();
  handBack();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

bool FreedMemory::handBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
  return true;
#else
  return false;
#endif
}

void FreedMemory::tuneMalloc() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kMappedBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
#endif
}

}  // namespace rps
