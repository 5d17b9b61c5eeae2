#include <SDL_error.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/SharedLibrary.h"

namespace rps::sharedlibrary {
// The lookup order by name, in the tests' names and messages.
void PrintTo(Lookup lookup, std::ostream* os) { *os << (lookup == Lookup::GameFirst ? "GameFirst" : "OwnFirst"); }
}  // namespace rps::sharedlibrary

namespace rps {
namespace {

using sharedlibrary::Lookup;

class SharedLibraryTest : public ::testing::TestWithParam<Lookup> {};

// zlib stands for any library the game opens: the game links it too, so it is there.
TEST_P(SharedLibraryTest, OpensTheFirstNameThatExistsAndFindsItsFunctions) {
  // The name that cannot be opened comes first, so the call succeeds only if it goes on to the
  // next one.
  void* library = sharedlibrary::openFirstOf({"libno-such-library.so.9", "libz.so.1"}, GetParam());
  ASSERT_NE(library, nullptr) << SDL_GetError();
  // A symbol carries no type, so this declaration must match the library's own signature; nothing
  // would report a mismatch.
  const char* (*zlibVersion)() = nullptr;
  std::string missing;
  EXPECT_TRUE(sharedlibrary::find(library, "zlibVersion", zlibVersion, missing));
  ASSERT_NE(zlibVersion, nullptr);
  EXPECT_EQ(std::string(zlibVersion()).substr(0, 2), "1.");
  // Unloaded last, after the function has been called and its text copied into a string.
  SDL_UnloadObject(library);
}

TEST_P(SharedLibraryTest, AMissingLibraryLeavesItsNameInTheError) {
  // SDL keeps its last error until it is replaced or cleared, so without this an older message
  // could be the one searched below.
  SDL_ClearError();
  EXPECT_EQ(sharedlibrary::openFirstOf({"libno-such-library.so.9"}, GetParam()), nullptr);
  EXPECT_NE(std::string(SDL_GetError()).find("libno-such-library.so.9"), std::string::npos) << SDL_GetError();
}

TEST_P(SharedLibraryTest, MissingFunctionsAreListedByName) {
  void* library = sharedlibrary::openFirstOf({"libz.so.1"}, GetParam());
  ASSERT_NE(library, nullptr) << SDL_GetError();
  void (*absent)() = nullptr;
  std::string missing;
  EXPECT_FALSE(sharedlibrary::find(library, "no_such_function", absent, missing));
  // Both lookups write to the same string, which gathers the names with a comma between them
  // instead of keeping the last.
  EXPECT_FALSE(sharedlibrary::find(library, "nor_this_one", absent, missing));
  EXPECT_EQ(missing, "no_such_function, nor_this_one");
  SDL_UnloadObject(library);
}

INSTANTIATE_TEST_SUITE_P(BothLookups, SharedLibraryTest, ::testing::Values(Lookup::GameFirst, Lookup::OwnFirst),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
}  // namespace rps

namespace rps {
namespace {

int findCalls = 0;

bool findZlibVersion(void* library, std::string& missing) {
  ++findCalls;
  const char* (*zlibVersion)() = nullptr;
  return sharedlibrary::find(library, "zlibVersion", zlibVersion, missing);
}

bool findWhatZlibLacks(void* library, std::string& missing) {
  ++findCalls;
  void (*absent)() = nullptr;
  return sharedlibrary::find(library, "no_such_function", absent, missing);
}

struct OnceCase {
  const char* name;
  const char* file;
  sharedlibrary::OpenedOnce::FindAll findAll;
  bool opens;
  const char* errorStart;
  friend void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name << " (" << c.file << ")"; }
};

class OpenedOnceTest : public ::testing::TestWithParam<OnceCase> {};

// The first call decides: later ones give its answer without opening or looking again.
TEST_P(OpenedOnceTest, TheFirstAnswerStands) {
  const OnceCase& c = GetParam();
  findCalls = 0;
  sharedlibrary::OpenedOnce library("The library", {c.file}, c.findAll);
  for (int call = 0; call < 2; ++call) {
    std::string error = "stale";
    EXPECT_EQ(library.open(error), c.opens);
    // rfind with position 0 matches at the very start only, so this asks whether the error begins
    // with the text. An empty text, as in the Opens case, matches any error.
    EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
  }
  // At most one, not exactly one, which leaves room for the missing library, where there is
  // nothing to look in.
  EXPECT_LE(findCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Libraries, OpenedOnceTest,
                         ::testing::Values(OnceCase{"Opens", "libz.so.1", findZlibVersion, true, ""},
                                           OnceCase{"Missing", "libno-such-library.so.9", findZlibVersion, false,
                                                    "The library cannot be loaded: "},
                                           OnceCase{"Lacking", "libz.so.1", findWhatZlibLacks, false,
                                                    "The library lacks no_such_function"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rps
