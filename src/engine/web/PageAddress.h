#pragma once
// What the page's address tells the game: its origin (the game's own server) and the flags its
// query gives, such as ?feed=http://127.0.0.1:8765&region=TR.
#include <string>
#include <vector>

namespace rps::browser {

// The page's scheme, host and port, such as "http://127.0.0.1:8080"; empty for a page that is not
// served over http or https.
std::string pageOrigin();

// The flags of the page's query, as the command line would give them ("--feed", URL, ...). Only
// the game's own settings are taken (feed, region, seed, start, mode, trace); other parameters
// are left to the page. Each value is one argument as it stands, checked by the flags' parser.
std::vector<std::string> pageFlags();

}  // namespace rps::browser
