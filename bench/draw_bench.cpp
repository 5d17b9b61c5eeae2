// How long the software renderer takes to draw each screen of a mode-0 journey, at a phone's
// resolution (1080 x 1920 unless given), against a reference drawn on the same device in the
// same process: one full-screen opaque picture (what an empty engine spends on a frame).
//   rps_draw_bench [WxH] [--frames N] [--quads]
//   rps_draw_bench [WxH] --every-frame SCRIPT [--start SCREEN] [--mode 0|1]
// The journey is bench/screens/journey.rps; each "screenshot NAME.png" line there is the moment
// a screen is measured (no file is written). The last N frames of the wait before it are the
// measured ones: the game steps a frame between two draws (outside the timed part), so what
// moves is drawn anew, and the journey keeps its timing. The first of them makes the screen's
// textures and is told apart from the steady frames. --quads lists the last frame's quads.
// --every-frame runs a driver script instead (a two-player match: tests/journeys/
// two_player_match.rps with --start GameScreen --mode 1; the journey itself for its screen
// changes) and draws every frame, as a window does, making textures ahead after each as a
// window does: the frames' real time (the game's step, the draw and the making ahead, not the
// wait for the network) at their peak, over the slowest 1 % and on average, beside the
// reference, then the slowest frames with the log line written before each. Run it on one core
// (taskset -c N) for what a phone's core spends on each frame.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FeedService.h"
#include "QuadTally.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ScriptDriver.h"
#include "engine/headless/ScriptFile.h"
#include "engine/net/CurlWebClient.h"
#include "engine/sdl/HeadlessDevices.h"
#include "engine/standins/AdSdkStandIn.h"
#include "engine/standins/SocialSdkStandIn.h"
#include "matchmaking/FeedAddress.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Web.h"
#include "profile/SaveManager.h"
#include "screens/ScreenTable.h"
#include "shared/GameMode.h"
#include "shared/Settings.h"

