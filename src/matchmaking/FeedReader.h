#pragma once
// Reads the random-user feed's JSON into its records, by member name. Keys the records lack
// are ignored; a member that is absent, null or of another type stays empty (no string, 0,
// an empty record). Dates are read from their ISO 8601 text ("1993-07-20T09:44:18.674Z").
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "matchmaking/JsonObjects.h"

namespace rps {

class FeedReader {
 public:
  // The number of persons the search asks for; persons past it in an answer are not read.
  static constexpr std::size_t kMostPersons = 110;

  // The response's root record; nullopt, with the reason in `error`, when the body is not a
  // JSON object (or nests deeper than any answer of the feed does). At most kMostPersons
  // persons are kept, and the ones past them are dropped while the text is parsed, so a
  // hostile answer costs no more memory than a full batch of persons.
  static std::optional<JsonObjects> read(std::string_view body, std::string& error);
  // A point in time from ISO 8601 text; nullopt when the text is not one.
  static std::optional<std::chrono::sys_time<std::chrono::milliseconds>> readDate(std::string_view text);
};

}  // namespace rps
