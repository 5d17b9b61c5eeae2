#pragma once
// Runs part of a test in a forked child: for limits that must not touch the test process (a
// file size limit, a kill in the middle of a write) and for a folder that is read-only even
// when the tests run as root (the child gives up root first).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace rps::savetest {

inline constexpr uid_t kNobody = 65534;

// The body's answer: empty when all its checks held, otherwise what failed.
using ChildBody = std::function<std::string()>;

enum class ChildRights { Same, NotRoot };

inline std::string runInChild(const ChildBody& body, ChildRights rights = ChildRights::Same) {
  int channel[2];
  if (::pipe(channel) != 0) return "pipe failed";
  pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::close(channel[0]);
    std::string answer;
    if (rights == ChildRights::NotRoot && ::geteuid() == 0 &&
        (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      answer = "could not give up root";
    } else {
      answer = body();
    }
    ssize_t ignored = ::write(channel[1], answer.data(), answer.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    answer.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "child died: " + answer;
  return answer;
}

}  // namespace rps::savetest
