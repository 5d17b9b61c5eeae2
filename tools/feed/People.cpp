#include "People.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>

namespace rps::feed {
namespace {

// The pools for one nationality. Each needs at least one entry, because pick on an empty list
// would take a remainder by zero.
struct Names {
  std::vector<std::string> male;
  std::vector<std::string> female;
  std::vector<std::string> last;
  std::vector<std::string> cities;
  std::vector<std::string> streets;
};

// Built on the first call and shared afterwards. The keys must cover every code in
// nationalities(), since makePeople looks them up with at(), which throws for a missing one.
// Adding or reordering entries changes whom a given seed yields.
const std::map<std::string, Names>& namesByNationality() {
  static const std::map<std::string, Names> table = {
      {"au",
       {{"Jack", "Lachlan", "Oliver", "Noah", "Cooper", "Riley"},
        {"Charlotte", "Isla", "Matilda", "Ruby", "Chloe", "Zoe"},
        {"Smith", "Taylor", "Nguyen", "Walker", "Kelly", "Murphy"},
        {"Perth", "Hobart", "Cairns", "Geelong"},
        {"Bay Road", "Wattle Street", "Ocean View Drive"}}},
      {"br",
       {{"João", "Lucas", "Gabriel", "Thiago", "Caio", "Vinícius"},
        {"Ana", "Júlia", "Beatriz", "Letícia", "Lívia", "Conceição"},
        {"Silva", "Souza", "Araújo", "Gonçalves", "Ribeiro", "Magalhães"},
        {"Recife", "Curitiba", "Belém", "São Luís"},
        {"Rua São Jorge", "Avenida Brasil", "Rua das Flores"}}},
      {"ca",
       {{"Liam", "Étienne", "Noah", "Mathis", "Owen", "Félix"},
        {"Emma", "Léa", "Olivia", "Chloé", "Maëlle", "Ava"},
        {"Tremblay", "Roy", "Gagnon", "Côté", "Wilson", "Bouchard"},
        {"Québec", "Halifax", "Regina", "Victoria"},
        {"Maple Avenue", "Rue Saint-Denis", "King Street"}}},
      {"ch",
       {{"Luca", "Noah", "Jörg", "Matteo", "Loïc", "Reto"},
        {"Mia", "Léonie", "Anna", "Sélina", "Giulia", "Nina"},
        {"Müller", "Meier", "Schmid", "Keller", "Favre", "Bernasconi"},
        {"Zürich", "Genève", "Lugano", "Bern"},
        {"Bahnhofstrasse", "Rue du Lac", "Via Nassa"}}},
      {"de",
       {{"Lukas", "Jürgen", "Felix", "Maximilian", "Jonas", "Björn"},
        {"Hannah", "Lea", "Emilia", "Sophie", "Mia", "Käthe"},
        {"Müller", "Schmidt", "Schröder", "Weiß", "Becker", "Krüger"},
        {"München", "Köln", "Lübeck", "Dresden"},
        {"Hauptstraße", "Gartenweg", "Schulstraße"}}},
      {"dk",
       {{"Mikkel", "Søren", "Magnus", "Frederik", "Rasmus", "Jens"},
        {"Freja", "Ida", "Sofie", "Maja", "Line", "Åse"},
        {"Jensen", "Nielsen", "Hansen", "Sørensen", "Kjær", "Møller"},
        {"Århus", "Odense", "Aalborg", "Køge"},
        {"Østergade", "Strandvejen", "Skolevej"}}},
      {"es",
       {{"Alejandro", "José", "Hugo", "Martín", "Álvaro", "Pablo"},
        {"Lucía", "María", "Sofía", "Paula", "Inés", "Nuria"},
        {"García", "Fernández", "López", "Martínez", "Muñoz", "Sánchez"},
        {"Málaga", "Córdoba", "Valencia", "León"},
        {"Calle Mayor", "Avenida del Mar", "Calle de la Luna"}}},
      {"fi",
       {{"Eetu", "Väinö", "Aleksi", "Juho", "Onni", "Mikko"},
        {"Aino", "Eevi", "Sanni", "Emmi", "Venla", "Iida"},
        {"Korhonen", "Virtanen", "Mäkinen", "Nieminen", "Hämäläinen", "Lehtonen"},
        {"Jyväskylä", "Tampere", "Oulu", "Hämeenlinna"},
        {"Mannerheimintie", "Hämeenkatu", "Järvikatu"}}},
      {"fr",
       {{"Léo", "Hugo", "Théo", "Gabriel", "Raphaël", "Mathéo"},
        {"Léa", "Chloé", "Manon", "Inès", "Zoé", "Camille"},
        {"Martin", "Bernard", "Dubois", "Lefèvre", "Girard", "Mercier"},
        {"Nîmes", "Besançon", "Orléans", "Lyon"},
        {"Rue de la Paix", "Place du Marché", "Avenue Jean-Jaurès"}}},
      {"gb",
       {{"Harry", "George", "Oliver", "Alfie", "Charlie", "Jacob"},
        {"Amelia", "Olivia", "Isla", "Poppy", "Freya", "Evie"},
        {"Smith", "Jones", "Williams", "Brown", "Davies", "Evans"},
        {"Leeds", "Bristol", "York", "Cardiff"},
        {"High Street", "Mill Lane", "Church Road"}}},
      {"ie",
       {{"Seán", "Cian", "Oisín", "Darragh", "Conor", "Pádraig"},
        {"Aoife", "Siobhán", "Niamh", "Róisín", "Caoimhe", "Saoirse"},
        {"Murphy", "Kelly", "O'Sullivan", "Walsh", "Byrne", "Ó Briain"},
        {"Galway", "Cork", "Dún Laoghaire", "Sligo"},
        {"Main Street", "Bóthar na Trá", "Shop Street"}}},
      {"no",
       {{"Jakob", "Emil", "Ørjan", "Håkon", "Sander", "Magnus"},
        {"Nora", "Ingrid", "Sofie", "Tiril", "Åshild", "Maja"},
        {"Hansen", "Johansen", "Olsen", "Bakken", "Sæther", "Løken"},
        {"Tromsø", "Bodø", "Ålesund", "Bergen"},
        {"Storgata", "Fjordveien", "Kirkegata"}}},
      {"nl",
       {{"Daan", "Sem", "Luuk", "Bram", "Thijs", "Jeroen"},
        {"Emma", "Fenna", "Sanne", "Lotte", "Anouk", "Noëlle"},
        {"de Jong", "Jansen", "de Vries", "van Dijk", "Bakker", "Visser"},
        {"Utrecht", "Groningen", "Delft", "Haarlem"},
        {"Kerkstraat", "Dorpsweg", "Molenlaan"}}},
      {"nz",
       {{"Nikau", "Oliver", "Tāne", "Hunter", "Lucas", "Wiremu"},
        {"Aroha", "Isla", "Mere", "Charlotte", "Ngaio", "Amelia"},
        {"Smith", "Wilson", "Ngata", "Thompson", "Parata", "Walker"},
        {"Whangārei", "Nelson", "Napier", "Dunedin"},
        {"Queen Street", "Harbour View Road", "Kōwhai Street"}}},
      {"tr",
       {{"Çağrı", "Emre", "Oğuz", "Barış", "İbrahim", "Şükrü"},
        {"Ayşe", "Gülşen", "Çiğdem", "Özlem", "Şebnem", "Ebru"},
        {"Yılmaz", "Öztürk", "Kaya", "Demir", "Şahin", "Çelik"},
        {"İzmir", "Muğla", "Eskişehir", "Çanakkale"},
        {"Atatürk Caddesi", "Çiçek Sokak", "İnönü Bulvarı"}}},
      {"us",
       {{"James", "Michael", "Ethan", "Mason", "Logan", "Carter"},
        {"Emily", "Madison", "Harper", "Avery", "Abigail", "Zoey"},
        {"Johnson", "Miller", "Davis", "Garcia", "Wilson", "Anderson"},
        {"Austin", "Denver", "Portland", "Savannah"},
        {"Oak Street", "Sunset Boulevard", "Lake Drive"}}},
  };
  return table;
}

// A small, fast and well mixed generator; one per person, seeded from the request's seed
// and the person's place, so the same seed gives the same people in any count.
class Draws {
 public:
  explicit Draws(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    // The state is a plain counter that wraps modulo 2^64; its step is odd, so it passes through
    // every 64-bit value before repeating. The mixing works on the copy z and never feeds back
    // into the state.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [low, high].
  int between(int low, int high) { return low + static_cast<int>(next() % static_cast<uint64_t>(high - low + 1)); }
  // Uses up one draw whatever the list's length. The result refers into the list, so a caller
  // passing a temporary must copy it within the same expression, as makePeople does for the title.
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
  }

