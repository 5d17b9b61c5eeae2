#pragma once
// Timed routines: C++20 coroutines owned by their component.
//
//   Routine GameControls::goIdle() { co_await wait(1.5f); ... }
//   startRoutine(goIdle());
//
// A routine runs at once up to its first co_await. `wait` follows the game clock,
// `waitUnscaled` the unscaled clock, and awaiting a web request resumes when it has finished.
// A routine ends silently when its component or object goes away, and a web request it awaits
// then is cancelled. Coroutine rules for g++ 12:
// never a capturing lambda as a coroutine, no reference parameters, and no co_await inside an
// expression that also builds a capturing lambda.
#include <memory>
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's libc++ (13) has the coroutine types only under their experimental name.
#include <experimental/coroutine>
#endif

namespace rps {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

class WebRequest;

struct Routine {
  struct promise_type {
    enum class Waiting { Nothing, GameClock, UnscaledClock, Request };
    Waiting waiting = Waiting::Nothing;
    double due = 0;
    std::shared_ptr<WebRequest> request;

    Routine get_return_object() { return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& o) noexcept : handle(o.handle), stopped_(o.stopped_) { o.handle = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // Ends the routine; a web request it still awaits is cancelled.
  ~Routine();

  bool done() const { return !handle || stopped_ || handle.done(); }
  // Resumes the routine when what it waits for has come; returns false once it has ended.
  bool step();
  // Ends the routine. One that is running (it stopped itself, or its owner's routines) ends
  // when it next yields: its frame is never freed under it.
  void stop();
  bool running() const { return running_; }

  Handle handle;

 private:
  void release();

  bool running_ = false;
  bool stopped_ = false;
};

struct WaitAwaiter {
  float seconds;
  bool unscaled;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct RequestAwaiter {
  std::shared_ptr<WebRequest> request;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) { return {seconds, false}; }
inline WaitAwaiter waitUnscaled(float seconds) { return {seconds, true}; }
inline RequestAwaiter waitFor(std::shared_ptr<WebRequest> request) { return {std::move(request)}; }

}  // namespace rps
