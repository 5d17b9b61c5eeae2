#include "FeedService.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "JsonText.h"
#include "People.h"
#include "Portraits.h"
#include "WebFolder.h"

namespace rps::feed {
namespace {

constexpr int kMostResults = 5000;
constexpr std::size_t kMostAnswersPerConnection = 100000;
constexpr const char* kVersion = "1.4";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A percent sign counts only with two hex digits after it: "%2C" becomes 2 * 16 + 12 = 44, a
// comma, while "%4" or "%zz" stays as written.
std::string decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::map<std::string, std::string> parameters(std::string_view query) {
  std::map<std::string, std::string> out;
  while (!query.empty()) {
    std::size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    // Without the npos case amp + 1 would wrap to 0 and the loop would never end.
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    std::size_t eq = pair.find('=');
    // Decoding comes after the split, so an encoded "%26" in a value does not start a new pair. A
    // repeated name keeps its last value, and a name without '=' gets an empty one.
    out[decoded(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : decoded(pair.substr(eq + 1));
  }
  return out;
}

std::set<std::string> fieldList(const std::string& list) {
  std::set<std::string> out;
  std::size_t at = 0;
  // The position may equal the size: after a trailing comma the last round finds an empty field,
  // drops it and ends.
  while (at <= list.size()) {
    std::size_t comma = list.find(',', at);
    std::string field = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    if (!field.empty()) out.insert(field);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return out;
}

const std::vector<std::string>& allFields() {
  static const std::vector<std::string> fields = {"gender", "name",  "location", "email", "login",   "registered",
                                                  "dob",    "phone", "cell",     "id",    "picture", "nat"};
  return fields;
}

// The size is "", "med/" or "thumb/" and has to fit the route in the constructor, for example
// /api/portraits/med/men/12.png.
std::string portraitUrl(const std::string& base, const char* size, const Person& p) {
  std::string folder = p.gender == "male" ? "men/" : "women/";
  return base + "/api/portraits/" + size + folder + std::to_string(p.portrait) + ".png";
}

// Members come out in the order written here, whatever the order in the request, and an unknown
// field name has no effect.
void writePerson(JsonText& out, const Person& p, const std::set<std::string>& fields, const std::string& base) {
  auto wanted = [&](const char* field) { return fields.count(field) > 0; };
  out.openObject();
  if (wanted("gender")) out.member("gender", p.gender);
  if (wanted("name"))
    out.key("name").openObject().member("title", p.title).member("first", p.first).member("last", p.last).closeObject();
  if (wanted("location")) {
    out.key("location").openObject();
    out.key("street").openObject().member("number", p.streetNumber).member("name", p.street).closeObject();
    out.member("city", p.city).member("state", p.city).member("country", p.nat).member("postcode", p.postcode);
    out.key("coordinates").openObject().member("latitude", "0.0000").member("longitude", "0.0000").closeObject();
    out.key("timezone").openObject().member("offset", "+0:00").member("description", "Local time").closeObject();
    out.closeObject();
  }
  if (wanted("email")) out.member("email", p.username + "@example.com");
  if (wanted("login")) {
    out.key("login").openObject().member("uuid", p.uuid).member("username", p.username).member("password", "password");
    // The digest members repeat the uuid; nothing is hashed.
    out.member("salt", p.uuid.substr(0, 8)).member("md5", p.uuid).member("sha1", p.uuid).member("sha256", p.uuid);
    out.closeObject();
  }
  if (wanted("dob")) out.key("dob").openObject().member("date", p.dobDate).member("age", p.age).closeObject();
  if (wanted("registered"))
    out.key("registered").openObject().member("date", p.registeredDate).member("age", p.registeredAge).closeObject();
  if (wanted("phone")) out.member("phone", p.phone);
  if (wanted("cell")) out.member("cell", p.phone);
  if (wanted("id")) out.key("id").openObject().member("name", "ID").member("value", p.uuid.substr(0, 13)).closeObject();
  if (wanted("picture")) {
    out.key("picture").openObject().member("large", portraitUrl(base, "", p));
    out.member("medium", portraitUrl(base, "med/", p))
        .member("thumbnail", portraitUrl(base, "thumb/", p))
        .closeObject();
  }
  if (wanted("nat")) out.member("nat", p.nat);
  out.closeObject();
}

std::string errorAnswer(const std::string& why, int& status) {
  status = 400;
  return JsonText().openObject().member("error", why).closeObject().take();
}

// The Host header when it is a plain host and port, else the address the service listens on.
std::string baseFor(const httplib::Request& request, int port) {
  std::string host = request.get_header_value("Host");
  // These characters cover names, IPv4 and bracketed IPv6 with a port. A slash or quote fails the
  // test, which keeps it out of the portrait addresses.
  bool plain = !host.empty() && host.size() < 256 && std::all_of(host.begin(), host.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == ':' || c == '-' || c == '[' || c == ']';
  });
  return "http://" + (plain ? host : "127.0.0.1:" + std::to_string(port));
}

}  // namespace

std::string answer(std::string_view query, const std::string& base, const ServiceOptions& options, uint64_t batch,
                   int& status) {
  std::map<std::string, std::string> params = parameters(query);
  PeopleRequest request;
  request.today = options.today;
  request.youngestAge = options.youngestAge;
  request.oldestAge = options.oldestAge;
  if (auto it = params.find("results"); it != params.end()) {
    const std::string& text = it->second;
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit))
      return errorAnswer("results needs a whole number", status);
    request.count = std::clamp(std::stoi(text), 1, kMostResults);
  }
  if (auto it = params.find("nat"); it != params.end()) request.nationalities = knownNationalities(it->second);
  if (auto it = params.find("seed"); it != params.end() && !it->second.empty()) {
    request.seed = it->second;
  } else {
    char seed[17];
    std::snprintf(seed, sizeof seed, "%016llx", static_cast<unsigned long long>(options.seed * 1000003ull + batch));
    request.seed = seed;
  }
  std::set<std::string> fields(allFields().begin(), allFields().end());
  if (auto it = params.find("inc"); it != params.end()) fields = fieldList(it->second);
  if (auto it = params.find("exc"); it != params.end())
    for (const std::string& field : fieldList(it->second)) fields.erase(field);

