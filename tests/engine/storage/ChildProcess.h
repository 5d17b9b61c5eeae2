#pragma once
// Runs part of a test in a forked child: for limits that must not touch the test process (a
// file size limit, a kill in the middle of a write) and for a folder that is read-only even
// when the tests run as root (the child gives up root first).
#include <signal.h>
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
    if (rights == ChildRights::NotRoot && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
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

// Forks a child that calls `saveOnce` again and again, waits until it has finished
// `wholeSaves` + 1 saves, then kills it with SIGKILL wherever it is in the next one. False when
// the child stopped saving before that (it then never reached the kill).
inline bool killDuringSaves(const std::function<void(int)>& saveOnce, int wholeSaves) {
  int progress[2];
  if (::pipe(progress) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(progress[0]);
    for (int i = 0;; ++i) {
      saveOnce(i);
      char done = 1;
      if (::write(progress[1], &done, 1) != 1) ::_exit(1);
    }
  }
  ::close(progress[1]);
  char done = 0;
  bool childSaved = true;
  for (int seen = 0; seen <= wholeSaves && childSaved; ++seen) childSaved = ::read(progress[0], &done, 1) == 1;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(progress[0]);
  return childSaved;
}

}  // namespace rps::savetest