namespace {

using namespace rps;
using Clock = std::chrono::steady_clock;

// The log line last written, so that a frame can be told by what happened before it.
std::string& lastLogLine() {
  static std::string line;
  return line;
}

// The frames of a whole script, each step and draw timed: the peak, the slowest 1 % and the mean,
// then the slowest frames, each after the log line written last before it (a screen load, a panel
// that opens).
int everyFrame(ScriptDriver& driver, std::istream& script, double referenceMs, const std::string& timesFile) {
  struct Frame {
    double ms;
    std::size_t index;
    std::string after;
  };
  std::vector<Frame> frames;
  Clock::time_point began{};
  std::string before;
  // Each frame's draw is timed with its step: from the end of one frame to the start of the next.
  driver.setBeforeFrame([&] {
    if (began != Clock::time_point{}) {
      Runtime::get().draw();
      Runtime::get().makeAhead(std::chrono::duration<double>(Clock::now() - began).count());
      frames.push_back(
          {std::chrono::duration<double, std::milli>(Clock::now() - began).count(), frames.size(), before});
    }
    before = lastLogLine();
    began = Clock::now();
  });
  std::vector<std::string> lines;
  std::string error;
  const std::string text{std::istreambuf_iterator<char>(script), {}};
  const bool split = script::splitScript(text, "script", lines, error);
  // A screenshot's file writing is no frame of the game's.
  std::erase_if(lines, [](const std::string& line) { return line.rfind("screenshot ", 0) == 0; });
  const int code = split ? driver.run(lines) : 2;
  if (frames.size() < 2 || code != 0) {
    std::printf("the script failed (%d) after %zu frames\n", code, frames.size());
    return 1;
  }
  if (!timesFile.empty()) {
    std::ofstream times(timesFile);
    for (std::size_t i = 0; i < frames.size(); ++i) times << i << ' ' << frames[i].ms << ' ' << frames[i].after << '\n';
  }
  // The first frame makes the first screen's textures; the others are the game running.
  const double opening = frames.front().ms;
  frames.erase(frames.begin());
  std::vector<Frame> slowestFirst = frames;
  std::stable_sort(slowestFirst.begin(), slowestFirst.end(),
                   [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
  double sum = 0;
  for (const Frame& f : frames) sum += f.ms;
  const double mean = sum / static_cast<double>(frames.size());
  const double peak = slowestFirst.front().ms;
  const double slowest = slowestFirst[frames.size() / 100].ms;
  std::printf("the first frame %.2f ms; the %zu after it: peak %.2f ms, slowest 1%% from %.2f ms, mean %.2f ms\n",
              opening, frames.size(), peak, slowest, mean);
  std::printf("reference %.2f ms; ratios: peak %.2f, slowest 1%% %.2f, mean %.2f\n", referenceMs, peak / referenceMs,
              slowest / referenceMs, mean / referenceMs);
  std::printf("the slowest frames, each after the log line before it:\n");
  for (std::size_t i = 0; i < std::min<std::size_t>(12, slowestFirst.size()); ++i)
    std::printf("%8.2f ms  frame %zu  after: %s\n", slowestFirst[i].ms, slowestFirst[i].index,
                slowestFirst[i].after.c_str());
  return 0;
}

struct Timing {
  double first = 0;   // ms of the first frame: a player sees it once per screen
  double steady = 0;  // ms per frame of the others
};

double milliseconds(const std::function<void()>& work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// `frames` frames (at least two), each after a step of the game that is not timed.
Timing timed(int frames, const std::function<void()>& step, const std::function<void()>& drawFrame) {
  Timing t;
  step();
  t.first = milliseconds(drawFrame);
  for (int i = 1; i < frames; ++i) {
    step();
    t.steady += milliseconds(drawFrame);
  }
  t.steady /= frames - 1;
  return t;
}

// The part without its last `frames` frames, which the bench steps itself; false when the part
// does not end in a wait that long.
bool withoutLastFrames(std::string& part, int frames, float frameSeconds) {
  auto start = part.rfind("\nwait ", part.size() - 2);
  if (start == std::string::npos) return false;
  double seconds = std::atof(part.c_str() + start + 6);
  long count = static_cast<long>(std::ceil(seconds / frameSeconds - 1e-9)) - frames;
  if (count < 0) return false;
  char wait[64];
  // Half a frame short of the count, so that the driver's rounding up gives the count itself.
  std::snprintf(wait, sizeof wait, "\nwait %.9f\n", (static_cast<double>(count) - 0.5) * frameSeconds);
  part = part.substr(0, start) + (count > 0 ? wait : "\n");
  return true;
}

// Splits the journey at its screenshot lines: each part ends where a screen is measured.
std::vector<std::pair<std::string, std::string>> stages(std::istream& script) {
  std::vector<std::pair<std::string, std::string>> out;
  std::string part, line;
  while (std::getline(script, line)) {
    if (line.rfind("screenshot ", 0) == 0) {
      std::string name = line.substr(11);
      out.emplace_back(name.substr(0, name.rfind('.')), part);
      part.clear();
    } else {
      part += line + "\n";
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1080, height = 1920, frames = 30;
  bool listQuads = false;
  std::string scriptFile = RPS_BENCH_DIR "/screens/journey.rps", start, every, timesFile;
  std::optional<GameMode> mode;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      frames = std::max(2, std::atoi(argv[++i]));
    else if (a == "--quads")
      listQuads = true;
    else if (a == "--every-frame" && i + 1 < argc)
      scriptFile = every = argv[++i];
    else if (a == "--frame-times" && i + 1 < argc)
      timesFile = argv[++i];
    else if (a == "--start" && i + 1 < argc)
      start = argv[++i];
    else if (a == "--mode" && i + 1 < argc)
      mode = gameModeFromNumber(std::atoi(argv[++i]));
    else if (std::sscanf(a.c_str(), "%dx%d", &width, &height) != 2) {
      std::fprintf(
          stderr,
          "usage: rps_draw_bench [WxH] [--frames N] [--quads]\n"
          "       rps_draw_bench [WxH] --every-frame SCRIPT [--start SCREEN] [--mode 0|1] [--frame-times FILE]\n");
      return 2;
    }
  }
  std::ifstream script(scriptFile);
  if (!script) return 2;

  assets::setRoot(RPS_ASSET_DIR);
  log::setTracing(true);  // the journey waits for screen loads
  Random::seed(1);
  Runtime::get().regionCode = "GB";
  screens::registerAll();
  auto data = std::filesystem::temp_directory_path() / ("rps-draw-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  SaveManager saves(data.string());
  SaveManager::registerInstance(&saves);
  feed::FeedService feedService(feed::ServiceOptions{});
  if (feedService.start(0)) FeedAddress::set(feedService.baseUrl());

  std::string error;
  auto devices = HeadlessDevices::open(
      width, height, {assets::path("fonts/LeagueSpartan-Bold.otf"), assets::path("fonts/Quicksand-Bold.ttf")}, error);
  if (!devices) {
    std::fprintf(stderr, "rps_draw_bench: %s\n", error.c_str());
    return 1;
  }
  devices->install();
  devices->renderDevice().drawAhead(true);  // every frame is drawn, as in a window
  constexpr float kFrameSeconds = 1.0f / 60.0f;
  ScriptDriver driver({kFrameSeconds, "journey.rps"});
  log::setSink([&driver](log::Level, std::string_view text) {
    lastLogLine() = text;
    driver.noteLogLine(std::string(text));
  });
  SocialSdkStandIn social;
  social::setSdk(&social);
  AdSdkStandIn adverts;
  ads::setSdk(&adverts);
  driver.addStandIn("ad close", [&adverts](std::string& e) { return adverts.closeAdvert(e); });
  CurlWebClient web([&devices](const std::vector<unsigned char>& bytes, int largestSide) {
    return devices->renderDevice().decodeImage(bytes, largestSide);
  });
  setWebClient(&web);
  Runtime::get().devices().setRequestPump([&web] { web.pump(); });
  // The frames run undrawn until a screen is measured; a window makes textures ahead after each.
  driver.setBeforeFrame([&web] {
    Runtime::get().makeAhead(0);
    web.waitForActivity(16);
  });
  // A player who has seen the rules card: the journey's screens are the ones it measures.
  Settings::device.rulesSeen = true;
  if (mode) Settings::gameMode = *mode;
  if (start.empty())
    Screens::load(0);
  else
    Screens::load(start);

  // The reference: one opaque picture over the whole screen.
  std::vector<unsigned> opaque(static_cast<std::size_t>(width) * height, 0x3080c0ffu);
  TextureRef full = devices->renderDevice().createTexture(width, height, opaque.data(), false);
  const Vec2 corners[4] = {{0, static_cast<float>(height)},
                           {static_cast<float>(width), static_cast<float>(height)},
                           {static_cast<float>(width), 0},
                           {0, 0}};
  RenderDevice& device = devices->renderDevice();
  auto reference = [&] {
    device.clear(Color{0, 0, 0, 1});
    device.drawQuad(*full, {0, 0, static_cast<float>(width), static_cast<float>(height)}, corners, Color{1, 1, 1, 1});
    device.present();
  };

  int code = 0;
  std::istringstream noMoreScript;  // the screens' part has nothing to measure after --every-frame
  if (!every.empty()) {
    Timing ref = timed(
        frames, [] {}, reference);
    std::printf("every frame of %s at %dx%d; reference: one full-screen opaque picture\n", every.c_str(), width,
                height);
    code = everyFrame(driver, script, ref.steady, timesFile);
  } else {
    std::printf("software drawing at %dx%d, %d frames each; reference: one full-screen opaque picture\n", width, height,
                frames);
    std::printf("%-10s %10s %10s %10s %8s %8s\n", "screen", "first ms", "steady ms", "ref ms", "first", "steady");
  }
  QuadTally tally(device);
  for (auto [name, part] : stages(every.empty() ? static_cast<std::istream&>(script) : noMoreScript)) {
    if (!withoutLastFrames(part, frames, kFrameSeconds)) {
      std::fprintf(stderr, "rps_draw_bench: the wait before %s is shorter than %d frames\n", name.c_str(), frames);
      code = 1;
      break;
    }
    std::vector<std::string> steps;
    if (!script::splitScript(part, name, steps, error) || driver.run(steps) != 0) {
      code = 1;
      break;
    }
    Timing ref = timed(
        frames, [] {}, reference);
    Runtime::get().devices().setRender(&tally);
    Timing screen = timed(
        frames, [&driver] { driver.run({"wait 0.01"}); }, [] { Runtime::get().draw(); });
    Runtime::get().devices().setRender(&device);
    std::printf("%-10s %10.2f %10.2f %10.2f %8.2f %8.2f\n", name.c_str(), screen.first, screen.steady, ref.steady,
                screen.first / ref.steady, screen.steady / ref.steady);
    if (listQuads) std::printf("%s", tally.report().c_str());
    std::fflush(stdout);
  }
  setWebClient(nullptr);
  social::setSdk(nullptr);
  Runtime::reset();
  ads::setSdk(nullptr);
  SaveManager::unregisterInstance(&saves);
  std::filesystem::remove_all(data);
  return code;
}