  JsonText out;
  out.openObject().key("results").openArray();
  for (const Person& p : makePeople(request)) writePerson(out, p, fields, base);
  out.closeArray().key("info").openObject().member("seed", request.seed).member("results", request.count);
  out.member("page", 1).member("version", kVersion).closeObject().closeObject();
  status = 200;
  return out.take();
}

// Lives behind a pointer, so its address holds for the handlers that keep a reference to it.
struct FeedService::Impl {
  ServiceOptions options;
  httplib::Server server;
  std::thread thread;
  std::atomic<uint64_t> batches{0};
  int port = 0;
  bool running = false;
  // Set by the accept thread when listening ends, so that stop does not wait for a loop that has
  // already returned.
  std::atomic<bool> listenReturned{false};
};

FeedService::FeedService(ServiceOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  Impl& impl = *impl_;
  // Headers and body go out as separate writes; without this the body waits for the
  // client's delayed acknowledgement of the headers.
  impl.server.set_tcp_nodelay(true);
  // A game asks for its portraits one after another on one connection; a new connection every
  // few answers would hold each of those back by a frame.
  impl.server.set_keep_alive_max_count(kMostAnswersPerConnection);
  if (options.workers > 0) {
    const auto workers = static_cast<std::size_t>(options.workers);
    impl.server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  }
  auto api = [&impl](const httplib::Request& request, httplib::Response& response) {
    std::string query;
    std::size_t q = request.target.find('?');
    if (q != std::string::npos) query = request.target.substr(q + 1);
    int status = 200;
    std::string body = answer(query, baseFor(request, impl.port), impl.options, impl.batches++, status);
    response.status = status;
    response.set_content(body, "application/json; charset=utf-8");
  };
  impl.server.Get("/api/", api);
  impl.server.Get("/api", api);
  impl.server.Get(R"(/api/portraits/(med/|thumb/)?(men|women)/(\d{1,3})\.png)",
                  [](const httplib::Request& request, httplib::Response& response) {
                    std::string size = request.matches[1];
                    int index = std::stoi(request.matches[3]);
                    if (index >= kPortraitsPerGender) {
                      response.status = 404;
                      return;
                    }
                    int pixels = size == "med/" ? 72 : size == "thumb/" ? 48 : 128;
                    std::vector<unsigned char> png = portraitPng(request.matches[2] == "men", index, pixels);
                    if (png.empty()) {
                      response.status = 500;
                      return;
                    }
                    response.set_content(std::string(png.begin(), png.end()), "image/png");
                  });
  if (!options.webFolder.empty()) {
    impl.server.Get(
        ".*", [folder = WebFolder(options.webFolder)](const httplib::Request& request, httplib::Response& response) {
          std::optional<WebFolder::File> file = folder.read(request.path);
          if (!file) {
            response.status = 404;
            return;
          }
          // A rebuilt page is taken at the next load, not an old copy from the browser's cache.
          response.set_header("Cache-Control", "no-cache");
          response.set_content(std::move(file->body), file->contentType);
        });
  }
}

FeedService::~FeedService() { stop(); }

bool FeedService::start(int port) {
  // A second start while running keeps the first port, whatever port it asks for.
  if (impl_->running) return true;
  int bound = port == 0 ? impl_->server.bind_to_any_port("127.0.0.1")
                        : (impl_->server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) return false;
  impl_->port = bound;
  impl_->running = true;
  // The socket listens from here on: a client may connect before the accept loop begins.
  impl_->listenReturned = false;
  impl_->thread = std::thread([this] {
    impl_->server.listen_after_bind();
    impl_->listenReturned = true;
  });
  return true;
}

// The wait is bounded at 5000 naps of 1 ms, about five seconds or a little more, and ends early
// when the loop runs or has returned. Does nothing when the service is not running, so the
// destructor may call it after an explicit stop.
void FeedService::stop() {
  if (!impl_->running) return;
  // The web server only stops an accept loop that has begun.
  for (int i = 0; i < 5000 && !impl_->server.is_running() && !impl_->listenReturned; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  impl_->server.stop();
  // A thread still joinable at destruction would end the program, and its lambda uses impl_.
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->running = false;
}

bool FeedService::running() const { return impl_->running; }
int FeedService::port() const { return impl_->port; }
std::string FeedService::baseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

}  // namespace rps::feed
