#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Subject.h"

namespace engine::rx {

namespace detail {

template <class T>
bool SameValue(const T& a, const T& b) {
  // NaN counts as equal to NaN, so a property holding NaN does not raise on every write.
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(a) && std::isnan(b)) return true;
  }
  return a == b;
}

template <class T>
struct PropertyCore {
  explicit PropertyCore(T v) : value(std::move(v)), subject(std::make_shared<SubjectCore<T>>()) {}
  T value;
  std::shared_ptr<SubjectCore<T>> subject;
  std::uint64_t generation = 0;

  static Disposable Add(const std::shared_ptr<PropertyCore>& self, Observer<T> o) {
    // Added before the current value goes out, so a change made inside that first call is seen.
    Observer<T> first = o;
    Disposable d = SubjectCore<T>::Add(self->subject, std::move(o));
    const T current = self->value;
    first.OnNext(current);
    return d;
  }
  // A subscriber may set a new value while this one is being delivered: the newer value goes to
  // everyone at once, and the older one goes no further, so nobody is left with a stale value.
  static void Raise(std::shared_ptr<PropertyCore> self) {
    const T v = self->value;
    ++self->generation;
    SubjectCore<T>::Next(self->subject, v, &self->generation);
  }
};

}  // namespace detail

// A read-only view of a ReactiveProperty: the current value and its changes.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
 public:
  const T& Value() const { return core_->value; }

 private:
  template <class>
  friend class ReactiveProperty;
  explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyCore<T>> core)
      : Observable<T>([core](Observer<T> o) { return detail::PropertyCore<T>::Add(core, std::move(o)); }),
        core_(std::move(core)) {}
  std::shared_ptr<detail::PropertyCore<T>> core_;
};

// A value that tells its subscribers when it changes. A new subscriber gets the current value
// first, then every change. Setting an equal value raises nothing; SetValueAndForceNotify always
// raises.
template <class T>
class ReactiveProperty : public Observable<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return core_->value; }
  void SetValue(T v) {
    if (detail::SameValue(core_->value, v)) return;
    core_->value = std::move(v);
    detail::PropertyCore<T>::Raise(core_);
  }
  void SetValueAndForceNotify(T v) {
    core_->value = std::move(v);
    detail::PropertyCore<T>::Raise(core_);
  }
  bool HasObservers() const { return core_->subject->HasObservers(); }
  ReadOnlyReactiveProperty<T> ReadOnly() const { return ReadOnlyReactiveProperty<T>(core_); }

 private:
  explicit ReactiveProperty(std::shared_ptr<detail::PropertyCore<T>> core)
      : Observable<T>([core](Observer<T> o) { return detail::PropertyCore<T>::Add(core, std::move(o)); }),
        core_(std::move(core)) {}
  std::shared_ptr<detail::PropertyCore<T>> core_;
};

}  // namespace engine::rx
