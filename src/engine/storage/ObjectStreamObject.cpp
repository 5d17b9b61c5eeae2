/*
 * Builds members for an object to be written, setting each one's kind to match the one value field
 * it fills, and looks members up by name.
 */
#include <utility>

#include "platform/ObjectStream.h"

namespace rps::objectstream {

Member Member::ofInt32(std::string name, std::int32_t value) {
  Member member;
  member.name = std::move(name);
  member.kind = MemberKind::Int32;
  member.int32 = value;
  return member;
}

Member Member::ofBoolean(std::string name, bool value) {
  Member member;
  member.name = std::move(name);
  member.kind = MemberKind::Boolean;
  member.boolean = value;
  return member;
}

Member Member::ofText(std::string name, std::optional<std::string> value) {
  Member member;
  member.name = std::move(name);
  member.kind = MemberKind::Text;
  member.text = std::move(value);
  return member;
}

// The first of two members with the same name wins; the result points into members and is null
// when none matches.
const Member* Object::find(std::string_view memberName) const {
  for (const Member& member : members) {
    if (member.name == memberName) return &member;
  }
  return nullptr;
}

}  // namespace rps::objectstream
