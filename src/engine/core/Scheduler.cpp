#include "engine/core/Scheduler.h"

#include <algorithm>

#include "platform/Routine.h"

namespace rps {
namespace {
constexpr double kClockEpsilon = 1e-6;

bool belongsTo(const ScheduledCall& s, const Component& owner, std::string_view name) {
  auto o = s.owner.lock();
  return o.get() == &owner && s.name == name;
}
}  // namespace

void Scheduler::schedule(Component& owner, std::string name, double delay, std::function<void()> call) {
  calls_.push_back({owner.weak_from_this(), std::move(name), clock_.gameTime() + std::max(0.0, delay), nextOrder_++,
                    std::move(call)});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
  std::erase_if(calls_, [&](const ScheduledCall& s) { return belongsTo(s, owner, name); });
}

bool Scheduler::scheduled(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const ScheduledCall& s) { return belongsTo(s, owner, name); });
}

void Scheduler::runDue() {
  // Calls scheduled by these calls wait for the next frame, so that one that keeps
  // scheduling itself without delay cannot hold the frame forever.
  const uint64_t scheduledBefore = nextOrder_;
  const double now = clock_.gameTime();
  for (;;) {
    auto due = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
      if (it->due > now + kClockEpsilon || it->order >= scheduledBefore) continue;
      if (due == calls_.end() || it->due < due->due || (it->due == due->due && it->order < due->order)) due = it;
    }
    if (due == calls_.end()) break;
    ScheduledCall call = std::move(*due);
    calls_.erase(due);
    auto owner = call.owner.lock();
    if (!owner || owner->object().destroyed()) continue;
    call.call();
  }
  dropOrphans();
}

void Scheduler::runRoutines(const std::vector<std::shared_ptr<Component>>& components) {
  for (const auto& c : components) {
    if (c->object().destroyed()) continue;
    // A routine may start or stop others while it runs, so walk by index and look again each
    // time; once one of them removed the object, the others wait for the removal.
    for (std::size_t i = 0; i < c->routines_.size() && !c->object().destroyed(); ++i) c->routines_[i]->step();
    std::erase_if(c->routines_, [](const std::unique_ptr<Routine>& r) { return r->done() && !r->running(); });
  }
}

void Scheduler::dropOrphans() {
  std::erase_if(calls_, [](const ScheduledCall& s) { return s.owner.expired(); });
}

}  // namespace rps
