/*
 * Pins down how a prize count picks a row size, using a bare view with a grid of five icons a line
 * and three sizes. No window is opened and no request is sent.
 */
#include "gacha/history/GachaHistoryView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using pav::ui::gacha::GachaHistoryView;

TEST(GachaHistoryRowSizeTest, FiveIconsALineTakeTheSizeOfTheirFullLines) {
  engine::testing::World world;
  auto view = engine::GameObject::Create("History")->AddComponent<GachaHistoryView>();
  ASSERT_NE(view, nullptr);
  view->m_iconRootGridLayoutGroup = engine::GameObject::Create("Grid")->AddComponent<engine::GridLayoutGroup>();
  view->m_iconRootGridLayoutGroup->SetConstraintCount(5);
  view->m_contentSize = {{800.f, 200.f}, {800.f, 300.f}, {800.f, 400.f}};
  // Counts 1 to 4 make no full line and 5 to 9 make one; both cases end at index 0.
  for (std::size_t prizes = 1; prizes <= 9; ++prizes) EXPECT_EQ(view->NodeSizeFor(prizes), view->m_contentSize[0]) << prizes;
  // 10 / 5 and 14 / 5 both give 2 lines, hence index 1.
  for (std::size_t prizes = 10; prizes <= 14; ++prizes)
    EXPECT_EQ(view->NodeSizeFor(prizes), view->m_contentSize[1]) << prizes;
  EXPECT_EQ(view->NodeSizeFor(std::nullopt), view->m_contentSize[0]) << "a missing list counts as one prize";
  EXPECT_EQ(view->NodeSizeFor(0), view->m_contentSize[0]);
  EXPECT_EQ(view->NodeSizeFor(40), view->m_contentSize[2]) << "more lines than sizes take the largest";
}

}  // namespace
