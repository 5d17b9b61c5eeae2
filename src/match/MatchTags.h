#pragma once
// The tagged buttons of a match: the six move buttons, replay, home, pause and resume.

namespace rps {

void addMatchTagActions();

}  // namespace rps
