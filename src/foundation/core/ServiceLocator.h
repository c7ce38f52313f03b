#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/StaticReset.h"

// Where the client finds the services of other subsystems. The composition root binds each one,
// tests bind their own; nothing binds itself. A service type I names itself with
// `static constexpr const char* kServiceName`. A lookup with nothing bound logs one error naming
// the service (once until it is bound or the statics are reset) and answers none, which the
// caller turns into the service's failure value.
class ServiceLocator {
 public:
  // Real: the subsystem's own implementation. StandIn: a small stand-in for a subsystem that is
  // not built yet, installed on purpose and named in the start-up log.
  enum class eKind : int { Real = 0, StandIn = 1 };

  struct Binding {
    std::string service;
    eKind kind = eKind::Real;
    // For a stand-in: what it stands in for, as the start-up log names it.
    std::string what;
  };

  template <class I>
  static void Bind(std::shared_ptr<I> service) {
    Put<I>(std::move(service), eKind::Real, "");
  }
  template <class I>
  static void BindStandIn(std::shared_ptr<I> service, std::string what) {
    Put<I>(std::move(service), eKind::StandIn, std::move(what));
  }
  template <class I>
  static void Unbind() {
    Put<I>(nullptr, eKind::Real, "");
  }

  // The bound service; none (logged) when nothing is bound.
  template <class I>
  static std::shared_ptr<I> Find() {
    SlotOf<I>& slot = engine::ResettableStatic<SlotOf<I>>();
    if (slot.service == nullptr && !slot.reported) {
      slot.reported = true;
      ReportMissing(I::kServiceName);
    }
    return slot.service;
  }
  template <class I>
  static bool IsBound() {
    return engine::ResettableStatic<SlotOf<I>>().service != nullptr;
  }

  // The binding of a service by name; none when it is not bound.
  static std::optional<Binding> BindingOf(std::string_view service);
  // Every bound service, in the order it was first bound.
  static std::vector<Binding> Bindings();

 private:
  template <class I>
  struct SlotOf {
    std::shared_ptr<I> service;
    bool reported = false;
  };

  template <class I>
  static void Put(std::shared_ptr<I> service, eKind kind, std::string what) {
    SlotOf<I>& slot = engine::ResettableStatic<SlotOf<I>>();
    const bool bound = service != nullptr;
    slot.service = std::move(service);
    slot.reported = false;
    Record(I::kServiceName, bound ? std::optional<eKind>(kind) : std::nullopt, std::move(what));
  }

  static void Record(std::string_view service, std::optional<eKind> kind, std::string what);
  static void ReportMissing(std::string_view service);
};
