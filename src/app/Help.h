#pragma once
// The text `rps --help` prints: every flag, the screens `--start` opens, the keys and the
// driver's script commands, as the README describes them.

namespace rps {

const char* helpText();

}  // namespace rps
