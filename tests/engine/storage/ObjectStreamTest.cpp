/*
 * Checks the writer and the reader of .NET BinaryFormatter streams against bytes spelled out by
 * hand, and then against each other. newRecordStream() gives the reference bytes and
 * playerObject() the same record as an Object, so the writer is compared with the first and the
 * reader with the second. Several reader tests change a few bytes of the reference stream at the
 * named offsets, then look at the object, the consumed count or part of the error text. Those
 * offsets are sums of field lengths and hold only while the reference bytes keep their layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ObjectStream.h"

namespace rps::objectstream {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Exactly 70 characters long. That length is also written as the byte 0x46 in newRecordStream()
// and as the 70 in kClassRecordAt, so all three have to change together.
const std::string kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The new player's record as .NET's BinaryFormatter writes it, byte by byte.
Bytes newRecordStream() {
  // Numbers are four bytes, lowest byte first. The root object's id 1 starts at offset 1, the
  // major version at 9 and the minor version at 13; RejectsBrokenStreams overwrites the two
  // versions by these bare offsets.
  Bytes bytes = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,  // header
                 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C,
                 0x02, 0x00, 0x00, 0x00, 0x46};  // library 2, 70 bytes
  for (char letter : kLibrary) bytes.push_back(static_cast<std::uint8_t>(letter));
  // Each name has its length in front, such as 0x0A for the ten letters of playerCoin. After the
  // six names come one type byte per member, a second type byte for the five primitives only, the
  // library id, and the values in member order.
  const Bytes classAndValues =
      {
          0x05, 0x01, 0x00, 0x00, 0x00, 0x0A, 'P',  'l',  'a',  'y',  'e',  'r',  'D',  'a',  't', 'a',
          0x06, 0x00, 0x00, 0x00, 0x0A, 'p',  'l',  'a',  'y',  'e',  'r',  'C',  'o',  'i',  'n', 0x0D,
          'l',  'i',  'k',  'e',  'd',  'F',  'a',  'c',  'e',  'b',  'o',  'o',  'k',  0x0E, 'l', 'i',
          'k',  'e',  'd',  'I',  'n',  's',  't',  'a',  'g',  'r',  'a',  'm',  0x0C, 'l',  'i', 'k',
          'e',  'd',  'Y',  'o',  'u',  't',  'u',  'b',  'e',  0x0D, 'i',  's',  'G',  'u',  'e', 's',
          't',  'P',  'l',  'a',  'y',  'e',  'r',  0x0F, 'g',  'u',  'e',  's',  't',  'P',  'l', 'a',
          'y',  'e',  'r',  'N',  'a',  'm',  'e',  0x00, 0x00, 0x00, 0x00, 0x00, 0x01,  // five primitives, one string
          0x08, 0x01, 0x01, 0x01, 0x01,                                                  // Int32, four Booleans
          0x02, 0x00, 0x00, 0x00,                                                        // library 2
          0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x03, 0x00, 0x00, 0x00,
          0x00,  // string object 3, empty
          0x0B};
  for (std::uint8_t byte : classAndValues) bytes.push_back(byte);
  return bytes;
}

// The members stand in stream order, because the writer's bytes are compared one by one. A name of
// nullopt means a null text, which is written differently from an empty one.
Object playerObject(std::int32_t coins, std::optional<std::string> name) {
  Object object;
  object.className = "PlayerData";
  object.libraryName = kLibrary;
  object.members = {Member::ofInt32("playerCoin", coins),       Member::ofBoolean("likedFacebook", false),
                    Member::ofBoolean("likedInstagram", false), Member::ofBoolean("likedYoutube", false),
                    Member::ofBoolean("isGuestPlayer", false),  Member::ofText("guestPlayerName", std::move(name))};
  return object;
}

// Offsets into newRecordStream().
constexpr std::size_t kLibraryRecordAt = 17;
// The library record is a record byte, a four-byte id and a one-byte length, which makes 6, and
// then the 70 letters: 17 + 6 + 70 = 93.
constexpr std::size_t kClassRecordAt = kLibraryRecordAt + 6 + 70;
// Record byte, four-byte id, length byte and the ten letters of PlayerData make 16, so the count
// is at 109.
constexpr std::size_t kMemberCountAt = kClassRecordAt + 16;
// The six names with their length bytes take 11 + 14 + 15 + 13 + 14 + 16 = 83 bytes after the
// four-byte count, which puts the first type byte at 196.
constexpr std::size_t kBinaryTypesAt = kMemberCountAt + 4 + 83;
constexpr std::size_t kPrimitiveTypesAt = kBinaryTypesAt + 6;
constexpr std::size_t kClassLibraryIdAt = kPrimitiveTypesAt + 5;
constexpr std::size_t kValuesAt = kClassLibraryIdAt + 4;
// The coins take four bytes and the four Booleans one each, so the text record starts at 211 + 8 =
// 219.
constexpr std::size_t kStringRecordAt = kValuesAt + 8;

TEST(ObjectStreamWriter, WritesTheNewRecordAsDotNetDoes) {
  EXPECT_EQ(write(playerObject(100, std::string())), newRecordStream());
}

TEST(ObjectStreamWriter, WritesAnAbsentTextAsObjectNull) {
  Bytes bytes = write(playerObject(100, std::nullopt));
  Bytes expectedTail = {0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x0B};
  ASSERT_GE(bytes.size(), expectedTail.size());
  // The last ten bytes are four for the coins, four for the Booleans, one for the null text and
  // one for the end record. A null text has neither an id nor a length.
  EXPECT_EQ(Bytes(bytes.end() - 10, bytes.end()), expectedTail);
}

struct PrefixCase {
  std::size_t textBytes;
  Bytes prefix;
};

// Each prefix byte carries seven bits, lowest first, and its top bit says that another byte
// follows. For 300 the low seven bits are 0x2C, sent as 0xAC, and the remaining 2 follows as 0x02.
// The rows sit on both sides of each step in prefix size.
TEST(ObjectStreamWriter, PrefixesTextsWithSevenBitLengths) {
  const std::vector<PrefixCase> cases = {
      {0, {0x00}},         {127, {0x7F}},         {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}}, {16383, {0xFF, 0x7F}}, {16384, {0x80, 0x80, 0x01}},
  };
  for (const PrefixCase& row : cases) {
    Bytes bytes = write(playerObject(0, std::string(row.textBytes, 'x')));
    // Counted from the back, since the text is the last member: one end byte, the text itself,
    // then its prefix.
    std::size_t prefixAt = bytes.size() - 1 - row.textBytes - row.prefix.size();
    EXPECT_EQ(Bytes(bytes.begin() + prefixAt, bytes.begin() + prefixAt + row.prefix.size()), row.prefix)
        << row.textBytes << " bytes";
  }
}

struct RoundTripCase {
  const char* label;
  Object object;
};

TEST(ObjectStreamRoundTrip, ReadsBackWhatItWrote) {
  Object twoTexts;
  twoTexts.className = "Pair";
  twoTexts.libraryName = "Other, Version=1.2.3.4";
  // A null text between two others, with an empty one last, shows that null and empty stay
  // distinct and that the texts keep their places around a Boolean.
  twoTexts.members = {Member::ofText("first", "same"), Member::ofText("second", std::nullopt),
                      Member::ofBoolean("on", true), Member::ofText("third", "")};
  Object empty;
  empty.className = "Nothing";
  const std::vector<RoundTripCase> cases = {
      {"new record", playerObject(100, std::string())},
      {"absent name", playerObject(100, std::nullopt)},
      {"negative coins", playerObject(-250, "GUEST1234")},
      {"lowest coins", playerObject(INT32_MIN, "x")},
      {"highest coins", playerObject(INT32_MAX, "x")},
      {"turkish letters", playerObject(5, "ŞÜKRÜ GÜNEŞ çiğdem İı")},
      {"two-byte prefix", playerObject(5, std::string(200, 'M'))},
      {"longest text", playerObject(5, std::string(kMaxTextBytes, 'M'))},
      {"several texts", twoTexts},
      {"no members", empty},
  };
  for (const RoundTripCase& row : cases) {
    Bytes bytes = write(row.object);
    ReadResult result = read(bytes.data(), bytes.size());
    // Has to be an ASSERT, because the next line dereferences the object.
    ASSERT_TRUE(result.object) << row.label << ": " << result.error;
    EXPECT_EQ(*result.object, row.object) << row.label;
    EXPECT_EQ(result.consumed, bytes.size()) << row.label;
  }
}

TEST(ObjectStreamReader, ReadsTheDotNetNewRecord) {
  Bytes bytes = newRecordStream();
  ReadResult result = read(bytes.data(), bytes.size());
  ASSERT_TRUE(result.object) << result.error;
  EXPECT_EQ(*result.object, playerObject(100, std::string()));
}

TEST(ObjectStreamReader, StopsAtTheEndRecordAndIgnoresAStaleTail) {
  Bytes bytes = newRecordStream();
  const std::size_t streamSize = bytes.size();
  // The tail contains another 0x0B, so a reader that looked for the last end byte instead of
  // stopping at the first end record would report too large a consumed count.
  for (std::uint8_t stale : {0x4D, 0x49, 0x0B, 0x00}) bytes.push_back(stale);
  ReadResult result = read(bytes.data(), bytes.size());
  ASSERT_TRUE(result.object) << result.error;
  EXPECT_EQ(result.consumed, streamSize);
  EXPECT_EQ(*result.object, playerObject(100, std::string()));
}

TEST(ObjectStreamReader, AcceptsAnyLibraryName) {
  // The 300-letter name needs a two-byte length prefix, so library names are covered by that path
  // as well as texts.
  for (const std::string& library : {std::string(), std::string("SavePeer, Version=9.9.9.9"), std::string(300, 'L')}) {
    Object object = playerObject(7, "name");
    object.libraryName = library;
    Bytes bytes = write(object);
    ReadResult result = read(bytes.data(), bytes.size());
    ASSERT_TRUE(result.object) << result.error;
    EXPECT_EQ(result.object->libraryName, library);
  }
}

TEST(ObjectStreamReader, TakesTheLibraryTheClassNames) {
  Bytes bytes = newRecordStream();
  // A complete library record with id 7 and the name One. It goes in front of library 2, so a
  // reader that simply took the first library would return the wrong name.
  const Bytes otherLibrary = {0x0C, 0x07, 0x00, 0x00, 0x00, 0x03, 'O', 'n', 'e'};
  bytes.insert(bytes.begin() + kLibraryRecordAt, otherLibrary.begin(), otherLibrary.end());
  ReadResult result = read(bytes.data(), bytes.size());
  ASSERT_TRUE(result.object) << result.error;
  EXPECT_EQ(result.object->libraryName, kLibrary);
}

TEST(ObjectStreamReader, ReadsAReferenceToAnEarlierText) {
  Object object;
  object.className = "Pair";
  object.members = {Member::ofText("first", "shared"), Member::ofText("second", "")};
  Bytes bytes = write(object);
  // The second text record (06, id 4, empty text) becomes a reference to text object 3.
  Bytes reference = {0x09, 0x03, 0x00, 0x00, 0x00, 0x0B};
  // Seven bytes go: the second text record's record byte, four-byte id and zero length, and the
  // end record. The reference brings its own end record.
  bytes.resize(bytes.size() - 7);
  bytes.insert(bytes.end(), reference.begin(), reference.end());
  ReadResult result = read(bytes.data(), bytes.size());
  ASSERT_TRUE(result.object) << result.error;
  EXPECT_EQ(result.object->members[1].text, "shared");
}

TEST(ObjectStreamReader, ReadsAnyNonZeroBooleanByteAsTrue) {
  Bytes bytes = newRecordStream();
  // The first Boolean follows the four bytes of the coins, which makes it members[1].
  bytes[kValuesAt + 4] = 0x02;
  ReadResult result = read(bytes.data(), bytes.size());
  ASSERT_TRUE(result.object) << result.error;
  EXPECT_TRUE(result.object->members[1].boolean);
}

TEST(ObjectStreamReader, RejectsEveryCutOfTheStream) {
  const Bytes whole = newRecordStream();
  // Covers the empty input up to the stream without its end byte. Even that last cut, with all
  // values present, must fail.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    Bytes cut(whole.begin(), whole.begin() + size);
    ReadResult result = read(cut.data(), cut.size());
    EXPECT_FALSE(result.object) << "cut at " << size;
    EXPECT_NE(result.error.find("cut short"), std::string::npos) << "cut at " << size;
  }
}

// Takes length bytes out at the offset and puts the new ones in the same place. The two sizes may
// differ, in which case everything behind the offset moves.
Bytes replaced(std::size_t at, Bytes with, std::size_t length) {
  Bytes bytes = newRecordStream();
  bytes.erase(bytes.begin() + at, bytes.begin() + at + length);
  bytes.insert(bytes.begin() + at, with.begin(), with.end());
  return bytes;
}

Bytes withByte(std::size_t at, std::uint8_t value) { return replaced(at, {value}, 1); }

struct BrokenCase {
  const char* label;
  Bytes bytes;
  const char* error;  // part of the reader's error text
};

TEST(ObjectStreamReader, RejectsBrokenStreams) {
  // The text's length byte, behind the record byte and the four-byte id. It is 0 in the reference
  // stream, so only the end byte follows it.
  const std::size_t nameAt = kStringRecordAt + 5;
  // Each row breaks one rule and names the message for it, so a stream refused for another reason
  // still fails the test. The last three rows replace the text's length: six prefix bytes, then
  // five that spell 2^32-1, then 0x81 0x80 0x04, which is 1 + 4 * 16384 = 65537.
  const std::vector<BrokenCase> cases = {
      {"empty", {}, "cut short"},
      {"another format", {'{', '"', 'a', '"', ':', '1', '}'}, "not an object stream"},
      {"version 2.0", replaced(9, {0x02, 0, 0, 0}, 4), "is not 1.0"},
      {"minor version 1", replaced(13, {0x01, 0, 0, 0}, 4), "is not 1.0"},
      {"no library or class", withByte(kLibraryRecordAt, 0x07), "where the object's class was expected"},
      {"class is not the root", withByte(kClassRecordAt + 1, 0x05), "not the root object"},
      {"negative member count", replaced(kMemberCountAt, {0xFF, 0xFF, 0xFF, 0xFF}, 4), "out of range"},
      {"huge member count", replaced(kMemberCountAt, {0x00, 0x00, 0x01, 0x00}, 4), "out of range"},
      {"object member", withByte(kBinaryTypesAt, 0x02), "binary type 2"},
      {"array member", withByte(kBinaryTypesAt + 5, 0x06), "binary type 6"},
      {"64-bit coins", withByte(kPrimitiveTypesAt, 0x09), "primitive type 9"},
      {"decimal flag", withByte(kPrimitiveTypesAt + 1, 0x05), "primitive type 5"},
      {"unknown library", withByte(kClassLibraryIdAt, 0x04), "which no library record defines"},
      {"class record as text", withByte(kStringRecordAt, 0x05), "as the value of text member"},
      {"reference to nothing", replaced(kStringRecordAt, {0x09, 0x08, 0, 0, 0}, 6), "no earlier text"},
      {"text reuses the root id", withByte(kStringRecordAt + 1, 0x01), "given twice"},
      {"no end record", withByte(kStringRecordAt + 6, 0x0C), "where the end record was expected"},
      {"text runs past the end", withByte(nameAt, 0x05), "cut short"},
      {"six-byte length prefix", replaced(nameAt, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, 1), "longer than 5 bytes"},
      {"length above 2^31-1", replaced(nameAt, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 1), "longer than 5 bytes or above"},
      {"text above the cap", replaced(nameAt, {0x81, 0x80, 0x04}, 1), "longer than the reader takes"},
  };
  for (const BrokenCase& row : cases) {
    ReadResult result = read(row.bytes.data(), row.bytes.size());
    EXPECT_FALSE(result.object) << row.label;
    EXPECT_NE(result.error.find(row.error), std::string::npos) << row.label << ": " << result.error;
  }
}

TEST(ObjectStreamReader, RefusesToCopyOneTextOverAndOver) {
  Object object;
  object.className = "Many";
  // One text of this length is accepted, as the round trip shows. Seven references of five bytes
  // each would make it eight times as much in memory, so the reader has to limit the sum of the
  // texts and not just each one.
  object.members.push_back(Member::ofText("t0", std::string(kMaxTextBytes, 'z')));
  for (int i = 1; i < 8; ++i) object.members.push_back(Member::ofText("t" + std::to_string(i), ""));
  Bytes bytes = write(object);
  // Every empty text (06, id, 00) after the first member becomes a reference to the long one.
  Bytes head(bytes.begin(), bytes.end() - 1 - 7 * 6);
  for (int i = 1; i < 8; ++i) head.insert(head.end(), {0x09, 0x03, 0x00, 0x00, 0x00});
  head.push_back(0x0B);
  ReadResult result = read(head.data(), head.size());
  EXPECT_FALSE(result.object);
  EXPECT_NE(result.error.find("texts are longer than the reader takes"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace rps::objectstream