 private:
  uint64_t state_;
};

// The bytes are read as unsigned, so UTF-8 bytes above 127 give the same hash whether or not plain
// char is signed.
uint64_t hashText(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// `day` counts from 1970-01-01 and may be negative, as it is for the older birthdays. Day 0,
// second 3661 and 5 ms give "1970-01-01T01:01:01.005Z".
std::string isoDate(int64_t day, int secondOfDay, int millis) {
  using namespace std::chrono;
  year_month_day date{sys_days{days{day}}};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                secondOfDay / 60 % 60, secondOfDay % 60, millis);
  return text;
}

// A birthday `age` whole years before today (and up to a year less a day before that).
int64_t birthday(int64_t today, int age, int daysBack) {
  using namespace std::chrono;
  year_month_day now{sys_days{days{today}}};
  year_month_day born{now.year() - years{age}, now.month(), now.day()};
  // Only 29 February can fail here: 2024-02-29 less 21 years is no date in 2003, so 2003-02-28 is
  // used.
  if (!born.ok()) born = year_month_day{born.year(), born.month(), day{28}};
  // Up to 364 days back keeps the age right. For age 20 on 2025-01-01 the result runs from
  // 2005-01-01 back to 2004-01-03; a whole year back would make the person 21.
  return sys_days{born}.time_since_epoch().count() - daysBack;
}

std::string hex(Draws& draws, int digits) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < digits; ++i) out += kDigits[draws.next() % 16];
  return out;
}

