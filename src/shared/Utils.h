#pragma once
// Shown form of names and of the Turkish coin warning.
#include <string>

namespace rps {

class Utils {
 public:
  // Upper case by the device's locale, then the Turkish letters folded to plain Latin capitals.
  static std::string StringReplace(const std::string& text);
};

}  // namespace rps
