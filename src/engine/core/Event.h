#pragma once
// An event whose listeners the scene or other components attach. Listeners run in the order they
// were added. A listener bound to a component is skipped once that component's
// object has been destroyed. Adding or removing listeners while the event is
// being raised is safe: the raise sees the listeners present when it began,
// minus those removed meanwhile.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class EventConnection {
 public:
  EventConnection() = default;
  explicit EventConnection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  // Detaches the listener; harmless when the event or listener is gone.
  void Remove() {
    if (auto a = alive_.lock()) *a = false;
  }
  bool connected() const {
    auto a = alive_.lock();
    return a && *a;
  }

 private:
  std::weak_ptr<bool> alive_;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // A listener with no owner: it lives as long as the event.
  EventConnection AddListener(Listener listener) { return Add(std::move(listener), {}, false); }
  // A listener bound to a component: skipped once the component is destroyed.
  template <class T, class F>
  EventConnection AddListener(const Ref<T>& owner, F&& f) {
    Ref<T> target = owner;
    return Add(
        [target, f = std::forward<F>(f)](Args... args) {
          if (T* t = target.get()) f(*t, args...);
        },
        Ref<Component>(owner), true);
  }
  // Shorthand for a member function of the owner: AddListener(ref, &T::Method).
  template <class T, class R, class... MArgs>
  EventConnection AddListener(const Ref<T>& owner, R (T::*method)(MArgs...)) {
    return AddListener(owner, [method](T& t, Args... args) {
      if constexpr (sizeof...(MArgs) == 0) {
        (t.*method)();
      } else {
        (t.*method)(args...);
      }
    });
  }

  void Invoke(Args... args) {
    auto snapshot = listeners_;  // safe against changes made by listeners
    for (const auto& l : snapshot) {
      if (!*l.alive) continue;
      if (l.bound && l.owner.expired()) continue;
      l.call(args...);
    }
    std::erase_if(listeners_,
                  [](const Entry& e) { return !*e.alive || (e.bound && e.owner.expired()); });
  }

  size_t listenerCount() const {
    size_t n = 0;
    for (const auto& l : listeners_) n += *l.alive && !(l.bound && l.owner.expired());
    return n;
  }

 private:
  struct Entry {
    Listener call;
    Ref<Component> owner;
    bool bound;
    std::shared_ptr<bool> alive;
  };

  EventConnection Add(Listener listener, Ref<Component> owner, bool bound) {
    auto alive = std::make_shared<bool>(true);
    listeners_.push_back({std::move(listener), std::move(owner), bound, alive});
    return EventConnection(alive);
  }

  std::vector<Entry> listeners_;
};

}  // namespace engine
