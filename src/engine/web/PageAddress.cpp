#include "engine/web/PageAddress.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>

namespace rps::browser {
namespace {

// A copy of a JavaScript string in the game's memory, for the caller to free.
// The body is JavaScript.
// clang-format off
EM_JS(char*, rps_page_text, (int what), {
  var text = "";
  if (what == 0) {
    var protocol = location.protocol;
    text = protocol == "http:" || protocol == "https:" ? location.origin : "";
  } else {
    // One "name value" line per parameter the game takes, in the order given.
    var taken = [ "feed", "region", "seed", "start", "mode", "trace" ];
    var lines = [];
    new URLSearchParams(location.search).forEach(function(value, name) {
      if (taken.indexOf(name) >= 0 && value.indexOf("\n") < 0) lines.push(name + " " + value);
    });
    text = lines.join("\n");
  }
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// clang-format on

std::string pageText(int what) {
  char* text = rps_page_text(what);
  std::string copy = text ? text : "";
  std::free(text);
  return copy;
}

}  // namespace

std::string pageOrigin() { return pageText(0); }

std::vector<std::string> pageFlags() {
  std::vector<std::string> flags;
  const std::string lines = pageText(1);
  std::size_t begin = 0;
  while (begin < lines.size()) {
    std::size_t end = lines.find('\n', begin);
    if (end == std::string::npos) end = lines.size();
    const std::string line = lines.substr(begin, end - begin);
    const std::size_t space = line.find(' ');
    const std::string name = line.substr(0, space);
    flags.push_back("--" + name);
    // "trace" is a switch: its value, if any, is not an argument.
    if (name != "trace" && space != std::string::npos) flags.push_back(line.substr(space + 1));
    begin = end + 1;
  }
  return flags;
}

}  // namespace rps::browser
