#pragma once
// JSON text written as it goes, in the form nlohmann::json's dump() gives (no spaces, UTF-8 kept,
// the same escapes), without building a tree first: an answer of a hundred people is written
// in one pass.
#include <string>
#include <string_view>
#include <vector>

namespace rps::feed {

class JsonText {
 public:
  JsonText& openObject();
  JsonText& closeObject();
  JsonText& openArray();
  JsonText& closeArray();
  JsonText& key(std::string_view name);
  // Throws nlohmann::json's type_error, as its dump() does, for text that is not UTF-8.
  JsonText& value(std::string_view text);
  JsonText& value(long long number);
  // A member: key(name) and its value.
  template <class Value>
  JsonText& member(std::string_view name, const Value& v) {
    return key(name).value(v);
  }
  std::string take() { return std::move(text_); }

 private:
  // The comma before a value or key that is not the first of its object or array.
  void separate();
  void open(char bracket);
  void close(char bracket);
  void quoted(std::string_view text);

  std::string text_;
  std::vector<bool> empty_;  // one for each open object or array: nothing in it yet
  bool afterKey_ = false;
};

}  // namespace rps::feed
