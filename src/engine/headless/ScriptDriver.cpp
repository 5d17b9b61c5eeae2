#include "engine/headless/ScriptDriver.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/headless/ScriptLine.h"
#include "engine/headless/StopSignals.h"
#include "platform/Scene.h"

namespace rps {
namespace {

// Values that would round to zero print as "0.000": without the test, -0.0003 would print as
// "-0.000" and differ from a true zero.
std::string fixed(double v) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(v) < 0.0005 ? 0.0 : v);
  return buffer;
}

// An object with several of these reports the image's alpha first, then the sprite's, then the
// text's; one with none counts as opaque.
float alphaOf(const ScreenObject& o) {
  if (o.image()) return o.image()->color.a;
  if (o.sprite()) return o.sprite()->color.a;
  if (o.text()) return o.text()->color.a;
  return 1;
}

}  // namespace

ScriptDriver::ScriptDriver(Options options) : options_(std::move(options)) {}

int ScriptDriver::run(const std::vector<std::string>& script) {
  int number = 0;
  // The game may leave by itself (the back key on the menu); the run ends there as at `quit`.
  for (const std::string& line : script) {
    if (quit_ || Runtime::get().quitRequested()) break;
    ++number;
    std::string command = script::commandOf(line, number == 1);
    if (command.empty()) continue;
    std::string error;
    const bool done = execute(command, error);
    if (int signal = stopsignals::received()) return stopped(signal);
    if (outputError_ != 0 || std::ferror(stdout)) return logLost();
    if (!done) {
      std::fflush(stdout);
      // The line is the script's own text: shown with its control characters escaped.
      std::fprintf(stderr, "%s:%d: %s: %s\n", options_.scriptName.c_str(), number, log::printable(command).c_str(),
                   log::printable(error).c_str());
      return 2;
    }
  }
  if (int signal = stopsignals::received()) return stopped(signal);
  if (std::fflush(stdout) != 0) noteOutputFailure(errno);
  if (outputError_ != 0 || std::ferror(stdout)) return logLost();
  return 0;
}

int ScriptDriver::logLost() {
  if (outputError_ == 0 && std::fflush(stdout) != 0) noteOutputFailure(errno);
  std::fprintf(stderr, "%s: the log cannot be written to standard output (%s)\n", options_.scriptName.c_str(),
               outputError_ != 0 ? std::strerror(outputError_) : "a write failed");
  return 1;
}

// SIGINT (2) gives 130 and SIGTERM (15) gives 143.
int ScriptDriver::stopped(int signal) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: stopped by signal %d\n", options_.scriptName.c_str(), signal);
  return 128 + signal;
}

void ScriptDriver::frame() {
  // Handlers that ask for two frames need no check of their own: once the game has left, the
  // second frame does nothing.
  if (Runtime::get().quitRequested()) return;
  if (beforeFrame_) beforeFrame_();
  Runtime::get().step(options_.frameSeconds);
}

// Rounds up to whole frames: at 60 frames a second 0.06 s is 3.6 frames and runs 4. The small
// subtraction keeps division noise just above a whole number from adding a frame, and `wait 0`
// runs none.
void ScriptDriver::frames(double seconds) {
  // Both are bounded (seconds by the script's maximum, the step from below), so the count fits.
  auto count = static_cast<long>(std::ceil(seconds / options_.frameSeconds - 1e-9));
  for (long i = 0; i < count && !stopsignals::received(); ++i) frame();
}

bool ScriptDriver::execute(const std::string& line, std::string& error) {
  const auto [verb, rest] = script::split(line);
  if (!script::checkArguments({verb, rest}, error)) return false;
  if (verb == "wait") {
    double s = 0;
    script::parseSeconds(rest, s, error);
    frames(s);
    return true;
  }
  if (verb == "until") {
    script::UntilArguments arguments;
    script::parseUntil(rest, arguments, error);
    return until(arguments.text, arguments.timeout, error);
  }
  if (verb == "tap" || verb == "press" || verb == "release") {
    if (rest.empty()) {
      error = verb + " needs an object name";
      return false;
    }
    return tap(rest, verb != "release", verb != "press", error);
  }
  if (verb == "release-nothing" && rest.empty()) {
    Runtime::get().input().queuePointerUpOverNothing();
    frame();
    return true;
  }
  if (verb == "key") return key(rest, error);
  if (verb == "pad") return pad(rest, error);
  if (verb == "print") {
    if (rest.empty()) {
      error = "print needs an object name";
      return false;
    }
    return print(rest, error);
  }
  if (verb == "screenshot") {
    if (rest.empty()) {
      error = "screenshot needs a file name";
      return false;
    }
    return screenshot(rest, error);
  }
  if (verb == "ad" || verb == "login") {
    auto it = standIns_.find(verb + " " + rest);
    if (it == standIns_.end()) {
      error = "unknown command";
      return false;
    }
    if (!it->second(error)) return false;
    frame();
    return true;
  }
  if (auto command = commands_.find(verb); command != commands_.end()) {
    if (!command->second(rest, error)) return false;
    frame();
    return true;
  }
  if (verb == "quit" && rest.empty()) {
    quit_ = true;
    return true;
  }
  error = "unknown command";
  return false;
}

