#pragma once
// Numbers of the .NET binary serialization stream ([MS-NRBF]) that the save reader and writer
// share. Only the records an object of primitive and text members needs are listed.
#include <cstdint>

namespace rps::nrbf {

enum RecordType : std::uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
};

enum BinaryType : std::uint8_t {
  kBinaryTypePrimitive = 0,
  kBinaryTypeString = 1,
};

enum PrimitiveType : std::uint8_t {
  kPrimitiveBoolean = 1,
  kPrimitiveInt32 = 8,
};

// Fixed values of the header and of the ids this writer gives out. The stream's ids share one
// space: the object is 1, its library 2, its texts 3 and up.
inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kFirstTextId = 3;

// A length prefix is 7 bits a byte, low bits first, at most 5 bytes.
inline constexpr int kMaxLengthPrefixBytes = 5;

}  // namespace rps::nrbf
