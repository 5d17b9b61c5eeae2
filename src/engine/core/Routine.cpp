#include "platform/Routine.h"

#include "engine/core/Runtime.h"
#include "platform/Log.h"
#include "platform/Web.h"

namespace rps {

void Routine::promise_type::unhandled_exception() {
  // A routine never throws across a frame: the failure is logged and the routine ends.
  log::error("A timed routine failed and was ended");
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    release();
    handle = o.handle;
    stopped_ = o.stopped_;
    o.handle = {};
  }
  return *this;
}

Routine::~Routine() { release(); }

void Routine::release() {
  if (!handle) return;
  auto& p = handle.promise();
  if (p.waiting == promise_type::Waiting::Request && p.request) p.request->cancel();
  handle.destroy();
  handle = {};
}

// A frame cannot be destroyed while it executes, so a routine that stops itself is only marked
// here; step releases it once the resume returns.
void Routine::stop() {
  stopped_ = true;
  if (!running_) release();
}

bool Routine::step() {
  if (done()) return false;
  auto& p = handle.promise();
  const Runtime& rt = Runtime::get();
  switch (p.waiting) {
    case promise_type::Waiting::Nothing:
      break;
    case promise_type::Waiting::GameClock:
      if (rt.clock().gameTime() + 1e-6 < p.due) return true;
      break;
    case promise_type::Waiting::UnscaledClock:
      if (rt.clock().unscaledTime() + 1e-6 < p.due) return true;
      break;
    case promise_type::Waiting::Request:
      if (p.request && !p.request->finished()) return true;
      break;
  }
  p.waiting = promise_type::Waiting::Nothing;
  p.request.reset();
  running_ = true;
  handle.resume();
  running_ = false;
  if (stopped_) {
    release();
    return false;
  }
  return !handle.done();
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  const Runtime& rt = Runtime::get();
  p.waiting = unscaled ? Routine::promise_type::Waiting::UnscaledClock : Routine::promise_type::Waiting::GameClock;
  p.due = (unscaled ? rt.clock().unscaledTime() : rt.clock().gameTime()) + seconds;
}

bool RequestAwaiter::await_ready() const noexcept { return !request || request->finished(); }

void RequestAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.waiting = Routine::promise_type::Waiting::Request;
  p.request = request;
}

}  // namespace rps
