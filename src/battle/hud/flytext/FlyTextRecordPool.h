#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/SpareBlocks.h"

namespace FlyText {

// A battle makes and drops a floating text's records (its data, its instance handle) several
// times a second, always the same few sizes: their blocks are kept for the next record.
template <std::size_t Size>
using RecordBlocks = engine::SpareBlocks<Size>;

// Gives shared records their memory (object and count block together) from RecordBlocks.
template <class T>
class RecordAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  RecordAllocator() = default;
  template <class U>
  RecordAllocator(const RecordAllocator<U>&) noexcept {}  // NOLINT: rebinding, as allocate_shared does

  T* allocate(std::size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(RecordBlocks<sizeof(T)>::Take());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n != 1) {
      ::operator delete(p);
      return;
    }
    RecordBlocks<sizeof(T)>::Give(p);
  }

  template <class U>
  friend bool operator==(const RecordAllocator&, const RecordAllocator<U>&) noexcept {
    return true;
  }
};

// A shared record whose memory is reused once it is dropped.
template <class T, class... Args>
std::shared_ptr<T> MakeRecord(Args&&... args) {
  return std::allocate_shared<T>(RecordAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace FlyText
