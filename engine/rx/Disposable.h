#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace engine::rx {

class CompositeDisposable;

// Owns the end of something (a subscription, a scope). Disposing runs the end once; destroying or
// overwriting the handle disposes it, so a subscription lives exactly as long as its handle, or
// as long as the owner it was handed to with AddTo.
class [[nodiscard]] Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> onDispose) : fn_(std::move(onDispose)) {}
  Disposable(Disposable&& o) noexcept : fn_(std::exchange(o.fn_, nullptr)) {}
  Disposable& operator=(Disposable&& o) {
    if (this != &o) {
      Dispose();
      fn_ = std::exchange(o.fn_, nullptr);
    }
    return *this;
  }
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  ~Disposable() { Dispose(); }

  void Dispose() {
    if (auto f = std::exchange(fn_, nullptr)) f();
  }
  bool IsDisposed() const { return !fn_; }

  // Hands the handle to an engine object (a component or a GameObject): disposed when that object
  // is destroyed. A missing owner disposes at once (with a warning).
  void AddTo(Object* owner) &&;
  template <class T>
  void AddTo(const Ref<T>& owner) && {
    std::move(*this).AddTo(static_cast<Object*>(owner.get()));
  }
  // Hands the handle to a composite: disposed with it.
  void AddTo(CompositeDisposable& composite) &&;

 private:
  std::function<void()> fn_;
};

}  // namespace engine::rx
