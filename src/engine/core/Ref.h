#pragma once
// Weak handles. Every object and component is owned by its scene; everything
// else refers to it through a Ref, which reads empty once the target has been
// destroyed at the end of a frame. Never keep the raw pointer that get()
// returns beyond the current call.
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.weak()) {}

  T* get() const { return target_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !target_.expired(); }
  bool expired() const { return target_.expired(); }
  void reset() { target_.reset(); }

  const std::weak_ptr<T>& weak() const { return target_; }
  std::shared_ptr<T> lock() const { return target_.lock(); }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return !target_.owner_before(other.weak()) && !other.weak().owner_before(target_) &&
           static_cast<bool>(*this) == static_cast<bool>(other);
  }

 private:
  std::weak_ptr<T> target_;
};

// A Ref that narrows to a derived type, empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(std::dynamic_pointer_cast<U>(ref.lock()));
}

}  // namespace engine
