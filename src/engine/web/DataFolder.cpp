#include "engine/web/DataFolder.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>

namespace rps::browser {
namespace {

// The page's answers, as data-folder.js left them in Module.rpsData.
// The bodies are JavaScript.
// clang-format off
EM_JS(int, rps_data_owner, (),
      { return Module.rpsData.owner == "this" ? 0 : Module.rpsData.owner == "other" ? 1 : 2; });
EM_JS(char*, rps_data_note, (int storage), {
  var text = (storage ? Module.rpsData.storageError : Module.rpsData.ownerNote) || "";
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(void, rps_persist_data, (), { Module.rpsPersistData(); });
// clang-format on

std::string note(bool storage) {
  char* text = rps_data_note(storage ? 1 : 0);
  std::string copy = text ? text : "";
  std::free(text);
  return copy;
}

}  // namespace

DataOwner dataOwner(std::string& why) {
  switch (rps_data_owner()) {
    case 0:
      return DataOwner::ThisTab;
    case 1:
      return DataOwner::AnotherTab;
    default:
      why = note(false);
      return DataOwner::Unknown;
  }
}

std::string storageProblem() { return note(true); }

void persistDataFolder() { rps_persist_data(); }

}  // namespace rps::browser
