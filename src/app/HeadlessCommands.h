#pragma once
// The driver commands of a headless run that act on the device rather than on the game:
//   resize WxH    the screen takes a new size, as a phone's window does, and the game re-fits
//   background    the app leaves the screen (a phone's home button, a desktop window's focus)
//   foreground    the app is back
namespace rps {

class ScriptDriver;
class HeadlessDevices;

void addDeviceCommands(ScriptDriver& driver, HeadlessDevices& devices);

}  // namespace rps