// Keeps ASCII letters only, so spaces, apostrophes and the bytes of accented letters vanish:
// "O'Sullivan" becomes "osullivan" and "Müller" becomes "mller". Setting bit 0x20 turns an
// upper-case letter into its lower-case one.
std::string asciiLower(std::string_view text) {
  std::string out;
  for (unsigned char c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out += static_cast<char>(c | 0x20);
  return out;
}

}  // namespace

// The order matters: makePeople picks by position, so moving a code changes the people of a seed.
const std::vector<std::string>& nationalities() {
  static const std::vector<std::string> codes = {"au", "br", "ca", "ch", "de", "dk", "es", "fi",
                                                 "fr", "gb", "ie", "no", "nl", "nz", "tr", "us"};
  return codes;
}

// Splits at commas and cleans each piece with asciiLower, so "TR, xx,de" gives "tr" and "de". A
// repeated code is kept and is then drawn more often. Passing an empty result on to makePeople
// selects all sixteen, so a caller that wants otherwise must check for it.
std::vector<std::string> knownNationalities(std::string_view list) {
  std::vector<std::string> out;
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    std::string code = asciiLower(list.substr(0, comma));
    // Without a further comma the rest becomes empty, which ends the loop.
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    if (namesByNationality().count(code)) out.push_back(code);
  }
  return out;
}

std::vector<Person> makePeople(const PeopleRequest& request) {
  const std::vector<std::string>& nats = request.nationalities.empty() ? nationalities() : request.nationalities;
  const uint64_t base = hashText(request.seed);
  std::vector<Person> people;
  people.reserve(static_cast<std::size_t>(std::max(0, request.count)));
  for (int i = 0; i < request.count; ++i) {
    Draws draws(base ^ (static_cast<uint64_t>(i) * 0xD1B54A32D192ED03ull));
    Person p;
    const std::string& nat = draws.pick(nats);
    const Names& names = namesByNationality().at(nat);
    bool male = draws.between(0, 1) == 0;
    p.gender = male ? "male" : "female";
    p.first = male ? draws.pick(names.male) : draws.pick(names.female);
    p.last = draws.pick(names.last);
    p.title = male ? "Mr" : draws.pick(std::vector<std::string>{"Ms", "Miss", "Mrs"});
    p.nat = {static_cast<char>(nat[0] - 32), static_cast<char>(nat[1] - 32)};
    const int youngest = std::clamp(request.youngestAge, 18, 60);
    p.age = draws.between(youngest, std::clamp(request.oldestAge, youngest, 60));
    p.dobDate =
        isoDate(birthday(request.today, p.age, draws.between(0, 364)), draws.between(0, 86399), draws.between(0, 999));
    p.registeredAge = draws.between(1, std::min(20, p.age - 16));
    p.registeredDate = isoDate(birthday(request.today, p.registeredAge, draws.between(0, 364)), draws.between(0, 86399),
                               draws.between(0, 999));
    p.portrait = draws.between(0, 99);
    p.city = draws.pick(names.cities);
    p.street = draws.pick(names.streets);
    p.streetNumber = draws.between(1, 9999);
    p.postcode = draws.between(1000, 99999);
    p.uuid = hex(draws, 8) + "-" + hex(draws, 4) + "-4" + hex(draws, 3) + "-a" + hex(draws, 3) + "-" + hex(draws, 12);
    p.username = asciiLower(p.first) + asciiLower(p.last) + std::to_string(draws.between(10, 999));
    p.phone = "(" + std::to_string(draws.between(100, 999)) + ") " + std::to_string(draws.between(100, 999)) + "-" +
              std::to_string(draws.between(1000, 9999));
    people.push_back(std::move(p));
  }
  return people;
}

}  // namespace rps::feed
