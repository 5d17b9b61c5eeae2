// Writes one object as the records of the save stream, in this order: header, library, class
// with member names and types, the primitive values and text records in member order, end.
#include <string_view>
#include <utility>

#include "engine/storage/Nrbf.h"
#include "platform/ObjectStream.h"

namespace rps::objectstream {
namespace {

// Gathers the bytes in the same encodings that StreamReader takes apart.
class StreamWriter {
 public:
  void byte(std::uint8_t value) { bytes_.push_back(value); }

  void int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // Low byte first, from an unsigned copy: 300 becomes 2C 01 00 00 and -1 becomes FF FF FF FF.
    for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(bits >> (8 * i)));
  }

  void lengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // Each round sends the low 7 bits with the top bit set to say that more follow. For 300 that
    // is AC, then 300 >> 7 = 2 goes out as the last byte, 02. A length below 128 takes one byte.
    while (length >= 0x80) {
      byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  // Moves the buffer out, so it has to be the last call on a writer.
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

void writeClassRecord(StreamWriter& out, const Object& object) {
  out.byte(nrbf::kClassWithMembersAndTypes);
  out.int32(nrbf::kRootId);
  out.lengthPrefixedString(object.className);
  out.int32(static_cast<std::int32_t>(object.members.size()));
  // Names, binary types and primitive types are separate runs in the record, so the members are
  // gone through three times in the same order.
  for (const Member& member : object.members) out.lengthPrefixedString(member.name);
  for (const Member& member : object.members) {
    out.byte(member.kind == MemberKind::Text ? nrbf::kBinaryTypeString : nrbf::kBinaryTypePrimitive);
  }
  for (const Member& member : object.members) {
    // A text member writes nothing in this run.
    if (member.kind == MemberKind::Int32) out.byte(nrbf::kPrimitiveInt32);
    if (member.kind == MemberKind::Boolean) out.byte(nrbf::kPrimitiveBoolean);
  }
  // Has to be the id that write gave to the library record.
  out.int32(nrbf::kLibraryId);
}

void writeValues(StreamWriter& out, const Object& object) {
  // Each text that is not null takes the next id, even if it equals an earlier one, so no
  // references are written. The texts "a", null, "b" get the id 3, no id, and 4.
  std::int32_t nextTextId = nrbf::kFirstTextId;
  for (const Member& member : object.members) {
    switch (member.kind) {
      case MemberKind::Int32:
        out.int32(member.int32);
        break;
      case MemberKind::Boolean:
        out.byte(member.boolean ? 1 : 0);
        break;
      case MemberKind::Text:
        if (!member.text) {
          out.byte(nrbf::kObjectNull);
          break;
        }
        out.byte(nrbf::kBinaryObjectString);
        out.int32(nextTextId++);
        out.lengthPrefixedString(*member.text);
        break;
    }
  }
}

}  // namespace

std::vector<std::uint8_t> write(const Object& object) {
  StreamWriter out;
  out.byte(nrbf::kSerializedStreamHeader);
  out.int32(nrbf::kRootId);
  out.int32(nrbf::kHeaderId);
  out.int32(nrbf::kMajorVersion);
  out.int32(nrbf::kMinorVersion);

  // The library goes out before the class, because the reader looks up the class's library id
  // among the records it has already read.
  out.byte(nrbf::kBinaryLibrary);
  out.int32(nrbf::kLibraryId);
  out.lengthPrefixedString(object.libraryName);

  writeClassRecord(out, object);
  writeValues(out, object);
  out.byte(nrbf::kMessageEnd);
  return out.take();
}

}  // namespace rps::objectstream
