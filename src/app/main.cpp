// The game's entry point: reads the flags, chooses the backend (a window, or headless with the
// script driver), boots the services the screens rely on and opens the first screen.
#include <SDL_error.h>
#include <SDL_main.h>
#include <SDL_misc.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "app/HeadlessCommands.h"
#include "app/Help.h"
#include "app/Options.h"
#include "app/PresentTiming.h"
#include "app/RunHooks.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/LibrariesAhead.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GamepadInput.h"
#include "engine/sdl/HeadlessDevices.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/PreferredRegion.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SystemLog.h"
#include "engine/sdl/VirtualPads.h"
#include "engine/sdl/WindowBackend.h"
#include "engine/standins/AdSdkStandIn.h"
#include "engine/standins/DesktopOs.h"
#include "engine/standins/SocialSdkStandIn.h"
#include "matchmaking/FeedAddress.h"
#include "platform/Assets.h"
#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screens.h"
#include "platform/Text.h"
#include "platform/Vibration.h"
#include "platform/Web.h"
#include "profile/DeviceSettingsFile.h"
#include "profile/PlayerStatsFile.h"
#include "profile/SaveManager.h"
#include "screens/ScreenTable.h"
#include "shared/Settings.h"
// A browser fetches through the browser, its data folder is the page's, and its flags come from
// the page's address; the others fetch with libcurl.
#if defined(__EMSCRIPTEN__)
#include "engine/net/FetchWebClient.h"
#include "engine/web/DataFolder.h"
#include "engine/web/PageAddress.h"
#else
#include "engine/net/CurlLibrary.h"
#include "engine/net/CurlWebClient.h"
#endif
// A phone build has neither the headless driver nor the local random-user service.
#if defined(__ANDROID__)
#include "engine/android/AndroidOs.h"
#include "engine/android/AndroidVibrator.h"
#endif
#if !RPS_PHONE
#include "FeedService.h"
#include "engine/headless/ScriptDriver.h"
#include "engine/headless/ScriptFile.h"
#include "engine/headless/StopSignals.h"
#endif

