// The pictures a round ends on (the other moves' hands, a blow's flash) and those the result may
// open with are made while the match screen waits for the players' moves, so that the frames of
// the reveal, the blow and the result only draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/MatchFixture.h"
#include "support/Phone.h"

namespace rps::testing {
namespace {

// A device that draws pictures aside at once and lists the ones it is asked to make.
class PreparingDevice : public NullRenderDevice {
 public:
  using NullRenderDevice::NullRenderDevice;
  void prepareSvg(const std::string& path, int /*width*/, int /*height*/) override { prepared.insert(path); }
  bool svgPrepared(const std::string& path, int /*width*/, int /*height*/) const override {
    return prepared.contains(path);
  }
  TextureRef loadSvg(const std::string& path, int width, int height) override {
    made.push_back(path.substr(path.rfind('/') + 1));
    return std::make_shared<Texture>(width, height, std::make_shared<TextureData>(), path);
  }
  bool madeOne(const std::string& file) const { return std::find(made.begin(), made.end(), file) != made.end(); }

  std::set<std::string> prepared;
  std::vector<std::string> made;
};

class RoundPicturesAheadTest : public MatchFixture {
 protected:
  ScreenOf<PreparingDevice> screen{{1080, 1920}};
  void attachToRuntime() override {
    MatchFixture::attachToRuntime();
    Runtime::get().devices().setRender(&screen.device);
  }
};

TEST_F(RoundPicturesAheadTest, TheOtherMovesHandsAndTheFlashesAreMadeBeforeAnyoneMoves) {
  openMatch(GameMode::TwoPlayers);
  for (int frame = 0; frame < 30; ++frame) {
    Runtime::get().makeAhead(0);  // as a window does after each quiet frame
    step();
  }
  ASSERT_TRUE(controls->isIdle()) << "no round has started";
  for (const char* file : {"hand_paper.svg", "hand_scissors.svg", "crash_1.svg", "crash_2.svg", "crash_3.svg"})
    EXPECT_TRUE(screen.device.madeOne(file)) << file;
}

// Which headline and winner picture the result shows is known only as it opens: all of them are
// made while the match runs.
TEST_F(RoundPicturesAheadTest, TheResultsHeadlinesAndWinnersAreMadeBeforeTheMatchEnds) {
  openMatch(GameMode::TwoPlayers);
  for (int frame = 0; frame < 30; ++frame) {
    Runtime::get().makeAhead(0);
    step();
  }
  for (const char* file : {"headline_victory.svg", "headline_lose.svg", "winner_p1.svg", "winner_p2.svg"})
    EXPECT_TRUE(screen.device.madeOne(file)) << file;
}

}  // namespace
}  // namespace rps::testing
