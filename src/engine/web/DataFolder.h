#pragma once
// The game's data folder in a browser: a folder of Emscripten's file system kept in the
// browser's IndexedDB (IDBFS). The page's start-up code (data-folder.js) mounts it and loads it
// before the game's first line runs, and asks the browser which tab owns it (Web Locks): one tab
// at a time writes it back; another plays without saving, as a second game on a folder does.
#include <string>

namespace rps::browser {

// Where the data folder is mounted.
inline constexpr const char* kDataFolder = "/data";

enum class DataOwner {
  ThisTab,
  AnotherTab,
  // The browser cannot tell (no Web Locks on a page that is not a secure context).
  Unknown,
};

// Which tab owns the data folder; `why` says why it is not known.
DataOwner dataOwner(std::string& why);

// Empty when the folder was loaded from the browser's storage; otherwise why it could not be
// (the game then plays with a folder that lasts only as long as the page).
std::string storageProblem();

// Writes the folder back to the browser's storage, in the background, when this tab owns it.
// Writes asked for while one runs are made together once it has ended.
void persistDataFolder();

}  // namespace rps::browser
