#pragma once
// The game's diagnostic log: three levels for the game's own lines, and a trace level the
// engine uses for its own events (sounds, screen loads, web requests, stand-in SDK calls).
// Lines are never shown to the player. The engine installs the sink; without one, lines go to
// standard error. A line may carry text from files and the network: every line reaches the sink
// with its control characters escaped (printable), so that no text can drive a terminal.
#include <functional>
#include <string>
#include <string_view>

namespace rps::log {

enum class Level { Info, Warning, Error, Trace };

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void trace(std::string_view text);

using Sink = std::function<void(Level, std::string_view)>;
// Replaces the sink; returns the previous one so tests can restore it.
Sink setSink(Sink sink);
// Trace lines are dropped unless tracing is on.
void setTracing(bool on);
bool tracing();

char levelLetter(Level level);

// The text with each control character (C0, DEL, and C1 written in UTF-8) as \xHH, the
// bytes of a C1 character each so; everything else as it is.
std::string printable(std::string_view text);

}  // namespace rps::log
