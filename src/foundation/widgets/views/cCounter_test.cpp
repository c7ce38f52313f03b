/*
 * Checks three ways of picking a number: a counter with buttons, an item that counts taps, and a
 * slider view. Each test builds its widgets by hand and collects the numbers its callback
 * receives, so the closing comparison shows their order as well as repeated and absent calls.
 */
#include "foundation/widgets/views/cCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/widgets/views/UseCountSliderView.h"
#include "ui/widgets/views/SelectItem.h"

namespace {

TEST(CounterTest, BoundsDecideWhichButtonsAreUsable) {
  engine::testing::World world;
  auto counter = engine::GameObject::Create("Counter")->AddComponent<cCounter>();
  counter->m_plusButton = engine::GameObject::Create("Plus")->AddComponent<engine::Button>();
  counter->m_minusButton = engine::GameObject::Create("Minus")->AddComponent<engine::Button>();
  std::vector<int> told;
  counter->OnCountAction = [&](int c) { told.push_back(c); };
  // 5 is already the maximum, so plus is off from the start, and the set-up itself reports 5.
  counter->Setup(5, 1, 5);
  EXPECT_FALSE(counter->m_plusButton->interactable());
  EXPECT_TRUE(counter->m_minusButton->interactable());
  counter->OnCountButton(-1);
  EXPECT_EQ(counter->Count(), 4);
  EXPECT_TRUE(counter->m_plusButton->interactable());
  EXPECT_TRUE(counter->m_minusButton->interactable());
  // 0 lies below the minimum of 1, so the count is raised and the callback hears 1, not 0.
  counter->Setup(0, 1, 5);
  EXPECT_EQ(counter->Count(), 1);
  EXPECT_FALSE(counter->m_minusButton->interactable());
  EXPECT_EQ(told, (std::vector<int>{5, 4, 1}));
}

struct Key : UiNeighbourServices::IconKey {
  std::string GetIconName() const override { return "Potion"; }
};

TEST(SelectItemTest, TappingCountsUpToTheOwnedCount) {
  engine::testing::World world;
  auto item = engine::GameObject::Create("Item")->AddComponent<SelectItem>();
  item->m_minus = engine::GameObject::Create("Minus");
  item->m_useNum = engine::GameObject::Create("Use")->AddComponent<engine::Text>();
  item->m_possNum = engine::GameObject::Create("Poss")->AddComponent<engine::Text>();
  std::vector<std::int64_t> told;
  auto key = std::make_shared<Key>();
  item->Setup(key, 0, 0, 3, [&](const auto& data, std::int64_t n) {
    EXPECT_EQ(data, key);
    told.push_back(n);
  });
  // Nothing is chosen yet, so there is nothing to take back and all three owned are still left.
  EXPECT_FALSE(item->m_minus->activeSelf());
  EXPECT_EQ(item->m_possNum->text(), "x3");
  item->UpdateVal(key);
  EXPECT_TRUE(item->m_minus->activeSelf());
  // These make five taps in all. The third reaches the owned count of 3; the last two change
  // nothing but still report, hence 3 stands three times in the list.
  for (int i = 0; i < 4; ++i) item->UpdateVal(key);
  EXPECT_EQ(item->Num(), 3);
  EXPECT_EQ(item->m_useNum->text(), "x3");
  EXPECT_EQ(item->m_possNum->text(), "x0");
  item->ResetNum();
  EXPECT_FALSE(item->m_minus->activeSelf());
  EXPECT_EQ(told, (std::vector<std::int64_t>{1, 2, 3, 3, 3, 0}));
}

TEST(UseCountSliderViewTest, ASliderUpToOneHasOnePositionAndHalvesRoundToEven) {
  engine::testing::World world;
  auto view = engine::GameObject::Create("View")->AddComponent<UseCountSliderView>();
  view->m_slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
  view->m_useCountText = engine::GameObject::Create("Use")->AddComponent<engine::Text>();
  view->m_usableCountText = engine::GameObject::Create("Usable")->AddComponent<engine::Text>();
  // A frame lets Start run and attach the slider's listener; without it the plus click further
  // down would not reach the label or the list.
  world.Step();
  std::vector<int> told;
  // Minimum and maximum are both 1, so the clicks cannot move the slider and nothing is reported.
  view->Setup(1, [&](int n) { told.push_back(n); });
  view->OnPlusClick();
  view->OnMinusClick();
  EXPECT_EQ(view->UseCount(), 1);
  EXPECT_TRUE(told.empty());
  view->Setup(10, [&](int n) { told.push_back(n); });
  EXPECT_EQ(view->m_usableCountText->text(), "10");
  view->OnPlusClick();
  EXPECT_EQ(view->m_useCountText->text(), "2");
  // Called directly, since the buttons move by whole steps. 2.5 becomes 2 and 3.5 becomes 4; the
  // first 2 in the list comes from the plus click.
  view->OnSliderValueChange(2.5f);
  view->OnSliderValueChange(3.5f);
  EXPECT_EQ(told, (std::vector<int>{2, 2, 4}));
}

}  // namespace
