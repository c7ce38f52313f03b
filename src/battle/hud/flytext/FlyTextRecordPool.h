#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PAV_FLYTEXT_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define PAV_FLYTEXT_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define PAV_FLYTEXT_POISON(p, n) ((void)(p), (void)(n))
#define PAV_FLYTEXT_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace FlyText {

// Freed blocks of one size, kept for the next record of that size: a battle makes and drops a
// floating text's records (its data, its instance handle) several times a second, always the same
// few sizes. Bounded; under the address sanitizer a kept block is poisoned until handed out again.
template <std::size_t Size>
class RecordBlocks {
 public:
  static constexpr int KeepLimit = 256;

  static void* Take() {
    {
      std::lock_guard<std::mutex> lock(s_mutex);
      if (s_kept > 0) {
        void* block = s_blocks[--s_kept];
        PAV_FLYTEXT_UNPOISON(block, Size);
        return block;
      }
    }
    return ::operator new(Size);
  }

  static void Give(void* block) {
    {
      std::lock_guard<std::mutex> lock(s_mutex);
      if (s_kept < KeepLimit) {
        PAV_FLYTEXT_POISON(block, Size);
        s_blocks[s_kept++] = block;
        return;
      }
    }
    ::operator delete(block);
  }

  static int Kept() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_kept;
  }

 private:
  // Outside the blocks, so that the leak checker sees every kept one.
  static inline std::mutex s_mutex;
  static inline void* s_blocks[KeepLimit] = {};
  static inline int s_kept = 0;
};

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
