/*
 * Keeps handlers in a vector under rising ids. Raising walks a copy, so a handler may subscribe or
 * unsubscribe meanwhile without upsetting the loop.
 */
#include "signin/SignInEvent.h"

#include <algorithm>

namespace rps {

SignInEvent::SignInEvent() {
  subscribe([](const std::string&) {});
}

SignInEvent::Subscription SignInEvent::subscribe(Handler handler) {
  handlers_.push_back({next_, std::move(handler)});
  // Ids are not reused, so a stale one removes nothing.
  return next_++;
}

void SignInEvent::unsubscribe(Subscription subscription) {
  std::erase_if(handlers_, [subscription](const Entry& e) { return e.id == subscription; });
}

void SignInEvent::raise(const std::string& text) const {
  std::vector<Entry> current = handlers_;
  for (const Entry& e : current)
    if (e.handler) e.handler(text);
}

}  // namespace rps
