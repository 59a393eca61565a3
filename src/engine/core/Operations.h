#pragma once
// Operations a component answers by name: the targets of timed calls
// (Invoke), messages (SendMessage) and animation events. Each class lists its
// own in a table that chains to its base class's table, so a subclass answers
// its parent's names too.
//
//   const OperationTable& GameController::Operations() const {
//     static const OperationTable table = OperationTable::Of<GameController>(
//         {{"StartGame", Op(&GameController::StartGame)}}, &Component::Operations());
//     return table;
//   }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class Object;
class Component;
template <class T>
class Ref;

// The argument a message may carry: nothing, a number, a flag, a text or an object.
using MessageArg =
    std::variant<std::monostate, int, float, bool, std::string, std::weak_ptr<Object>>;

class OperationTable {
 public:
  using Call = std::function<void(Component&, const MessageArg&)>;

  OperationTable() = default;
  OperationTable(std::unordered_map<std::string, Call> calls, const OperationTable* base)
      : calls_(std::move(calls)), base_(base) {}

  template <class T>
  static OperationTable
  Of(std::initializer_list<std::pair<const std::string, std::function<void(T&, const MessageArg&)>>>
         entries,
     const OperationTable* base) {
    std::unordered_map<std::string, Call> calls;
    // No structured binding: clang 14 (the browser build) cannot capture one.
    for (const auto& entry : entries) {
      calls.emplace(entry.first, [call = entry.second](Component& c, const MessageArg& a) {
        call(static_cast<T&>(c), a);
      });
    }
    return OperationTable(std::move(calls), base);
  }

  const Call* Find(std::string_view name) const {
    for (const OperationTable* t = this; t; t = t->base_) {
      if (auto it = t->calls_.find(std::string(name)); it != t->calls_.end()) return &it->second;
    }
    return nullptr;
  }

 private:
  std::unordered_map<std::string, Call> calls_;
  const OperationTable* base_ = nullptr;
};

namespace detail {
template <class A>
A ArgAs(const MessageArg& arg) {
  if constexpr (std::is_same_v<A, float>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  }
  if constexpr (std::is_same_v<A, int>) {
    if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  }
  if (auto* v = std::get_if<std::decay_t<A>>(&arg)) return *v;
  return std::decay_t<A>{};
}
}  // namespace detail

// Wraps a member function of no argument or of one MessageArg-compatible argument.
template <class T>
std::function<void(T&, const MessageArg&)> Op(void (T::*f)()) {
  return [f](T& t, const MessageArg&) { (t.*f)(); };
}
template <class T, class A>
std::function<void(T&, const MessageArg&)> Op(void (T::*f)(A)) {
  return [f](T& t, const MessageArg& arg) { (t.*f)(detail::ArgAs<std::decay_t<A>>(arg)); };
}
template <class T, class R>
requires(!std::is_void_v<R>) std::function<void(T&, const MessageArg&)> Op(R (T::*f)()) {
  return [f](T& t, const MessageArg&) { (void)(t.*f)(); };
}

}  // namespace engine
