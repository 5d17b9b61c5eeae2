// rps-feed: the local random-user service on its own, for playing or testing the game against
// a separate process (rps --feed http://127.0.0.1:PORT).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "FeedService.h"

namespace {

// The handler does nothing but set this flag; main polls it every 100 ms and does the stopping
// itself, outside signal context.
volatile std::sig_atomic_t stopping = 0;
void onSignal(int) { stopping = 1; }

const char* kUsage =
    "usage: rps-feed [--port N] [--seed N] [--youngest AGE] [--oldest AGE] [--web FOLDER]\n"
    "  Serves made-up people and their portraits on 127.0.0.1 (port 0: a free one) until\n"
    "  interrupted. The game asks it with: rps --feed http://127.0.0.1:N\n"
    "  --youngest AGE: nobody is younger (18 to 60; 26 leaves the game no one young enough)\n"
    "  --oldest AGE: nobody is older (18 to 60; 25 makes everyone a candidate)\n"
    "  --web FOLDER: also serves the web build in FOLDER (build-web), the page at /\n";

// Refuses empty text, trailing characters ("12x") and values above `most`. `out` is written even
// on refusal, so it is only good after true.
bool number(const char* text, unsigned long long most, unsigned long long& out) {
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  return *text && *end == '\0' && out <= most;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long port = 8765, seed = 1, youngest = 18, oldest = 60;
  std::string webFolder;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      std::printf("%s", kUsage);
      return 0;
    }
    if (flag == "--web" && i + 1 < argc) {
      webFolder = argv[++i];
      continue;
    }
    bool known = (flag == "--port" || flag == "--seed" || flag == "--youngest" || flag == "--oldest") && i + 1 < argc;
    unsigned long long& value = flag == "--port"       ? port
                                : flag == "--seed"     ? seed
                                : flag == "--youngest" ? youngest
                                                       : oldest;
    unsigned long long most = flag == "--port" ? 65535 : flag == "--seed" ? ~0ull : 60;
    bool age = flag == "--youngest" || flag == "--oldest";
    if (!known || !number(argv[++i], most, value) || (age && value < 18)) {
      std::fprintf(stderr, "rps-feed: bad flag %s\n%s", flag.c_str(), kUsage);
      return 2;
    }
  }
  rps::feed::ServiceOptions options;
  options.seed = seed;
  options.youngestAge = static_cast<int>(youngest);
  options.webFolder = webFolder;
  options.oldestAge = static_cast<int>(oldest);
  rps::feed::FeedService service(options);
  if (!service.start(static_cast<int>(port))) {
    std::fprintf(stderr, "rps-feed: port %llu on 127.0.0.1 cannot be had\n", port);
    return 1;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::printf("rps-feed: serving on %s\n", service.baseUrl().c_str());
  if (!webFolder.empty()) std::printf("rps-feed: the web game is at %s/\n", service.baseUrl().c_str());
  std::fflush(stdout);
  while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  service.stop();
  return 0;
}
