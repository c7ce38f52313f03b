#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/SpareBlocks.h"

// Shared objects made at every spawn and dropped when the enemy goes (its talents, its creation
// record): the block of object and count is kept for the next one of that size.
template <class T>
class SpareSharedAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  SpareSharedAllocator() = default;
  template <class U>
  SpareSharedAllocator(const SpareSharedAllocator<U>&) noexcept {}  // NOLINT: rebinding, as allocate_shared does

  T* allocate(std::size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(engine::SpareBlocks<sizeof(T)>::Take());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n != 1) {
      ::operator delete(p);
      return;
    }
    engine::SpareBlocks<sizeof(T)>::Give(p);
  }

  template <class U>
  friend bool operator==(const SpareSharedAllocator&, const SpareSharedAllocator<U>&) noexcept {
    return true;
  }
};

template <class T, class... Args>
std::shared_ptr<T> MakeSpareShared(Args&&... args) {
  return std::allocate_shared<T>(SpareSharedAllocator<T>(), std::forward<Args>(args)...);
}
