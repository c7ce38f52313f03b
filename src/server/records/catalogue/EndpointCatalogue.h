#pragma once

// The whole endpoint catalogue, gathered from several test files (one file holding every family
// takes too much memory to compile): each family is made with zero values, and the catalogue
// test checks the lot against the totals of the wire protocol.

#include "server/records/IRequestPva.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace pav::api::testing {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

// Stands in for any constructor argument with its zero value (an optional takes its value's zero).
struct AnyValue {
  template <class T>
  requires(!std::is_base_of_v<IRequestPva, T> && !kIsOptional<T>)  // a request would pick its copy
  operator T() const {
    return T{};
  }
};

template <class R>
std::unique_ptr<IRequestPva> MakeWithZeroValues() {
  const AnyValue v;
  if constexpr (std::is_constructible_v<R>) {
    return std::make_unique<R>();
  } else if constexpr (std::is_constructible_v<R, AnyValue>) {
    return std::make_unique<R>(v);
  } else if constexpr (std::is_constructible_v<R, AnyValue, AnyValue>) {
    return std::make_unique<R>(v, v);
  } else if constexpr (std::is_constructible_v<R, AnyValue, AnyValue, AnyValue>) {
    return std::make_unique<R>(v, v, v);
  } else if constexpr (std::is_constructible_v<R, AnyValue, AnyValue, AnyValue, AnyValue>) {
    return std::make_unique<R>(v, v, v, v);
  } else {
    static_assert(std::is_constructible_v<R, AnyValue, AnyValue, AnyValue, AnyValue, AnyValue, AnyValue, AnyValue>);
    return std::make_unique<R>(v, v, v, v, v, v, v);
  }
}

struct CatalogueFamily {
  const char* name;
  std::unique_ptr<IRequestPva> (*make)();
};

// Filled before the tests run; test-only, so it needs no reset.
inline std::vector<CatalogueFamily>& Catalogue() {
  static std::vector<CatalogueFamily> families;
  return families;
}

struct CatalogueRegistration {
  CatalogueRegistration(std::initializer_list<CatalogueFamily> families) {
    Catalogue().insert(Catalogue().end(), families.begin(), families.end());
  }
};

#define PAV_CATALOGUE_FAMILY(Name) \
  ::pav::api::testing::CatalogueFamily { #Name, &::pav::api::testing::MakeWithZeroValues < Pav##Name##Request> }

}  // namespace pav::api::testing
