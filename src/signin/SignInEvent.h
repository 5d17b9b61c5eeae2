#pragma once
// The sign-in event: raised with "loggedIn" or "logOut". It starts with one subscriber that
// does nothing, so raising it never finds it empty.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace rps {

class SignInEvent {
 public:
  using Handler = std::function<void(const std::string& text)>;
  using Subscription = int;

  SignInEvent();

  Subscription subscribe(Handler handler);
  void unsubscribe(Subscription subscription);
  // Calls every subscriber in the order they subscribed; a handler added or removed by a
  // subscriber takes effect from the next raise.
  void raise(const std::string& text) const;
  std::size_t subscriberCount() const { return handlers_.size(); }

 private:
  struct Entry {
    Subscription id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Subscription next_ = 0;
};

}  // namespace rps
