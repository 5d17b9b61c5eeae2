#pragma once
// The headless driver: runs the game frame by frame on a virtual clock, carrying out a script
// of commands, one per line ('#' starts a comment):
//   wait S | until TEXT [S] | tap NAME | press NAME | release NAME | release-nothing |
//   key back|a|s|d|j|k|l|up|down|left|right|enter | pad N BUTTON | print NAME | screenshot FILE | ad close | ad reward
//   | login accept | login cancel | quit
// and the commands the runner adds (resize WxH, background, foreground).
// A line that cannot be carried out prints an error naming the line and ends the run with a
// non-zero exit code. When the game leaves by itself (the back key on the menu) the run ends
// after that frame, as at `quit`. SIGINT or SIGTERM (stopsignals) ends it at the next frame
// with 128 plus the signal's number. A log that cannot be written to standard output ends it
// with exit code 1 and one line on standard error.
#include <cerrno>
#include <functional>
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
  // A command of the runner's own, given the rest of its line; true when carried out. One frame
  // follows it, as it follows a stand-in's answer.
  using Command = std::function<bool(const std::string& rest, std::string& error)>;
  void addCommand(const std::string& verb, Command command) { commands_[verb] = std::move(command); }

  // Presses (down) or releases button BUTTON of pad N for "pad N BUTTON": true when done.
  using PadButtonSetter = std::function<bool(int pad, const std::string& button, bool down, std::string& error)>;
  void setPadButtons(PadButtonSetter setter) { padButtons_ = std::move(setter); }

  // Called before every frame (the runner waits there for running web transfers).
  void setBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

  // Feed every log line here (the runner's log sink does). Only a running `until` looks at them,
  // so nothing is kept.
  void noteLogLine(const std::string& text) {
    if (watching_ && text.find(watched_) != std::string::npos) sawWatched_ = true;
  }

  // A write to standard output failed with this errno (the log sink tells); the run ends after
  // the command at hand, naming the first one.
  void noteOutputFailure(int errorNumber) {
    if (outputError_ == 0) outputError_ = errorNumber != 0 ? errorNumber : EIO;
  }

  // Runs the whole script, its lines as script::readScript gives them; returns the process exit
  // code.
  int run(const std::vector<std::string>& script);

 private:
  bool execute(const std::string& line, std::string& error);
  int stopped(int signal);
  // The log on standard output could not be written (a full disk, a reader that went away): one
  // line on standard error, and exit code 1.
  int logLost();
  void frame();
  void frames(double seconds);
  bool until(const std::string& text, double timeout, std::string& error);
  bool tap(const std::string& name, bool press, bool release, std::string& error);
  bool print(const std::string& name, std::string& error);
  bool screenshot(const std::string& file, std::string& error);
  bool key(const std::string& name, std::string& error);
  bool pad(const std::string& args, std::string& error);

  Options options_;
  std::map<std::string, StandIn> standIns_;
  std::string watched_;  // the text a running `until` waits for
  bool watching_ = false;
  bool sawWatched_ = false;
  std::map<std::string, Command> commands_;
  bool quit_ = false;
  int outputError_ = 0;
  std::function<void()> beforeFrame_;
  PadButtonSetter padButtons_;
};

}  // namespace rps
