#pragma once
// Delayed calls by owner and name, and the timed routines components own; both follow the
// game clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameClock.h"
#include "platform/Scene.h"

namespace rps {

struct ScheduledCall {
  std::weak_ptr<Component> owner;
  std::string name;
  double due = 0;
  uint64_t order = 0;
  std::function<void()> call;
};

class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}

  // Due `delay` seconds of game time from now (a negative delay counts as none).
  void schedule(Component& owner, std::string name, double delay, std::function<void()> call);
  // Every call of that name of that owner; calls of other owners keep theirs.
  void cancel(const Component& owner, std::string_view name);
  bool scheduled(const Component& owner, std::string_view name) const;

  // Runs every call that is due, earliest due first, equal due times in scheduling order.
  // A call whose owner has gone or whose object is destroyed ends silently.
  void runDue();
  // Resumes the routines of each component in turn whose object is not destroyed.
  static void runRoutines(const std::vector<std::shared_ptr<Component>>& components);
  // Drops the calls whose owner has gone.
  void dropOrphans();

 private:
  const FrameClock& clock_;
  std::vector<ScheduledCall> calls_;
  uint64_t nextOrder_ = 0;
};

}  // namespace rps
