#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/rx/Disposable.h"

namespace engine::rx {

// The value of a stream that carries no data.
struct Unit {
  friend bool operator==(Unit, Unit) { return true; }
};

namespace detail {
// The error handler of a subscriber that gave none: the error is logged, not lost.
void LogUnhandledError(std::exception_ptr e);
}  // namespace detail

// What a stream calls: any number of values, then at most one of error or completion.
template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(std::exception_ptr)> onError;
  std::function<void()> onCompleted;

  void OnNext(const T& v) const {
    if (onNext) onNext(v);
  }
  void OnError(std::exception_ptr e) const {
    if (onError)
      onError(e);
    else
      detail::LogUnhandledError(e);
  }
  void OnCompleted() const {
    if (onCompleted) onCompleted();
  }
};

// A stream that can be subscribed to. A light value: copies share the same source. A
// default-made stream never calls anything.
//
// An exception thrown by a subscriber's onNext (or a predicate) goes back to whoever raised the
// value; the remaining subscribers do not get that value.
template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Disposable(Observer<T>)>;

  Observable() = default;
  explicit Observable(SubscribeFn fn) : subscribe_(std::move(fn)) {}

  Disposable Subscribe(Observer<T> observer) const {
    if (!subscribe_) return {};
    return subscribe_(std::move(observer));
  }
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                       std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
  }

  // Only the values for which pred holds; errors and completion pass through.
  Observable<T> Where(std::function<bool(const T&)> pred) const {
    SubscribeFn src = subscribe_;
    return Observable<T>([src, pred = std::move(pred)](Observer<T> down) -> Disposable {
      if (!src) return {};
      Observer<T> up;
      up.onNext = [down, pred](const T& v) {
        if (!pred || pred(v)) down.OnNext(v);
      };
      up.onError = [down](std::exception_ptr e) { down.OnError(e); };
      up.onCompleted = [down] { down.OnCompleted(); };
      return src(std::move(up));
    });
  }

 private:
  SubscribeFn subscribe_;
};

}  // namespace engine::rx