bool ScriptDriver::until(const std::string& text, double timeout, std::string& error) {
  watched_ = text;
  watching_ = true;
  sawWatched_ = false;
  double start = Runtime::get().clock().unscaledTime();
  for (;;) {
    if (sawWatched_) break;
    if (Runtime::get().quitRequested()) {
      error = "the game left before a log line with \"" + text + "\"";
      break;
    }
    if (stopsignals::received()) break;
    if (Runtime::get().clock().unscaledTime() - start >= timeout - 1e-9) {
      error = "time-out: no log line with \"" + text + "\" within " + fixed(timeout) + " s";
      break;
    }
    frame();
  }
  watching_ = false;
  return sawWatched_;
}

bool ScriptDriver::tap(const std::string& name, bool press, bool release, std::string& error) {
  ScreenObject* object = scene::find(name, true);
  if (!object) {
    error = scene::find(name, false) ? "the object " + name + " is hidden" : "no object named " + name;
    return false;
  }
  // A finger could not press what is hidden, off the screen or under an open card either.
  switch (scene::reach(*object)) {
    case scene::Reach::Reachable:
      break;
    case scene::Reach::Hidden:
      error = "the object " + name + " is hidden";
      return false;
    case scene::Reach::OffScreen:
      error = "the object " + name + " is off the screen";
      return false;
    case scene::Reach::Covered: {
      const ScreenObject* cover = scene::topmostAt(*object);
      error = "the object " + name + " is covered by " + (cover ? cover->name() : std::string("another"));
      return false;
    }
  }
  Runtime& rt = Runtime::get();
  Vec2 pixel = rt.worldToPixel(rt.visualCentre(*object));
  if (press) {
    rt.input().queuePointerDown(pixel);
    frame();
  }
  if (release) {
    rt.input().queuePointerUp(pixel);
    frame();
  }
  return true;
}

bool ScriptDriver::key(const std::string& name, std::string& error) {
  static const std::map<std::string, Key> kKeys = {{"back", Key::Back}, {"a", Key::A},         {"s", Key::S},
                                                   {"d", Key::D},       {"j", Key::J},         {"k", Key::K},
                                                   {"l", Key::L},       {"up", Key::Up},       {"down", Key::Down},
                                                   {"left", Key::Left}, {"right", Key::Right}, {"enter", Key::Enter}};
  auto it = kKeys.find(name);
  if (it == kKeys.end()) {
    error = "unknown key \"" + name + "\"";
    return false;
  }
  Runtime::get().input().queueKey(it->second, true);
  frame();
  Runtime::get().input().queueKey(it->second, false);
  frame();
  return true;
}

bool ScriptDriver::pad(const std::string& args, std::string& error) {
  // "N BUTTON": the pad's number, then one word.
  const script::Words words = script::split(args);
  const std::string& button = words.rest;
  int number = 0;
  // The whole first word must be a number: "1" passes, while "1x" stops at the x and is refused.
  // Which pad numbers and buttons exist is left to padButtons_.
  auto [end, failure] = std::from_chars(words.verb.data(), words.verb.data() + words.verb.size(), number);
  if (failure != std::errc() || end != words.verb.data() + words.verb.size() || button.empty() ||
      button.find_first_of(" \t") != std::string::npos) {
    error = "pad needs a pad number and a button, for example: pad 1 start";
    return false;
  }
  if (!padButtons_) {
    error = "this run has no game pads";
    return false;
  }
  if (!padButtons_(number, button, true, error)) return false;
  frame();
  if (!padButtons_(number, button, false, error)) return false;
  frame();
  return true;
}

bool ScriptDriver::print(const std::string& name, std::string& error) {
  ScreenObject* o = scene::find(name, false);
  if (!o) {
    error = "no object named " + name;
    return false;
  }
  Vec3 p = o->position();
  Vec2 s = o->worldScale();
  std::string out = "print " + name + " shown=" + (o->shown() ? "1" : "0") + " pos=(" + fixed(p.x) + "," + fixed(p.y) +
                    ") scale=(" + fixed(s.x) + "," + fixed(s.y) + ") rot=" + fixed(o->rotation()) +
                    " alpha=" + fixed(alphaOf(*o));
  if (o->text()) out += " text=\"" + o->text()->text + "\"";
  const SpriteRef* sprite = o->image() ? &o->image()->sprite : o->sprite() ? &o->sprite()->sprite : nullptr;
  if (sprite && *sprite) out += " sprite=" + (*sprite)->name;
  if (o->sprite() || o->image()) {
    Color c = o->image() ? o->image()->color : o->sprite()->color;
    out += " color=(" + fixed(c.r) + "," + fixed(c.g) + "," + fixed(c.b) + "," + fixed(c.a) + ")";
  }
  bool hasHandler = false, enabled = true;
  for (const auto& c : o->components())
    if (dynamic_cast<PointerHandler*>(c.get())) {
      hasHandler = true;
      enabled = enabled && c->enabled();
    }
  if (o->button()) {
    hasHandler = true;
    enabled = enabled && o->button()->interactable;
  }
  if (hasHandler) out += std::string(" enabled=") + (enabled ? "1" : "0");
  if (std::printf("%s\n", out.c_str()) < 0) noteOutputFailure(errno);
  return true;
}

bool ScriptDriver::screenshot(const std::string& file, std::string& error) {
  Runtime& rt = Runtime::get();
  rt.draw();
  if (!rt.devices().render().savePng(file)) {
    error = "the screenshot cannot be written to " + file;
    return false;
  }
  return true;
}

}  // namespace rps
