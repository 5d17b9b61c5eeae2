#pragma once
// The headless driver: runs the game frame by frame on a virtual clock, carrying out a script
// of commands, one per line ('#' starts a comment):
//   wait S | until TEXT [S] | tap NAME | press NAME | release NAME | release-nothing |
//   key back|a|s|d|j|k|l | print NAME | screenshot FILE | ad close | ad reward |
//   login accept | login cancel | quit
// A line that cannot be carried out prints an error naming the line and ends the run with a
// non-zero exit code. When the game leaves by itself (the back key on the menu) the run ends
// after that frame, as at `quit`. SIGINT or SIGTERM (stopsignals) ends it at the next frame
// with 128 plus the signal's number.
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace rps {

class ScriptDriver {
 public:
  struct Options {
    float frameSeconds = 1.0f / 60.0f;
    std::string scriptName = "script";
  };
  // Answers to a stand-in SDK's screen ("ad close", "login accept", ...): true when carried out.
  using StandIn = std::function<bool(std::string& error)>;

  explicit ScriptDriver(Options options);
  void addStandIn(const std::string& command, StandIn answer) { standIns_[command] = std::move(answer); }

  // Called before every frame (the runner waits there for running web transfers).
  void setBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

  // Feed every log line here (the runner's log sink does).
  void noteLogLine(const std::string& text) { lines_.push_back(text); }

  // Runs the whole script; returns the process exit code.
  int run(std::istream& script);

 private:
  bool execute(const std::string& line, std::string& error);
  int stopped(int signal);
  void frame();
  void frames(double seconds);
  bool until(const std::string& text, double timeout, std::string& error);
  bool tap(const std::string& name, bool press, bool release, std::string& error);
  bool print(const std::string& name, std::string& error);
  bool screenshot(const std::string& file, std::string& error);
  bool key(const std::string& name, std::string& error);

  Options options_;
  std::map<std::string, StandIn> standIns_;
  std::vector<std::string> lines_;
  bool quit_ = false;
  std::function<void()> beforeFrame_;
};

}  // namespace rps
