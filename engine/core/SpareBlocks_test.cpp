#include "engine/core/SpareBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Over-aligned blocks come from the aligned allocation and keep their alignment when kept and
// handed out again; blocks of another alignment are kept apart.
TEST(SpareBlocksTest, OveralignedBlocksStayAlignedAndAreKeptApartFromPlainOnes) {
  using Aligned = SpareBlocks<320, 64>;
  using Plain = SpareBlocks<320>;
  std::vector<void*> blocks;
  for (int i = 0; i < 4; ++i) blocks.push_back(Aligned::Take());
  for (void* b : blocks) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 64, 0u);
  for (void* b : blocks) Aligned::Give(b);
  EXPECT_EQ(Aligned::Kept(), 4);
  EXPECT_EQ(Plain::Kept(), 0);

  void* plain = Plain::Take();
  EXPECT_NE(plain, blocks.back());
  void* again = Aligned::Take();
  EXPECT_EQ(again, blocks.back());
  EXPECT_EQ(Aligned::Kept(), 3);
  Plain::Give(plain);
  Aligned::Give(again);

  // Past the limit, blocks go back to the heap through the aligned release.
  std::vector<void*> many;
  for (int i = 0; i < Aligned::KeepLimit + 3; ++i) many.push_back(Aligned::Take());
  for (void* b : many) Aligned::Give(b);
  EXPECT_EQ(Aligned::Kept(), Aligned::KeepLimit);
}

// A shared object of an over-aligned type keeps its alignment, and its block (count block with it)
// is the one handed out to the next object of that type once the first is dropped, weak
// handles included.
TEST(SpareBlocksTest, SharedOveralignedObjectsStayAlignedAndReuseTheirBlock) {
  struct alignas(64) Line {
    int value = 0;
    explicit Line(int v) : value(v) {}
  };
  std::vector<std::shared_ptr<Line>> lines;
  for (int i = 0; i < 3; ++i) lines.push_back(MakeSpareShared<Line>(i));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines[i].get()) % 64, 0u);
    EXPECT_EQ(lines[i]->value, i);
  }
  const Line* last = lines.back().get();
  std::weak_ptr<Line> watch = lines.back();
  lines.pop_back();
  EXPECT_TRUE(watch.expired());
  // The block stays out of the pool while a weak handle holds its count.
  auto other = MakeSpareShared<Line>(7);
  EXPECT_NE(other.get(), last);
  watch.reset();
  auto again = MakeSpareShared<Line>(8);
  EXPECT_EQ(again.get(), last);
  EXPECT_EQ(again->value, 8);
}

// Sizes within one step share its blocks; another step, an alignment or a tag keeps apart; past
// the largest step nothing is kept.
TEST(SpareBlocksTest, SizedBlocksAreKeptByStepUpToTheLargest) {
  struct Tag {};
  using Plain = SizedSpareBlocks<Tag, 256>;
  using Aligned = SizedSpareBlocks<Tag, 256, 64>;
  const int untagged = SpareBlocks<48>::Kept();

  void* block = Plain::Take(40);
  Plain::Give(block, 40);
  EXPECT_EQ(Plain::Kept(33), 1);
  EXPECT_EQ(Plain::Kept(48), 1);
  EXPECT_EQ(Plain::Kept(32), 0);
  EXPECT_EQ(Plain::Kept(49), 0);
  EXPECT_EQ(SpareBlocks<48>::Kept(), untagged);
  EXPECT_EQ(Plain::Take(48), block);
  EXPECT_EQ(Plain::Kept(48), 0);
  Plain::Give(block, 33);

  void* aligned = Aligned::Take(100);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 64, 0u);
  Aligned::Give(aligned, 100);
  EXPECT_EQ(Aligned::Kept(128), 1);
  EXPECT_EQ(Plain::Kept(128), 0);
  EXPECT_EQ(Aligned::Take(65), aligned);
  Aligned::Give(aligned, 65);

  for (std::size_t size : {std::size_t{257}, std::size_t{4096}}) {
    void* large = Plain::Take(size);
    Plain::Give(large, size);
    EXPECT_EQ(Plain::Kept(size), 0) << size;
    void* wide = Aligned::Take(size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % 64, 0u) << size;
    Aligned::Give(wide, size);
  }
}

// Blocks taken and given from several threads at once: no block is handed to two holders; each
// thread keeps its own, and a worker's go with it.
TEST(SpareBlocksTest, BlocksTakenAndGivenFromSeveralThreadsGoToOneHolderEach) {
  struct Tag {};
  using Blocks = SpareBlocks<64, 16, Tag>;
  constexpr int kThreads = 4;
  constexpr int kRounds = 20000;
  std::vector<int> clashes(kThreads, 0);
  std::vector<std::thread> threads;
  std::vector<int> keptAtEnd(kThreads, 0);
  void* mainBlock = Blocks::Take();
  Blocks::Give(mainBlock);
  const int mainKept = Blocks::Kept();
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &clashes, &keptAtEnd] {
      for (int i = 0; i < kRounds; ++i) {
        auto* held = static_cast<volatile int*>(Blocks::Take());
        *held = t;
        std::this_thread::yield();
        if (*held != t) ++clashes[static_cast<std::size_t>(t)];
        Blocks::Give(const_cast<int*>(held));
      }
      keptAtEnd[static_cast<std::size_t>(t)] = Blocks::Kept();
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(clashes[static_cast<std::size_t>(t)], 0) << t;
    EXPECT_EQ(keptAtEnd[static_cast<std::size_t>(t)], 1) << t;
  }
  EXPECT_EQ(Blocks::Kept(), mainKept);
  EXPECT_EQ(Blocks::Take(), mainBlock);
  Blocks::Give(mainBlock);
}

}  // namespace
}  // namespace engine
