#pragma once
// Shared pieces for the engine core tests: a fixture that starts every test on a fresh
// runtime (null devices, clocks at zero), a component whose calls the test sets, a log
// catcher and a web client the test finishes by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Web.h"

namespace rps::testing {

// What a HookedComponent does in each of its calls.
struct Hooks {
  std::function<void(Component&)> created, update;
};

class HookedComponent : public Component {
 public:
  explicit HookedComponent(Hooks hooks) : hooks_(std::move(hooks)) {}
  void created() override { run(hooks_.created); }
  void update() override { run(hooks_.update); }

 private:
  void run(const std::function<void(Component&)>& hook) {
    if (hook) hook(*this);
  }
  Hooks hooks_;
};

inline Hooks onCreated(std::function<void(Component&)> call) {
  Hooks hooks;
  hooks.created = std::move(call);
  return hooks;
}
inline Hooks onUpdate(std::function<void(Component&)> call) {
  Hooks hooks;
  hooks.update = std::move(call);
  return hooks;
}

// A component with no behaviour of its own, to own delayed calls and routines.
class Owner : public Component {};

// Collects every log line while it lives, then puts the previous sink back.
class LogCatcher {
 public:
  struct Line {
    log::Level level;
    std::string text;
  };
  LogCatcher() {
    previous_ = log::setSink([this](log::Level level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCatcher() { log::setSink(std::move(previous_)); }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;

  bool has(log::Level level, std::string_view part) const {
    for (const Line& l : lines)
      if (l.level == level && l.text.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<Line> lines;

 private:
  log::Sink previous_;
};

// Keeps every request it is given; the test finishes them with succeed() or fail().
class HandFinishedWebClient : public WebClient {
 public:
  void start(const WebRequestRef& request) override { started.push_back(request); }
  void cancel(const WebRequest&) override { ++cancelled; }
  void pump() override {}
  std::vector<WebRequestRef> started;
  int cancelled = 0;
};

// "f<frame> <text>", so that a record tells what happened in which frame.
inline std::string atFrame(const std::string& text) { return "f" + std::to_string(Time::frameCount()) + " " + text; }

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Runtime::reset(); }
  void TearDown() override {
    setWebClient(nullptr);
    Runtime::reset();
  }

  static void step(float seconds = 0.1f) { Runtime::get().step(seconds); }
  static void steps(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) step(seconds);
  }
};

}  // namespace rps::testing
