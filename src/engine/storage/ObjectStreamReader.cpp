// Reads the one object of a save stream. Every length and count is checked against what is
// left of the input and against the caps before anything is read or allocated, so broken or
// hostile bytes end in an error text, never in a read past the end.
#include <string_view>
#include <utility>

#include "engine/storage/Nrbf.h"
#include "platform/ObjectStream.h"

namespace rps::objectstream {
namespace {

// The class record names its library by id alone, so id and name are kept until that record is
// read.
struct LibraryRecord {
  std::int32_t id = 0;
  std::string name;
};

// Most library records a stream may name before its object.
constexpr std::size_t kMaxLibraries = 16;
// Most text bytes one object may hold in all; references to one text count each time, so a
// small stream cannot make the reader copy one long text over and over.
constexpr std::size_t kMaxObjectTextBytes = 4 * kMaxTextBytes;

// Cursor over the input that every read goes through. It keeps position_ at or below size_ by
// calling need before it touches a byte. The bytes are not copied, so the buffer has to outlive
// the reader.
class StreamReader {
 public:
  StreamReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t position() const { return position_; }
  const std::string& error() const { return error_; }

  // The result is false, so a caller can report an error and stop in one return statement.
  bool fail(std::string why) { return failAt(position_, std::move(why)); }

  // For a byte just read that is not one the reader takes.
  bool failOnLastByte(std::string why) { return failAt(position_ - 1, std::move(why)); }

  bool byte(std::uint8_t& value) {
    if (!need(1)) return false;
    value = data_[position_++];
    return true;
  }

  bool int32(std::int32_t& value) {
    if (!need(4)) return false;
    std::uint32_t bits = 0;
    // Low byte first, whatever the byte order of the device: 2C 01 00 00 gives 0x2C + (1 << 8) =
    // 300. Each byte is widened to unsigned first, so the shift by 24 cannot run into a sign bit.
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{data_[position_ + i]} << (8 * i);
    position_ += 4;
    value = static_cast<std::int32_t>(bits);
    return true;
  }

  bool lengthPrefixedString(std::string& text) {
    std::uint32_t length = 0;
    if (!lengthPrefix(length)) return false;
    // Tested ahead of need, so an oversized length gets its own message even if the input is short
    // as well.
    if (length > kMaxTextBytes) {
      return fail("a text of " + std::to_string(length) + " bytes is longer than the reader takes");
    }
    if (!need(length)) return false;
    text.assign(reinterpret_cast<const char*>(data_ + position_), length);
    position_ += length;
    return true;
  }

 private:
  // Compares by subtraction, because position_ + count could wrap round for a huge count. The
  // difference cannot go below zero, as position_ never passes size_.
  bool need(std::size_t count) {
    if (size_ - position_ >= count) return true;
    return fail("the stream is cut short");
  }

  // 7 bits a byte, low bits first; the fifth byte may only carry the top 3 bits of 31.
  bool lengthPrefix(std::uint32_t& length) {
    // The parts are OR-ed together, so length has to come in as zero. AC 02 gives 0x2C + (2 << 7)
    // = 44 + 256 = 300; the clear top bit of 02 ends the prefix.
    for (int index = 0; index < nrbf::kMaxLengthPrefixBytes; ++index) {
      std::uint8_t part = 0;
      if (!byte(part)) return false;
      // Four bytes have already given 28 bits. The same test refuses a fifth byte whose top bit
      // asks for a sixth.
      if (index == nrbf::kMaxLengthPrefixBytes - 1 && part > 0x07) {
        return fail("a text length prefix is longer than 5 bytes or above 2^31-1");
      }
      length |= std::uint32_t{part & 0x7Fu} << (7 * index);
      if ((part & 0x80) == 0) return true;
    }
    return fail("a text length prefix is longer than 5 bytes");
  }

  bool failAt(std::size_t offset, std::string why) {
    // Only the first error is kept, since it names the place where the reading went wrong.
    if (error_.empty()) error_ = std::move(why) + " (at byte " + std::to_string(offset) + ")";
    return false;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
  std::string error_;
};

std::string recordName(std::uint8_t type) { return "record type " + std::to_string(type); }

// Takes the records in stream order. Each step returns false once in_ holds an error, and its
// caller passes that on. The ids, libraries, types and texts pile up in the fields and are never
// cleared, so one parser serves one run.
class ObjectParser {
 public:
  ObjectParser(const std::uint8_t* data, std::size_t size) : in_(data, size) {}

