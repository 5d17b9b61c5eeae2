#include "engine/headless/StopSignals.h"

#include <csignal>

namespace rps::stopsignals {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

void note(int signal) { stopSignal = signal; }

}  // namespace

void install() {
  struct sigaction action {};
  action.sa_handler = note;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a script read that waits on a pipe gives up at once.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int received() { return stopSignal; }

}  // namespace rps::stopsignals
