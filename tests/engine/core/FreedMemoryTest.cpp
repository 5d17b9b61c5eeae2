// Freed memory goes back to the system between frames, once a period.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/FreedMemory.h"

namespace rps {
namespace {

TEST(FreedMemoryTest, IsDueAtFirstAndThenOncePerPeriod) {
  FreedMemory freed(1.0);
  EXPECT_TRUE(freed.due(50.0));
  freed.handBackWhenDue(50.0);
  struct Case {
    double now;
    bool due;
  };
  for (const Case& c : {Case{50.2, false}, Case{50.999, false}, Case{51.0, true}, Case{60.0, true}}) {
    EXPECT_EQ(freed.due(c.now), c.due) << c.now;
  }
  EXPECT_EQ(freed.handBackWhenDue(50.5), 0.0) << "not due: nothing done";
  freed.handBackWhenDue(51.5);
  EXPECT_FALSE(freed.due(52.0)) << "the period runs from the last time";
  EXPECT_TRUE(freed.due(52.5));
}

// The sanitizers bring a malloc of their own, which the C library's trimming does not reach.
#if defined(__SANITIZE_ADDRESS__)
#define RPS_OTHER_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RPS_OTHER_MALLOC 1
#endif
#endif

#if defined(__GLIBC__) && !defined(RPS_OTHER_MALLOC)
// Resident kibibytes of this process.
long residentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Each of its pages written, so that it is resident.
char* touched(void* block, std::size_t bytes) {
  auto* bytesOf = static_cast<volatile char*>(block);
  for (std::size_t b = 0; b < bytes; b += 4096) bytesOf[b] = 1;
  return static_cast<char*>(block);
}

// Once a big block has been freed, glibc's malloc would take the next from its heap and keep it
// resident after it is freed.
TEST(FreedMemoryTest, APictureSizedBlockGoesBackAsItIsFreed) {
  FreedMemory::tuneMalloc();
  constexpr std::size_t kBytes = FreedMemory::kMappedBytes;
  std::free(touched(std::malloc(2 * kBytes), 2 * kBytes));
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  char* block = touched(std::malloc(kBytes), kBytes);
  if (mallinfo2().hblkhd < mappedBefore + kBytes) {
    // Earlier tests in this process left a free block that large in the heap, which malloc
    // rightly reuses (it is resident already); alone, the test starts from a heap without one.
    std::free(block);
    GTEST_SKIP() << "the heap already holds a free block of " << kBytes << " bytes";
  }
  const long before = residentKib();
  std::free(block);
  EXPECT_LT(residentKib(), before - static_cast<long>(kBytes / 1024 / 2));
}

// Blocks freed between blocks still in use stay resident until handed back.
TEST(FreedMemoryTest, HandsBackMemoryFreedAmidMemoryInUse) {
  constexpr int kBlocks = 512;
  constexpr std::size_t kBlockBytes = 64 * 1024;  // below malloc's own mmap threshold
  std::vector<char*> freedLater, kept;
  for (int i = 0; i < kBlocks; ++i) {
    freedLater.push_back(touched(std::malloc(kBlockBytes), kBlockBytes));
    kept.push_back(static_cast<char*>(std::malloc(4096)));  // larger than malloc keeps aside
  }
  for (char* block : freedLater) std::free(block);
  const long before = residentKib();
  ASSERT_TRUE(FreedMemory::handBack());
  const long after = residentKib();
  for (char* block : kept) std::free(block);
  EXPECT_LT(after, before - static_cast<long>(kBlocks * kBlockBytes / 1024 / 2));
}
#endif

}  // namespace
}  // namespace rps
