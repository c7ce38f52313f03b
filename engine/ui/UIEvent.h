#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Action.h"

namespace engine {

// The listener list of a UI control (a click, a value change). Listeners belong to the object
// they were added to: a copied control (Instantiate) starts without them.
template <class... Args>
class UIEvent {
 public:
  using Id = std::size_t;
  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) { return *this; }
  UIEvent(UIEvent&&) noexcept = default;
  UIEvent& operator=(UIEvent&&) noexcept = default;

  Id AddListener(std::function<void(Args...)> fn) { return action_.Add(std::move(fn)); }
  bool RemoveListener(Id id) { return action_.Remove(id); }
  void RemoveAllListeners() { action_.Clear(); }
  // Replaces every listener by this one.
  Id SetListener(std::function<void(Args...)> fn) {
    action_.Clear();
    return action_.Add(std::move(fn));
  }
  std::size_t listenerCount() const { return action_.Count(); }
  void Invoke(Args... args) { action_.Invoke(args...); }

 private:
  Action<Args...> action_;
};

}  // namespace engine
