// A text wider than its label: it shrinks to fit down to its floor, then it is cut after a whole
// character and ends with an ellipsis.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TextFit.h"

namespace rps {
namespace {

// Ten units a character (UTF-8 continuation bytes add nothing), the ellipsis one character.
float tenPerCharacter(const std::string& s) {
  float width = 0;
  for (unsigned char c : s) width += (c & 0xC0) != 0x80 ? 10.0f : 0.0f;
  return width;
}

struct FitCase {
  const char* text;
  float width;
  float smallest;
  const char* shown;
  float scale;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.text << " in " << c.width; }

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, ShrinksToItsFloorThenCutsWithAnEllipsis) {
  const FitCase& c = GetParam();
  FittedText fitted = fitText(c.text, c.width, c.smallest, tenPerCharacter);
  EXPECT_EQ(fitted.text, c.shown);
  EXPECT_FLOAT_EQ(fitted.scale, c.scale);
  if (c.width > 0) {
    EXPECT_LE(tenPerCharacter(fitted.text) * fitted.scale, c.width + 1e-3f) << "it fits the label";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFit,
    ::testing::Values(FitCase{"DENIZ", 100, 0.7f, "DENIZ", 1},              // fits: as it is
                      FitCase{"ABCDEFGHIJ", 80, 0.7f, "ABCDEFGHIJ", 0.8f},  // a little too long: shrinks
                      FitCase{"ABCDEFGHIJ", 70, 0.7f, "ABCDEFGHIJ", 0.7f},  // exactly at its floor
                      FitCase{"ABCDEFGHIJKLMNOPQRST", 70, 0.7f, "ABCDEFGHI\xE2\x80\xA6", 0.7f},
                      FitCase{"ABCDEFGHIJKLMNOPQRST", 70, 0, "ABCDEFGHIJKLMNOPQRST", 0.35f},  // no floor
                      // whole characters only: Ş and Ğ are two bytes each
                      FitCase{"\xC5\x9E\xC4\x9E\xC5\x9E\xC4\x9E\xC5\x9E\xC4\x9E", 35, 0.7f,
                              "\xC5\x9E\xC4\x9E\xC5\x9E\xC4\x9E\xE2\x80\xA6", 0.7f},
                      // a cut never leaves a space before the ellipsis
                      FitCase{"ABCD EFGHIJKLMNOP", 42, 0.7f, "ABCD\xE2\x80\xA6", 0.7f},
                      FitCase{"ABCDEFGH", 0, 0.7f, "ABCDEFGH", 1}));  // a label without a width

TEST(TextFitLongName, ANinetyLetterNameInTheProfileKeepsAReadableSizeAndItsStart) {
  const std::string name(90, 'A');
  FittedText fitted = fitText(name, 420, 0.7f, tenPerCharacter);
  EXPECT_FLOAT_EQ(fitted.scale, 0.7f);
  EXPECT_EQ(fitted.text, std::string(59, 'A') + "\xE2\x80\xA6");  // 60 characters of 10 at 0.7 = 420
}

}  // namespace
}  // namespace rps
