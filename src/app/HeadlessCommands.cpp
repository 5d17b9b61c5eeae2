/*
 * Turns three script words into calls on the virtual screen and the Runtime. A refused argument
 * puts its reason in `error` and answers false, before anything has changed.
 */
#include "app/HeadlessCommands.h"

#include <string>

#include "app/Options.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ScriptDriver.h"
#include "engine/sdl/HeadlessDevices.h"

namespace rps {
namespace {

// Builds the handler for a verb that takes no argument. The verb is captured by value because the
// handler outlives this call.
ScriptDriver::Command appState(const std::string& verb, void (Runtime::*enter)()) {
  return [verb, enter](const std::string& rest, std::string& error) {
    if (!rest.empty()) {
      error = verb + " takes nothing after it";
      return false;
    }
    (Runtime::get().*enter)();
    return true;
  };
}

}  // namespace

// The resize handler keeps a reference, so `devices` must outlive the commands held by `driver`.
void addDeviceCommands(ScriptDriver& driver, HeadlessDevices& devices) {
  driver.addCommand("resize", [&devices](const std::string& rest, std::string& error) {
    int width = 0, height = 0;
    if (!parseScreenSize(rest, width, height)) {
      error = "resize needs WIDTHxHEIGHT, such as 1080x2340";
      return false;
    }
    return devices.resize(width, height, error);
  });
  driver.addCommand("background", appState("background", &Runtime::enterBackground));
  driver.addCommand("foreground", appState("foreground", &Runtime::enterForeground));
}

}  // namespace rps