namespace {

using namespace rps;

const char* kNoDisplay =
    "rps: no window can be opened here (%s).\n"
    "Run it without a window on a script:\n"
    "  build/rps --headless --start GameScreen --mode 1 --script tests/journeys/two_player_match.rps\n"
    "or in a virtual display:\n"
    "  xvfb-run -s \"-screen 0 540x960x24\" build/rps\n";

#if !defined(__EMSCRIPTEN__)
void openWeb() {
  std::string ignored;  // told by the first request, if it cannot be opened
  curl::api(ignored);
}
#endif

void openFonts() {
  std::string ignored;  // told by the first text, if it cannot be opened
  fonts::open(ignored);
}

void openPictures() {
  std::string ignored;  // told by the first picture, if it cannot be opened
  image::api(ignored);
}

SdlFonts fonts() { return {assets::path("fonts/LeagueSpartan-Bold.otf"), assets::path("fonts/Quicksand-Bold.ttf")}; }

// The region of the device (or of --region) and the locale its texts are cased by.
void setRegion(const Options& options) {
  PreferredLocale locale = preferredLocale();
  std::string region = options.region.value_or(locale.country);
  std::string language = options.region ? (region == "TR"            ? "tr"
                                           : locale.language.empty() ? "en"
                                                                     : locale.language)
                                        : locale.language;
  Runtime::get().regionCode = region;
  text::setDeviceLocale(language.empty() ? std::string() : region.empty() ? language : language + "_" + region);
}

#if !RPS_PHONE
void installHeadlessLog(ScriptDriver& driver) {
  log::setSink([&driver](log::Level level, std::string_view text) {
    const Runtime& rt = Runtime::get();
    if (std::printf("%.3f %.3f %c %.*s\n", rt.clock().unscaledTime(), rt.clock().gameTime(), log::levelLetter(level),
                    static_cast<int>(text.size()), text.data()) < 0)
      driver.noteOutputFailure(errno);
    driver.noteLogLine(std::string(text));
  });
}
#endif

// The device settings are read here, once the log shows what went wrong with them.
void openFirstScreen(const Options& options) {
  // Here too the data folder is claimed: a second game on it says so in the run's own log.
  if (SaveManager::instance) SaveManager::instance->claimFolder();
  if (DeviceSettingsFile* deviceSettings = DeviceSettingsFile::instance) deviceSettings->Load();
  if (options.mode) Settings::gameMode = *options.mode;
  if (!options.start.empty())
    Screens::load(options.start);
  else if (Screens::exists(0))
    Screens::load(0);
  else
    Screens::load("GameScreen");
}

#if !RPS_PHONE
// The script's own speed: what the game does while it plays, without the process's start (its
// libraries loading, measured as the cold start) and end.
void reportTiming(std::chrono::steady_clock::time_point began) {
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  const Runtime& rt = Runtime::get();
  std::fprintf(stderr, "rps: the script ran %.3f s of game time in %.2f ms of real time (%.0fx) over %lld frames\n",
               rt.clock().unscaledTime(), milliseconds,
               rt.clock().unscaledTime() * 1000.0 / std::max(milliseconds, 1e-3),
               static_cast<long long>(rt.clock().frameCount()));
}

int runHeadless(const Options& options, const std::string& dataDir, const std::vector<std::string>& script) {
  std::string error;
  auto devices = HeadlessDevices::open(options.width, options.height, fonts(), error);
  if (!devices) {
    std::fprintf(stderr, "rps: the headless devices cannot be opened: %s\n", error.c_str());
    return 1;
  }
  devices->install();
  // Opened after the local feed has started its threads (a thread starting while libraries
  // load waits for the loader): libcurl for the first request, then SDL_image for the first
  // picture, which comes from the web.
  LibrariesAhead ahead({openWeb, openPictures});
  stopsignals::install();
  ScriptDriver driver({options.frameSeconds, options.script});
  installHeadlessLog(driver);
  VirtualPads pads;
  driver.setPadButtons([&pads](int pad, const std::string& button, bool down, std::string& e) {
    return pads.set(pad, button, down, e);
  });
  // The runtime ends after the web client and the social SDK have gone and before the advert
  // SDK does, which the ad manager lets go of as it ends.
  RunHooks hooks;
  AdSdkStandIn adverts;
  hooks.install(ads::setSdk, &adverts);
  hooks.atEnd([] { Runtime::reset(); });
  SocialSdkStandIn social(SocialLoginStore{dataDir});
  hooks.install(social::setSdk, &social);
  driver.addStandIn("login accept", [&social](std::string& e) { return social.acceptLogin(e); });
  driver.addStandIn("login cancel", [&social](std::string& e) { return social.cancelLogin(e); });
  driver.addStandIn("ad close", [&adverts](std::string& e) { return adverts.closeAdvert(e); });
  driver.addStandIn("ad reward", [&adverts](std::string& e) { return adverts.claimReward(e); });
  addDeviceCommands(driver, *devices);
  CurlWebClient web([&devices](const std::vector<unsigned char>& bytes, int largestSide) {
    return devices->renderDevice().decodeImage(bytes, largestSide);
  });
  hooks.install(setWebClient, &web);
  Runtime::get().devices().setRequestPump([&web] { web.pump(); });
  // While transfers run, each virtual frame waits up to one frame of real time for the network,
  // so game time does not race ahead of a download.
  const int frameMilliseconds = std::max(1, static_cast<int>(options.frameSeconds * 1000.0f));
  driver.setBeforeFrame([&web, frameMilliseconds] { web.waitForActivity(frameMilliseconds); });
  const auto began = std::chrono::steady_clock::now();
  openFirstScreen(options);
  int code = driver.run(script);
  if (options.timing) reportTiming(began);
  hooks.end();
  return code;
}
#endif

int runWindow(const Options& options, const std::string& dataDir) {
#if defined(__EMSCRIPTEN__)
  // Linked in: they "open" at once.
  LibrariesAhead ahead({openFonts, openPictures});
#else
  // The libraries load while the window opens: SDL_ttf and SDL_image first, as the first frame
  // draws texts and pictures, then libcurl.
  LibrariesAhead ahead({openFonts, openPictures, openWeb});
#endif
  std::string error;
  auto window = WindowBackend::open({options.width, options.height, fonts()}, error);
  if (!window) {
    std::fprintf(stderr, kNoDisplay, error.c_str());
    return 1;
  }
  window->install();
  // The hooks go as the headless run's do, the vibrator first and the OS host last.
  RunHooks hooks;
#if defined(__ANDROID__)
  // Addresses and installed apps through the Android runtime.
  AndroidOs phone;
  hooks.install(os::setHost, &phone);
#else
  // Addresses the game opens go to the desktop's browser.
  DesktopOs desktop([](const std::string& url, std::string& openError) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    openError = SDL_GetError();
    return false;
  });
  hooks.install(os::setHost, &desktop);
#endif
  AdSdkStandIn adverts;
  hooks.install(ads::setSdk, &adverts);
  hooks.atEnd([] { Runtime::reset(); });
  SocialSdkStandIn social(SocialLoginStore{dataDir});
  hooks.install(social::setSdk, &social);
  GamepadInput pads;
  window->onEvent = [&pads](const SDL_Event& event) { pads.handle(event); };
  auto decodeImage = [&window](const std::vector<unsigned char>& bytes, int largestSide) {
    return window->renderDevice().decodeImage(bytes, largestSide);
  };
#if defined(__EMSCRIPTEN__)
  FetchWebClient web(decodeImage);
#else
  CurlWebClient web(decodeImage);
  // The transfers move on while a frame draws, as a browser's do (a column of portraits comes in
  // about a frame); the window's frames follow the real clock.
  auto decodeAside = [&window](const std::vector<unsigned char>& bytes, int largestSide) {
    return window->renderDevice().decodeImageAside(bytes, largestSide);
  };
  web.moveOnAside(decodeAside, &SdlRenderDevice::endAsideThread);
  // A phone has no CA file of its own: the game ships one.
  if (!systemHasCaRoots()) {
    if (std::optional<std::string> roots = assets::read("cacert.pem"))
      web.useCaRoots(std::move(*roots));
    else
      log::error("The shipped CA roots cacert.pem cannot be read; secure downloads will fail");
  }
#endif
  hooks.install(setWebClient, &web);
#if defined(__ANDROID__)
  AndroidVibrator phoneVibrator;
  hooks.install(vibration::setVibrator, &phoneVibrator);
#else
  hooks.install(vibration::setVibrator, &pads);
#endif
  Runtime::get().devices().setRequestPump([&web] { web.pump(); });
  PresentTiming presents;
  if (options.timing) window->afterFrame = [&presents] { presents.presented(); };
  openFirstScreen(options);
  window->run();
  if (options.timing) presents.report();
  hooks.end();
  return 0;
}

}  // namespace