  ReadResult run() {
    ReadResult result;
    Object object;
    // The chain stops at the first step that fails, and the half-filled object is then dropped. On
    // success consumed counts the bytes up to and including the end record; bytes after it are not
    // looked at.
    if (header() && librariesAndClass(object) && values(object) && end()) {
      result.object = std::move(object);
      result.consumed = in_.position();
    } else {
      result.error = in_.error();
    }
    return result;
  }

 private:
  struct MemberType {
    std::uint8_t binaryType = 0;
    std::uint8_t primitiveType = 0;
  };

  bool header() {
    std::uint8_t type = 0;
    if (!in_.byte(type)) return false;
    if (type != nrbf::kSerializedStreamHeader) {
      return in_.failOnLastByte("not an object stream: it starts with " + recordName(type));
    }
    std::int32_t headerId = 0, major = 0, minor = 0;
    // The root id is kept to check the class record and the text ids against; headerId is only
    // read past.
    if (!in_.int32(rootId_) || !in_.int32(headerId) || !in_.int32(major) || !in_.int32(minor)) {
      return false;
    }
    if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
      return in_.fail("stream version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }
    return true;
  }

  bool librariesAndClass(Object& object) {
    // Takes any number of library records up to the cap, and the class record ends the loop. A
    // library record after the class is refused, because the later steps do not take that type.
    for (;;) {
      std::uint8_t type = 0;
      if (!in_.byte(type)) return false;
      if (type == nrbf::kClassWithMembersAndTypes) return classRecord(object);
      if (type != nrbf::kBinaryLibrary) {
        return in_.failOnLastByte(recordName(type) + " where the object's class was expected");
      }
      if (!library()) return false;
    }
  }

  bool library() {
    // Tested before the record is read, so the list never grows past the cap.
    if (libraries_.size() == kMaxLibraries) return in_.fail("too many library records");
    LibraryRecord record;
    if (!in_.int32(record.id) || !in_.lengthPrefixedString(record.name)) return false;
    libraries_.push_back(std::move(record));
    return true;
  }

  bool classRecord(Object& object) {
    std::int32_t objectId = 0, memberCount = 0, libraryId = 0;
    if (!in_.int32(objectId) || !in_.lengthPrefixedString(object.className)) return false;
    // The class record has to describe the object that the header named as root.
    if (objectId != rootId_) {
      return in_.fail("the class record is object " + std::to_string(objectId) + ", not the root object " +
                      std::to_string(rootId_));
    }
    if (!in_.int32(memberCount)) return false;
    // A negative count is refused here because the loop below would quietly take it for no
    // members.
    if (memberCount < 0 || memberCount > kMaxMembers) {
      return in_.fail("member count " + std::to_string(memberCount) + " is out of range");
    }
    for (std::int32_t i = 0; i < memberCount; ++i) {
      Member member;
      if (!in_.lengthPrefixedString(member.name)) return false;
      object.members.push_back(std::move(member));
    }
    // The library id comes after the types, so it can be read only once memberTypes has used up
    // exactly its own bytes.
    if (!memberTypes(object) || !in_.int32(libraryId)) return false;
    // If two library records share an id, the first one is used.
    for (const LibraryRecord& record : libraries_) {
      if (record.id == libraryId) {
        object.libraryName = record.name;
        return true;
      }
    }
    return in_.fail("the class names library " + std::to_string(libraryId) + ", which no library record defines");
  }

  bool memberTypes(Object& object) {
    types_.resize(object.members.size());
    // The stream holds the binary types of all members first and the primitive types after them,
    // hence two loops. For an Int32, a text and a Boolean the bytes are 00 01 00, then 08 01.
    for (std::size_t i = 0; i < types_.size(); ++i) {
      if (!in_.byte(types_[i].binaryType)) return false;
      std::uint8_t binaryType = types_[i].binaryType;
      if (binaryType != nrbf::kBinaryTypePrimitive && binaryType != nrbf::kBinaryTypeString) {
        return in_.failOnLastByte("member '" + object.members[i].name + "' has binary type " +
                                  std::to_string(binaryType) + ", which the reader does not take");
      }
    }
    for (std::size_t i = 0; i < types_.size(); ++i) {
      if (types_[i].binaryType != nrbf::kBinaryTypePrimitive) {
        // A text has no byte in the second run; reading one here would shift every type after it.
        object.members[i].kind = MemberKind::Text;
        continue;
      }
      std::uint8_t primitive = 0;
      if (!in_.byte(primitive)) return false;
      if (primitive == nrbf::kPrimitiveInt32) {
        object.members[i].kind = MemberKind::Int32;
      } else if (primitive == nrbf::kPrimitiveBoolean) {
        object.members[i].kind = MemberKind::Boolean;
      } else {
        return in_.failOnLastByte("member '" + object.members[i].name + "' has primitive type " +
                                  std::to_string(primitive) + ", which the reader does not take");
      }
    }
    return true;
  }

  bool values(Object& object) {
    // Values carry no names or kinds of their own. The kind set by memberTypes decides how the
    // bytes are read, and the order of the members decides whose they are.
    for (Member& member : object.members) {
      if (!value(member)) return false;
    }
    return true;
  }

  bool value(Member& member) {
    if (member.kind == MemberKind::Int32) return in_.int32(member.int32);
    if (member.kind == MemberKind::Boolean) {
      std::uint8_t bit = 0;
      if (!in_.byte(bit)) return false;
      member.boolean = bit != 0;  // as .NET reads a boolean
      return true;
    }
    return textValue(member);
  }

  bool textValue(Member& member) {
    std::uint8_t type = 0;
    if (!in_.byte(type)) return false;
    // A null is complete with its type byte, and the member's text stays unset, which is not the
    // same as an empty text.
    if (type == nrbf::kObjectNull) return true;
    if (type == nrbf::kBinaryObjectString) return newText(member);
    if (type == nrbf::kMemberReference) return referencedText(member);
    return in_.failOnLastByte(recordName(type) + " as the value of text member '" + member.name + "'");
  }

  bool newText(Member& member) {
    std::int32_t id = 0;
    std::string value;
    if (!in_.int32(id) || !in_.lengthPrefixedString(value)) return false;
    // A second use of an id would make later references to it ambiguous, so it ends the read.
    if (id == rootId_ || findText(id) != nullptr) {
      return in_.fail("object id " + std::to_string(id) + " is given twice");
    }
    if (!countTextBytes(value.size())) return false;
    // The member gets its own copy, and texts_ keeps the value for later references.
    member.text = value;
    texts_.push_back({id, std::move(value)});
    return true;
  }

  // A text the stream already holds, named by its id (a writer sends one text object once).
  bool referencedText(Member& member) {
    std::int32_t id = 0;
    if (!in_.int32(id)) return false;
    // texts_ holds only what has been read so far, so a reference to a later text or to the root
    // object fails.
    const std::string* earlier = findText(id);
    if (earlier == nullptr) {
      return in_.fail("member '" + member.name + "' refers to object " + std::to_string(id) +
                      ", which is no earlier text");
    }
    if (!countTextBytes(earlier->size())) return false;
    member.text = *earlier;
    return true;
  }

  bool countTextBytes(std::size_t size) {
    // The sum cannot wrap: each text is at most kMaxTextBytes long, and the first sum over the cap
    // ends the read.
    textBytes_ += size;
    if (textBytes_ <= kMaxObjectTextBytes) return true;
    return in_.fail("the object's texts are longer than the reader takes");
  }

  // The pointer leads into texts_ and holds only until the next text is added.
  const std::string* findText(std::int32_t id) const {
    for (const auto& [textId, value] : texts_) {
      if (textId == id) return &value;
    }
    return nullptr;
  }

  bool end() {
    std::uint8_t type = 0;
    if (!in_.byte(type)) return false;
    // The end record is required, so a stream that stops right after its last value fails as well.
    if (type != nrbf::kMessageEnd) {
      return in_.failOnLastByte(recordName(type) + " after the object where the end record was expected");
    }
    return true;
  }

  StreamReader in_;
  std::int32_t rootId_ = 0;
  std::vector<LibraryRecord> libraries_;
  std::vector<MemberType> types_;
  std::vector<std::pair<std::int32_t, std::string>> texts_;
  std::size_t textBytes_ = 0;
};

}  // namespace

ReadResult read(const std::uint8_t* data, std::size_t size) {
  // With a size of zero the first read reports a stream cut short, and the null pointer is never
  // followed.
  if (data == nullptr) size = 0;
  return ObjectParser(data, size).run();
}

}  // namespace rps::objectstream
