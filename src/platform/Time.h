#pragma once
// The game clock. Delayed calls, routines, value animations and per-frame movement that uses
// the frame's duration follow it; `rate` 0 stops it. The unscaled clock always runs.
#include <cstdint>

namespace rps::Time {

float deltaTime();          // this frame's duration on the game clock, seconds
float unscaledDeltaTime();  // this frame's duration on the unscaled clock
double time();              // game clock since start
double unscaledTime();
float rate();
void setRate(float rate);
int64_t frameCount();

}  // namespace rps::Time
