// How fast the headless game runs: one simulated minute of a two-player match, frames at 60 Hz,
// both players pressing every round (no drawing, as the headless driver runs between
// screenshots), one drawn frame of the match screen on the null renderer, and one portrait
// from the local feed decoded into a picture.
#include <benchmark/benchmark.h>

#include "FeedService.h"
#include "Portraits.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/HeadlessDevices.h"
#include "match/GameControls.h"
#include "matchmaking/FeedReader.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screens.h"
#include "screens/ScreenTable.h"
#include "shared/Settings.h"

namespace {

void openMatch() {
  rps::Runtime::reset();
  rps::Settings::resetToStart();
  rps::Settings::gameMode = rps::GameMode::TwoPlayers;
  rps::assets::setRoot(RPS_ASSET_DIR);
  rps::Random::seed(1);
  rps::screens::registerAll();
  rps::Screens::load("GameScreen");
  rps::Runtime::get().step(1.0f / 60);
}

void SimulatedMinuteOfTwoPlayerMatch(benchmark::State& state) {
  rps::log::setSink([](rps::log::Level, std::string_view) {});
  const rps::Move p1[] = {rps::Move::Rock, rps::Move::Paper, rps::Move::Scissors};
  const rps::Move p2[] = {rps::Move::Scissors, rps::Move::Paper, rps::Move::Rock};
  for (auto _ : state) {
    openMatch();
    for (int frame = 0; frame < 60 * 60; ++frame) {
      if (frame % 200 == 10) {
        if (auto* controls = rps::GameControls::live(); controls && !rps::Settings::gameOver) {
          controls->P1SelectMove(p1[frame / 200 % 3]);
          controls->OpponentSelectMove(p2[frame / 200 % 3]);
        }
      }
      if (frame % 1200 == 1199) {  // a new match every 20 seconds
        rps::Settings::gameOver = false;
        rps::Screens::load("GameScreen");
      }
      rps::Runtime::get().step(1.0f / 60);
    }
  }
  state.SetLabel("3600 frames");
}
BENCHMARK(SimulatedMinuteOfTwoPlayerMatch)->Unit(benchmark::kMillisecond);

void DrawMatchScreenFrame(benchmark::State& state) {
  rps::log::setSink([](rps::log::Level, std::string_view) {});
  openMatch();
  for (auto _ : state) rps::Runtime::get().draw();
}
BENCHMARK(DrawMatchScreenFrame)->Unit(benchmark::kMicrosecond);

// A 128-pixel portrait of the local feed, as the search panel receives each of its pictures.
void DecodePortrait(benchmark::State& state) {
  rps::log::setSink([](rps::log::Level, std::string_view) {});
  const std::vector<unsigned char> png = rps::feed::portraitPng(true, 57, 128);
  std::string error;
  auto devices = rps::HeadlessDevices::open(540, 960, {}, error);
  if (png.empty() || !devices) {
    state.SkipWithError(png.empty() ? "no portrait file" : error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(devices->renderDevice().decodeImage(png, 128));
}
BENCHMARK(DecodePortrait)->Unit(benchmark::kMicrosecond);

// The local feed's answer to the search's request for 110 people.
void FeedAnswer(benchmark::State& state) {
  const rps::feed::ServiceOptions options;
  uint64_t batch = 0;
  int status = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(rps::feed::answer(
        "results=110&nat=au,br,ca,ch,de,dk,es,fi,fr,gb,ie,no,nl,nz,tr,us&inc=name,nat,picture,dob,gender",
        "http://127.0.0.1:8765", options, batch++, status));
}
BENCHMARK(FeedAnswer)->Unit(benchmark::kMicrosecond);

// The game reading that answer into its records.
void ReadFeedAnswer(benchmark::State& state) {
  int status = 0;
  const std::string body = rps::feed::answer(
      "results=110&nat=au,br,ca,ch,de,dk,es,fi,fr,gb,ie,no,nl,nz,tr,us&inc=name,nat,picture,dob,gender",
      "http://127.0.0.1:8765", {}, 0, status);
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(rps::FeedReader::read(body, error));
}
BENCHMARK(ReadFeedAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
