#pragma once
// Ctrl-C and SIGTERM for a headless run. SDL would turn them into a quit event that nothing
// polls without a window, so the runner takes them itself: a signal only raises a flag, and the
// driver ends the run at the next frame with the usual exit code (128 + the signal's number).
namespace rps::stopsignals {

// Takes SIGINT and SIGTERM from here on (call it after SDL has started).
void install();
// The signal that asked the run to stop, or 0.
int received();

}  // namespace rps::stopsignals
