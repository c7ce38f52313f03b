#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast<To*>(from), worked out once per dynamic type of *from: for one dynamic type the
// view cast to lies at the same distance from the object, so later casts of objects of that type
// are one lookup. The last Kept dynamic types are remembered (per thread). For hot paths that
// cast objects of a handful of types again and again; types with a base that occurs twice (where
// the distance depends on which base from points at) are not for it.
template <class To, class From, std::size_t Kept = 8>
To* CastByType(From* from) {
  static_assert(std::is_polymorphic_v<From>, "the dynamic type of a polymorphic object decides the cast");
  using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
  struct Cast {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool found = false;
  };
  thread_local std::array<Cast, Kept> casts{};
  thread_local std::size_t next = 0;
  if (from == nullptr) return nullptr;
  const std::type_info* type = &typeid(*from);
  for (const Cast& cast : casts) {
    if (cast.type != type) continue;
    return cast.found ? reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + cast.offset) : nullptr;
  }
  To* to = dynamic_cast<To*>(from);
  casts[next] = {type, to != nullptr ? reinterpret_cast<Byte*>(to) - reinterpret_cast<Byte*>(from) : 0, to != nullptr};
  next = (next + 1) % Kept;
  return to;
}

}  // namespace engine