// SDL's entry point: on a phone SDL_main.h names this SDL_main, which SDL's activity calls.
int main(int argc, char** argv) {
  FreedMemory::tuneMalloc();  // before any thread starts
  std::string error;
#if defined(__EMSCRIPTEN__)
  // A page gives its flags in its address.
  std::vector<std::string> pageFlags = browser::pageFlags();
  std::vector<char*> arguments(argv, argv + argc);
  for (std::string& flag : pageFlags) arguments.push_back(flag.data());
  argc = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  argv = arguments.data();
#endif
  auto options = parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "rps: %s\n%s", error.c_str(), usage());
    return 2;
  }
  if (options->help) {
    std::printf("%s", helpText());
    return 0;
  }
  log::setTracing(options->trace);
  if (!options->headless) installSystemLog();
  assets::setRoot(options->assets.value_or(RPS_ASSET_DIR));
  Random::seed(options->seed.value_or(std::random_device{}()));
  setRegion(*options);
  Display::setTurkishTexts([] { return Settings::turkish(); });
  screens::registerAll();
  if (!options->start.empty() && !Screens::exists(options->start)) {
    std::fprintf(stderr, "rps: --start names no screen of the game: %s\n", options->start.c_str());
    return 2;
  }

#if !RPS_PHONE
  // The script is read whole first: one that cannot be run is refused before anything starts.
  std::vector<std::string> script;
  if (options->headless && !script::readScript(options->script, script, error)) {
    std::fprintf(stderr, "rps: %s\n", log::printable(error).c_str());
    return 2;
  }
#endif

  std::string dataDir = options->dataDir.empty() ? persistentDataFolder() : options->dataDir;
  if (dataDir.empty()) {
    dataDir = std::filesystem::current_path().string();
    log::warning("The platform has no data folder; the save file goes to the current folder");
  } else {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
  }
  SaveManager saves(dataDir);
  SaveManager::registerInstance(&saves);
  DeviceSettingsFile deviceSettings(dataDir);
  DeviceSettingsFile::registerInstance(&deviceSettings);
  PlayerStatsFile playerStats(dataDir);
  PlayerStatsFile::registerInstance(&playerStats);
  // The app may be closed while it is away without a word: what is not on disk is written then.
  Runtime::get().onBackground = [&saves] { saves.SaveIfChanged(); };

  // The random-user feed: --feed names it; otherwise a build whose feed is this machine's
  // loopback address serves it itself, on a free port, so the game plays with no network.
  if (!options->feed.empty() && !FeedAddress::set(options->feed)) {
    std::fprintf(stderr, "rps: --feed needs an http or https address, such as http://127.0.0.1:8765\n");
    return 2;
  }
#if defined(__EMSCRIPTEN__)
  // Without a feed of its own the page asks the server it came from.
  if (options->feed.empty() && !browser::pageOrigin().empty()) FeedAddress::set(browser::pageOrigin());
  if (std::string problem = browser::storageProblem(); !problem.empty())
    log::warning("The browser keeps no data for this page (" + problem + "); the game is saved only while it is open");
#endif
#if RPS_PHONE
  if (options->headless) {
    std::fprintf(stderr, "rps: this build has no headless driver\n");
    return 2;
  }
  return runWindow(*options, dataDir);
#else
  std::unique_ptr<feed::FeedService> localFeed;
  if (options->feed.empty() && FeedAddress::buildSettingIsLoopback()) {
    feed::ServiceOptions feedOptions;
    feedOptions.seed = options->seed.value_or(std::random_device{}());
    // A connection keeps its thread while it lives: the search's portraits come over six at
    // once, and two threads more leave room for the feed's own answer and one spare, where a
    // thread per core would cost the start of every run.
    feedOptions.workers = 8;
    localFeed = std::make_unique<feed::FeedService>(feedOptions);
    if (localFeed->start(0))
      FeedAddress::set(localFeed->baseUrl());
    else
      log::error("The local random-user service cannot start; the feed stays at " + FeedAddress::base());
  }
  return options->headless ? runHeadless(*options, dataDir, script) : runWindow(*options, dataDir);
#endif
}
