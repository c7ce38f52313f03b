#include "engine/core/SpareBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace
}  // namespace engine
