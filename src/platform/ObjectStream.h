#pragma once
// The object-stream serializer as the game sees it: one object made of 32-bit integer, boolean
// and text members, kept in the .NET binary serialization stream that existing save files use.
// Reading never throws: bytes that are not such a stream give an error text instead.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rps::objectstream {

enum class MemberKind { Int32, Boolean, Text };

struct Member {
  std::string name;
  MemberKind kind = MemberKind::Int32;
  std::int32_t int32 = 0;
  bool boolean = false;
  std::optional<std::string> text;  // Text members: UTF-8; absent is a null reference

  static Member ofInt32(std::string name, std::int32_t value);
  static Member ofBoolean(std::string name, bool value);
  static Member ofText(std::string name, std::optional<std::string> value);
  bool operator==(const Member&) const = default;
};

struct Object {
  std::string className;
  std::string libraryName;      // display name of the code library that defines the class
  std::vector<Member> members;  // in stream order

  // The first member of that name, or nullptr.
  const Member* find(std::string_view memberName) const;
  bool operator==(const Object&) const = default;
};

// Longest text (in UTF-8 bytes) that the reader takes; longer ones mark a broken stream.
inline constexpr std::size_t kMaxTextBytes = std::size_t{64} * 1024;
// Most members one object may have in a stream the reader takes.
inline constexpr std::int32_t kMaxMembers = 1024;

// The stream of one object: header, library, class with member types, values, end.
std::vector<std::uint8_t> write(const Object& object);

struct ReadResult {
  std::optional<Object> object;  // set when the bytes hold a readable stream
  std::string error;             // why not, otherwise
  std::size_t consumed = 0;      // bytes up to and including the end record
};

// Reads the one object of a stream and stops at its end record; bytes after it are ignored.
ReadResult read(const std::uint8_t* data, std::size_t size);

}  // namespace rps::objectstream
