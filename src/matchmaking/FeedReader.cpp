/*
 * Turns the feed's answer text into a JsonObjects tree in two stages: whole-body checks that can
 * refuse the answer with a reason, then a tolerant walk that copies members by name. The walk goes
 * top down, from the root through readResult and readInfo to the small record readers, which share
 * the overloaded read helpers and member. A member that doesn't fit its field is skipped without
 * failing the person around it, so callers such as FindOpponent::filterInfos decide which gaps
 * matter. The depth scan has to run before json::parse.
 */
#include "matchmaking/FeedReader.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace rps {
namespace {

using nlohmann::json;

// Answers of the feed nest four levels deep; far deeper text is refused before it is parsed,
// so a hostile body cannot exhaust the parser's stack.
constexpr int kDeepestNesting = 64;

// Counts open brackets without building anything, so its own cost is one pass and no recursion.
bool nestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // An escape consumes the next character too; otherwise the quote in "a\"[" would end the
      // string early and the bracket would count as nesting.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // Counted before comparing, so 64 open levels pass and the 65th opening is refused.
      if (++depth > kDeepestNesting) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  // Unbalanced or unterminated text also ends here; json::parse is what rejects it.
  return false;
}

// The pointer refers into the parsed tree and is valid only while that tree lives. A key holding
// JSON null gives a non-null pointer, so callers still test the type.
const json* member(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void read(const json& object, const char* key, std::optional<std::string>& out) {
  if (const json* v = member(object, key); v && v->is_string()) out = v->get<std::string>();
}

void read(const json& object, const char* key, int32_t& out) {
  const json* v = member(object, key);
  if (!v) return;
  // Unsigned is tested first because is_number_integer is true for it as well:
  // 18446744073709551615 taken as int64_t would become -1 and pass the range check below. A number
  // outside int32_t, such as 3000000000, or one with a fraction leaves the field as it was.
  if (v->is_number_unsigned()) {
    auto n = v->get<uint64_t>();
    if (n <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) out = static_cast<int32_t>(n);
  } else if (v->is_number_integer()) {
    auto n = v->get<int64_t>();
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
      out = static_cast<int32_t>(n);
  }
}

void read(const json& object, const char* key, std::optional<std::chrono::sys_time<std::chrono::milliseconds>>& out) {
  if (const json* v = member(object, key); v && v->is_string()) out = FeedReader::readDate(v->get<std::string>());
}

// An object member handed to the record's reader; anything else leaves the record empty.
template <class Record, class Reader>
void readRecord(const json& object, const char* key, Record& out, Reader reader) {
  if (const json* v = member(object, key); v && v->is_object()) reader(*v, out);
}

void readName(const json& o, Name& n) {
  read(o, "title", n.title);
  read(o, "first", n.first);
  read(o, "last", n.last);
}

void readStreet(const json& o, Street& s) {
  read(o, "number", s.number);
  read(o, "name", s.name);
}

void readCoordinates(const json& o, Coordinates& c) {
  read(o, "latitude", c.latitude);
  read(o, "longitude", c.longitude);
}

void readTimezone(const json& o, Timezone& t) {
  read(o, "offset", t.offset);
  read(o, "description", t.description);
}

void readLocation(const json& o, Location& l) {
  readRecord(o, "street", l.street, readStreet);
  read(o, "city", l.city);
  read(o, "state", l.state);
  read(o, "country", l.country);
  read(o, "postcode", l.postcode);
  readRecord(o, "coordinates", l.coordinates, readCoordinates);
  readRecord(o, "timezone", l.timezone, readTimezone);
}

void readLogin(const json& o, Login& l) {
  read(o, "uuid", l.uuid);
  read(o, "username", l.username);
  read(o, "password", l.password);
  read(o, "salt", l.salt);
  read(o, "md5", l.md5);
  read(o, "sha1", l.sha1);
  read(o, "sha256", l.sha256);
}

// A date with an age in whole years: the birth date and the registration.
template <class Dated>
void readDated(const json& o, Dated& d) {
  read(o, "date", d.date);
  read(o, "age", d.age);
}

void readId(const json& o, Id& id) {
  read(o, "name", id.name);
  // Keeps a value of whatever JSON type as its serialized text, so a string retains its quotes.
  if (const json* v = member(o, "value")) id.value = v->dump();
}

void readPicture(const json& o, Picture& p) {
  read(o, "large", p.large);
  read(o, "medium", p.medium);
  read(o, "thumbnail", p.thumbnail);
}

Result readResult(const json& o) {
  Result r;
  read(o, "gender", r.gender);
  readRecord(o, "name", r.name, readName);
  readRecord(o, "location", r.location, readLocation);
  read(o, "email", r.email);
  readRecord(o, "login", r.login, readLogin);
  // The template argument is spelled out because readRecord cannot deduce its Reader type from a
  // bare template name.
  readRecord(o, "dob", r.dob, readDated<Dob>);
  readRecord(o, "registered", r.registered, readDated<Registered>);
  read(o, "phone", r.phone);
  read(o, "cell", r.cell);
  readRecord(o, "id", r.id, readId);
  readRecord(o, "picture", r.picture, readPicture);
  read(o, "nat", r.nat);
  return r;
}

void readInfo(const json& o, Info& i) {
  read(o, "seed", i.seed);
  read(o, "results", i.results);
  read(o, "page", i.page);
  read(o, "version", i.version);
}

// Digits at text[at, at + count) as a number; -1 when they are not all digits.
int digits(std::string_view text, std::size_t at, std::size_t count) {
  // Checked before the loop so that short text gives -1 instead of a read past the end.
  if (at + count > text.size()) return -1;
  int n = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

}  // namespace

std::optional<std::chrono::sys_time<std::chrono::milliseconds>> FeedReader::readDate(std::string_view text) {
  using namespace std::chrono;
  // YYYY-MM-DDTHH:MM:SS, then an optional fraction, then Z or an offset +HH:MM (or nothing).
  int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
  // Must come before the separator checks: once the seconds at 17 and 18 have been read, the text
  // is known to hold 19 characters and the fixed indexes below are in range.
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                      std::chrono::day{static_cast<unsigned>(day)}};
  // ok() rejects days the month lacks, such as 30 February. A leap second's 60 is let through and
  // rolls into the next minute in the sum below.
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  std::size_t at = 19;
  int millis = 0;
  if (at < text.size() && text[at] == '.') {
    std::size_t start = ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start) return std::nullopt;
    // Scales the fraction to exactly three digits: ".6" gives 600 and ".1239" gives 123, the rest
    // being cut off, not rounded.
    for (std::size_t i = start; i < start + 3; ++i) millis = millis * 10 + (i < at ? text[i] - '0' : 0);
  }
  minutes offset{0};
  if (at < text.size() && text[at] == 'Z') {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    int oh = digits(text, at + 1, 2), om = digits(text, at + 4, 2);
    // A valid om proves the text reaches at + 5, so reading the colon at at + 3 is in range; the
    // order of these tests matters.
    if (oh < 0 || om < 0 || text[at + 3] != ':' || oh > 23 || om > 59) return std::nullopt;
    offset = hours{oh} + minutes{om};
    if (text[at] == '-') offset = -offset;
    at += 6;
  }
  if (at != text.size()) return std::nullopt;
  // The written time is local, so the offset is subtracted to reach UTC: 09:44 at +02:00 becomes
  // 07:44.
  return sys_days{date} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millis} - offset;
}

std::optional<JsonObjects> FeedReader::read(std::string_view body, std::string& error) {
  if (nestsTooDeep(body)) {
    error = "the answer nests deeper than " + std::to_string(kDeepestNesting) + " levels";
    return std::nullopt;
  }
  // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
  json root = json::parse(body, nullptr, false);
  if (root.is_discarded()) {
    error = "the answer is not JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "the answer is not a JSON object";
    return std::nullopt;
  }
  JsonObjects objects;
  // Without an array here results stays unset, which FindOpponent reports as an error; an empty
  // array gives a set but empty list.
  if (const json* results = member(root, "results"); results && results->is_array()) {
    objects.results.emplace();
    // An entry that is not an object is no person and is passed over.
    for (const json& entry : *results)
      if (entry.is_object()) objects.results->push_back(readResult(entry));
  }
  readRecord(root, "info", objects.info, readInfo);
  return objects;
}

}  // namespace rps
