#pragma once
// The window build's log: every line goes to the platform's log through SDL_Log (a phone's
// system log, a desktop's standard error), at the line's own priority, with its level letter.
namespace rps {

void installSystemLog();

}  // namespace rps
