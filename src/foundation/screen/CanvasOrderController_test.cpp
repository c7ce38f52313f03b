/*
 * Checks how sorting orders are worked out for windows, for offset lists and for the fixed tables
 * of canvas and scene kinds. The window tests build a small object tree, place it at one or two
 * base orders and compare the results with the template orders they started from. The offset and
 * table tests need no window. Each test that creates objects opens a World first.
 */
#include "foundation/screen/CanvasOrderController.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/core/SceneType.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/SortingOrderController.h"
#include "foundation/screen/UICanvasType.h"

namespace {

// A root with a base canvas and one child canvas per given order, wired to a controller on the
// root. The handles stay public so that tests can read the resulting orders.
struct Window {
  engine::Ref<CanvasOrderController> controller;
  engine::Ref<engine::Canvas> base;
  std::vector<engine::Ref<engine::Canvas>> inner;

  explicit Window(std::vector<int> orders) {
    auto root = engine::GameObject::Create("Window");
    base = root->AddComponent<engine::Canvas>();
    for (std::size_t i = 0; i < orders.size(); ++i) {
      auto c = engine::GameObject::Create("Inner" + std::to_string(i), root->transform())->AddComponent<engine::Canvas>();
      // Set before the controller first places the window, so this value is the one remembered as
      // the template order.
      c->SetSortingOrder(orders[i]);
      inner.push_back(c);
    }
    controller = root->AddComponent<CanvasOrderController>();
    controller->SetBaseCanvas(base);
    auto list = inner;
    list.push_back(nullptr);  // an empty entry is passed over
    controller->SetUICanvasList(list);
  }
};

TEST(CanvasOrderControllerTest, InnerCanvasesKeepTheirTemplateDistance) {
  engine::testing::World world;
  Window w({0, 5, 20});
  EXPECT_EQ(w.controller->CanvasMaxSortingOrder(), 0);  // nothing remembered yet: the base order
  w.controller->SetupUICanvas(600);
  EXPECT_EQ(w.base->sortingOrder(), 600);
  EXPECT_EQ(w.inner[0]->sortingOrder(), 600);
  EXPECT_EQ(w.inner[1]->sortingOrder(), 605);
  EXPECT_EQ(w.inner[2]->sortingOrder(), 620);
  // The second move shows that distances do not add up: the canvas made with 5 lands on 905,
  // although it stood at 605 just before.
  w.controller->SetupUICanvas(900);
  EXPECT_EQ(w.inner[1]->sortingOrder(), 905);
  EXPECT_EQ(w.inner[2]->sortingOrder(), 920);
  EXPECT_EQ(w.controller->BaseCanvasSortingOrder(), 900);
  // Base 900, plus the highest template order 20, plus the fixed gap of 50.
  EXPECT_EQ(w.controller->NextCanvasSortingOrder(), 970);
}

TEST(CanvasOrderControllerTest, NegativeInnerOrdersGiveAMaximumBelowTheBase) {
  engine::testing::World world;
  Window w({-10, -5});
  // The highest template order is -5, so the maximum is 300 - 5 = 295, below the base canvas
  // itself. A search that started at 0 would answer 300.
  w.controller->SetupUICanvas(300);
  EXPECT_EQ(w.controller->CanvasMaxSortingOrder(), 295);
}

TEST(CanvasOrderControllerTest, SortingGroupsMoveWithTheWindowFromTheirTemplateOrders) {
  engine::testing::World world;
  Window w({0, 10});
  std::vector<engine::Ref<engine::SortingGroup>> groups;
  for (int order : {3, 30}) {
    auto g = engine::GameObject::Create("Group" + std::to_string(order), w.base->transform())
                 ->AddComponent<engine::SortingGroup>();
    g->SetSortingOrder(order);
    groups.push_back(g);
  }
  // The empty entry sits between two real ones, to show that the group after it is still placed.
  w.controller->SetSortingGroupList({groups[0], nullptr, groups[1]});
  // The groups already carry 3 and 30, but nothing is remembered before the first placement and
  // the base canvas is still at 0.
  EXPECT_EQ(w.controller->SortingGroupMaxSortingOrder(), 0);
  w.controller->SetupUICanvas(600);
  w.controller->SetupUICanvas(900);
  EXPECT_EQ(groups[0]->sortingOrder(), 903);
  EXPECT_EQ(groups[1]->sortingOrder(), 930);
  // Base 900 plus the highest group order 30; the intermediate move to 600 leaves no trace.
  EXPECT_EQ(w.controller->SortingGroupMaxSortingOrder(), 930);
  // The next window starts above the inner canvases; sorting groups do not count for it.
  EXPECT_EQ(w.controller->NextCanvasSortingOrder(), 960);
}

TEST(SortingOrderControllerTest, TargetsGetTheValuePlusTheirOffset) {
  engine::testing::World world;
  auto go = engine::GameObject::Create("Fx");
  auto renderer = go->AddComponent<engine::Renderer>();
  auto group = engine::GameObject::Create("Group", go->transform())->AddComponent<engine::SortingGroup>();
  auto controller = go->AddComponent<SortingOrderController>();
  controller->SetRendererSettings({{renderer, 2}});
  // A setting without a target must neither stop SetValue nor keep the later lists from being
  // applied.
  controller->SetCanvasSettings({{nullptr, 7}});
  controller->SetSortingGroupSettings({{group, -4}, {nullptr, 1}});
  controller->SetValue(300);
  EXPECT_EQ(renderer->sortingOrder(), 302);
  // Offsets may be negative: 300 - 4 puts the group below the base value.
  EXPECT_EQ(group->sortingOrder(), 296);
  // The canvas list is not empty here, but its first setting has no target, so the result is empty
  // all the same.
  EXPECT_FALSE(controller->FirstCanvas());
}

TEST(FixedOrdersTest, SceneCanvasesAndScenesMapAsFixed) {
  EXPECT_EQ(UICanvasTypeExpand::GetOrderInLayer(UICanvasType::Bottom), -100);
  EXPECT_EQ(UICanvasTypeExpand::GetOrderInLayer(UICanvasType::Main), 0);
  // None has no case of its own in the order table and falls to the default, the same 0 that Main
  // gets.
  EXPECT_EQ(UICanvasTypeExpand::GetOrderInLayer(UICanvasType::None), 0);
  EXPECT_EQ(UICanvasTypeExpand::GetOrderInLayer(UICanvasType::TopPopup), 1100);
  EXPECT_EQ(UICanvasTypeExpand::GetOrderInLayer(UICanvasType::TopUnitDetail), 1300);
  EXPECT_EQ(SceneTypeExpand::GetLoadingCoverType(SceneType::Scenario), CanvasCoverManager::Type::None);
  EXPECT_EQ(SceneTypeExpand::GetLoadingCoverType(SceneType::Home), CanvasCoverManager::Type::Tips);
  EXPECT_EQ(SceneTypeExpand::GetSceneName(SceneType::Home), "menu");
  EXPECT_EQ(SceneTypeExpand::GetLoadSceneMode(SceneChangeType::Put), engine::LoadSceneMode::Additive);
  EXPECT_EQ(SceneTypeExpand::GetLoadSceneMode(SceneChangeType::Move), engine::LoadSceneMode::Single);
}

}  // namespace
