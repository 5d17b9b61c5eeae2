// The picture index's text: what it lists, the lines it refuses, and the text written for it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/PictureIndex.h"

namespace rps::pictureindex {
namespace {

TEST(PictureIndexTest, ListsEachDrawingBesideCommentsAndBlankLines) {
  std::string error;
  // Fields may be parted by several spaces or a tab, a comment may be indented, and the last line
  // needs no line end.
  auto sizes = parse("# a comment\n\nart/signin/logo 563 347\r\n  # indented comment\nflags/tr\t120  80", error);
  ASSERT_TRUE(sizes) << error;
  // A failed ASSERT leaves the test here, before at() would throw for a name that is not listed.
  ASSERT_EQ(sizes->size(), 2u);
  EXPECT_EQ(sizes->at("art/signin/logo").width, 563.0f);
  EXPECT_EQ(sizes->at("art/signin/logo").height, 347.0f);
  EXPECT_EQ(sizes->at("flags/tr").width, 120.0f);
  EXPECT_EQ(sizes->at("flags/tr").height, 80.0f);
  EXPECT_TRUE(parse("", error)->empty());
}

struct RefusedLine {
  const char* text;
  const char* error;
  friend void PrintTo(const RefusedLine& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }
};

class PictureIndexRefusalTest : public ::testing::TestWithParam<RefusedLine> {};

// Runs once for each line below; the text must be refused as a whole, with the message matching
// word for word.
TEST_P(PictureIndexRefusalTest, NamesTheLineAndWhatIsWrong) {
  std::string error;
  EXPECT_FALSE(parse(GetParam().text, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PictureIndexRefusalTest,
    ::testing::Values(RefusedLine{"logo 563\n", "line 1 is not a name, a width and a height"},
                      RefusedLine{"# ok\nlogo 563 347 9\n", "line 2 is not a name, a width and a height"},
                      RefusedLine{"logo wide 347\n", "line 1 is not a name, a width and a height"},
                      RefusedLine{"logo 563.5 347\n", "line 1 is not a name, a width and a height"},
                      RefusedLine{"logo 0 347\n", "line 1 is not a name, a width and a height"},
                      RefusedLine{"logo -563 347\n", "line 1 is not a name, a width and a height"},
                      RefusedLine{"logo 563 99999999999\n", "line 1 is not a name, a width and a height"},
                      RefusedLine{"logo 1 2\nflag 3 4\nlogo 5 6\n", "line 3 names logo a second time"}));

TEST(PictureIndexTest, WritesWhatItReadsBackUnderItsComment) {
  std::string error;
  const Sizes sizes{{"art/common/coin", {72, 72}}, {"flags/gb", {120, 80}}};
  // Each line of the comment needs its own mark, or its second line would be read back as a
  // drawing.
  const std::string text = write(sizes, "first line\nsecond line", error);
  EXPECT_EQ(text, "# first line\n# second line\nart/common/coin 72 72\nflags/gb 120 80\n");
  // Reading the written text again shows that the two directions agree: the comment adds no entry
  // and the sizes survive.
  auto back = parse(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->size(), 2u);
  EXPECT_EQ(back->at("flags/gb").height, 80.0f);
}

TEST(PictureIndexTest, WritesNoSizeThatIsNotWhole) {
  std::string error;
  // The width of 10.5 is enough for a refusal although the height is whole; parse() would not take
  // such a line back. The error names the drawing, as there is no line number to give.
  EXPECT_EQ(write({{"art/odd", {10.5f, 4}}}, "", error), "");
  EXPECT_EQ(error, "art/odd declares no whole size above zero");
}

}  // namespace
}  // namespace rps::pictureindex
