#pragma once
// The people of the local random-user service: made up from a seed, the same seed always
// giving the same people. Names follow the nationality (Turkish and other Latin letters
// included), ages run from 18 (or a chosen youngest age) to 60, and each person has one of the
// service's portraits.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rps::feed {

// The sixteen nationalities of the service, lower case.
const std::vector<std::string>& nationalities();

struct Person {
  std::string gender;  // "male" or "female"
  std::string title;
  std::string first;
  std::string last;
  std::string nat;  // upper case, as the service writes it ("TR")
  int age = 0;
  std::string dobDate;  // ISO 8601 in UTC, e.g. "1998-03-14T08:20:11.512Z"
  int registeredAge = 0;
  std::string registeredDate;
  int portrait = 0;  // 0 to 99, one of the portraits of the person's gender
  std::string city;
  std::string street;
  int streetNumber = 0;
  int postcode = 0;
  std::string uuid;
  std::string username;
  std::string phone;
};

struct PeopleRequest {
  std::string seed;  // any text; the same text gives the same people
  int count = 1;
  std::vector<std::string> nationalities;  // lower case; empty means all sixteen
  // Ages and dates are counted back from this day (days since 1970-01-01).
  int64_t today = 20089;  // 2025-01-01
  int youngestAge = 18;   // 18 to 60
  int oldestAge = 60;     // the youngest age to 60
};

std::vector<Person> makePeople(const PeopleRequest& request);

// The nationalities of a "nat=" list that the service knows, lower case, in the list's order;
// empty when the list names none of them.
std::vector<std::string> knownNationalities(std::string_view list);

}  // namespace rps::feed
