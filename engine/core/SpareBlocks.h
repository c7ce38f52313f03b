#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/StaticReset.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_SPARE_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define ENGINE_SPARE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define ENGINE_SPARE_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_SPARE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

// Freed blocks of one size and alignment, kept for the next block of that size: for objects made
// and dropped many times over, always of the same few sizes. Bounded; under the address sanitizer
// a kept block is poisoned until it is handed out again, so a use after its end is still caught.
// A Tag keeps one user's blocks apart from others of the same size, whose objects live longer or
// come in other bursts.
template <std::size_t Size, std::size_t Align = __STDCPP_DEFAULT_NEW_ALIGNMENT__, class Tag = void>
class SpareBlocks {
 public:
  static constexpr int KeepLimit = 256;

  static void* Take() {
    KeptBlocks& kept = Mine();
    if (kept.count > 0) {
      void* block = kept.blocks[--kept.count];
      ENGINE_SPARE_UNPOISON(block, Size);
      return block;
    }
    if constexpr (Overaligned) return ::operator new (Size, std::align_val_t{Align});
    return ::operator new(Size);
  }

  static void Give(void* block) {
    KeptBlocks& kept = Mine();
    if (kept.count < KeepLimit) {
      ENGINE_SPARE_POISON(block, Size);
      kept.blocks[kept.count++] = block;
      return;
    }
    Free(block);
  }

  // The blocks the calling thread keeps.
  static int Kept() { return Mine().count; }

 private:
  static constexpr bool Overaligned = Align > __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  static void Free(void* block) {
    if constexpr (Overaligned) {
      ::operator delete (block, std::align_val_t{Align});
    } else {
      ::operator delete(block);
    }
  }

  // Each thread keeps its own blocks: no thread waits on another's list, and a block stays in the
  // caches of the thread that uses it. A worker's go back to the heap when it ends.
  struct KeptBlocks {
    void* blocks[KeepLimit] = {};
    int count = 0;
    ~KeptBlocks() {
      while (count > 0) {
        void* block = blocks[--count];
        ENGINE_SPARE_UNPOISON(block, Size);
        Free(block);
      }
    }
  };
  static KeptBlocks& Mine() { return ThreadStatic<KeptBlocks>(); }
};

// Blocks of any size up to Largest, in steps of Align, each step kept in SpareBlocks of its own
// (of Tag); a larger block comes from the heap and goes back to it. For objects of many classes
// that are made and dropped in bursts, whose size is known only at run time.
template <class Tag, std::size_t Largest, std::size_t Align = __STDCPP_DEFAULT_NEW_ALIGNMENT__>
class SizedSpareBlocks {
 public:
  static void* Take(std::size_t size) {
    const std::size_t step = Step(size);
    if (step < Steps) return kTakes[step]();
    if constexpr (Overaligned) return ::operator new (size, std::align_val_t{Align});
    return ::operator new(size);
  }

  static void Give(void* block, std::size_t size) noexcept {
    const std::size_t step = Step(size);
    if (step < Steps) {
      kGives[step](block);
    } else if constexpr (Overaligned) {
      ::operator delete (block, std::align_val_t{Align});
    } else {
      ::operator delete(block);
    }
  }

  // The blocks kept for objects of this size.
  static int Kept(std::size_t size) {
    const std::size_t step = Step(size);
    return step < Steps ? kKepts[step]() : 0;
  }

 private:
  static_assert(Largest % Align == 0);
  static constexpr bool Overaligned = Align > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  static constexpr std::size_t Steps = Largest / Align;
  static constexpr std::size_t Step(std::size_t size) { return size == 0 ? 0 : (size - 1) / Align; }
  template <std::size_t I>
  using Blocks = SpareBlocks<(I + 1) * Align, Align, Tag>;

  template <std::size_t... I>
  static constexpr auto Takes(std::index_sequence<I...>) {
    return std::array<void* (*)(), Steps>{&Blocks<I>::Take...};
  }
  template <std::size_t... I>
  static constexpr auto Gives(std::index_sequence<I...>) {
    return std::array<void (*)(void*), Steps>{&Blocks<I>::Give...};
  }
  template <std::size_t... I>
  static constexpr auto Kepts(std::index_sequence<I...>) {
    return std::array<int (*)(), Steps>{&Blocks<I>::Kept...};
  }
  static constexpr auto kTakes = Takes(std::make_index_sequence<Steps>{});
  static constexpr auto kGives = Gives(std::make_index_sequence<Steps>{});
  static constexpr auto kKepts = Kepts(std::make_index_sequence<Steps>{});
};

// Gives shared objects their memory (object and count block together) from SpareBlocks, for
// objects made and dropped many times over (records, per-spawn lists). An over-aligned object
// keeps its alignment; any other shares the plain blocks of its size.
template <class T>
class SpareAllocator {
 public:
  using value_type = T;

  SpareAllocator() = default;
  template <class U>
  SpareAllocator(const SpareAllocator<U>&) noexcept {}  // NOLINT: rebinding, as allocate_shared does

  T* allocate(std::size_t n) {
    if (n != 1) {
      if constexpr (Overaligned) return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{alignof(T)}));
      return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    return static_cast<T*>(Blocks::Take());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1) {
      Blocks::Give(p);
    } else if constexpr (Overaligned) {
      ::operator delete (p, std::align_val_t{alignof(T)});
    } else {
      ::operator delete(p);
    }
  }

  template <class U>
  friend bool operator==(const SpareAllocator&, const SpareAllocator<U>&) noexcept {
    return true;
  }

 private:
  static constexpr bool Overaligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  using Blocks = SpareBlocks<sizeof(T), Overaligned ? alignof(T) : __STDCPP_DEFAULT_NEW_ALIGNMENT__>;
};

// A shared object whose memory is kept for the next one of its size once it is dropped.
template <class T, class... Args>
std::shared_ptr<T> MakeSpareShared(Args&&... args) {
  return std::allocate_shared<T>(SpareAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
