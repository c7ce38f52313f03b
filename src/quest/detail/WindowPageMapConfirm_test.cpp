/*
 * Walks one page through Setup, OpenAction and CloseAction and checks after each step who holds
 * the map, how it is masked and whether multi-touch is on. The actions are called directly,
 * without a page manager.
 */
#include "quest/detail/WindowPageMapConfirm.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/World.h"

namespace {

TEST(WindowPageMapConfirmTest, OpeningTakesTheMapUnmaskedAndClosingGivesItBackMasked) {
  engine::testing::World world;
  engine::Ref<engine::GameObject> select = engine::GameObject::Create("QuestMapSelect");
  engine::Ref<engine::GameObject> map = engine::GameObject::Create("Map", select->transform());
  // A non-zero start makes the reset to zero on opening visible.
  map->transform()->SetLocalPosition({5.f, 6.f, 0.f});
  engine::Ref<engine::SpriteRenderer> ground = map->AddComponent<engine::SpriteRenderer>();
  ground->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);

  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Quest_MapConfirm");
  engine::Ref<WindowPageMapConfirm> page = obj->AddComponent<WindowPageMapConfirm>();
  page->m_map = engine::GameObject::Create("MapHolder", obj->transform())->transform();
  page->m_hideZone = engine::GameObject::Create("HideZone", obj->transform())->transform();
  // Without a map manager the start view point is the origin. The renderer must be in the list,
  // since masking is changed only on those passed here.
  page->Setup(map, nullptr, {ground});
  // Ten times the 1280 x 720 canvas.
  EXPECT_EQ(page->m_hideZone->localPosition().x, 12800.f);
  EXPECT_EQ(page->m_hideZone->localPosition().y, 7200.f);

  page->OpenAction();
  EXPECT_EQ(map->transform()->parent(), page->m_map.get());
  EXPECT_EQ(page->m_map->parent(), nullptr) << "the holder sits at the scene's root";
  EXPECT_EQ(map->transform()->localPosition().x, 0.f);
  EXPECT_EQ(ground->maskInteraction(), engine::SpriteMaskInteraction::None);
  EXPECT_TRUE(engine::Input::multiTouchEnabled());

  page->CloseAction();
  EXPECT_EQ(map->transform()->parent(), select->transform());
  EXPECT_EQ(page->m_map->parent(), obj->transform());
  EXPECT_EQ(ground->maskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  // Checks only that Setup installed a back action; it is not run.
  ASSERT_TRUE(page->GetBackAction());
}

}  // namespace
