/*
 * Tests the point gauge's arithmetic, its showing and hiding, and its template parts. Most tests
 * use a gauge built on an empty object, so they see the value of slot 0 and the shown state
 * without any sprites. The skill test first caches a parsed template and so reaches the bars,
 * masks and second slot. Time passes only through calls to Action, one call per tick. The fixture
 * shares the GameSystem singleton between tests and clears it after each one.
 */
#include "battle/scene/gauges/PointManagementObject.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <string>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/system/GameSystem.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTemplateTypes.h"

namespace {

class PointGaugeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::RegisterUiTemplateTypes(); }
  // The template cache lives in a singleton. Without this clear, a template cached by one test
  // would still be there when a later test expects a gauge without parts.
  void TearDown() override { GameSystem::Instance()->Clear(); }

  // A gauge on an empty object (no template in the cache): one slot, no parts.
  static engine::Ref<PointManagementObject> Plain(int point, int max) {
    // The maximum goes in first because SetMaxPoint rescales the value that is already there. The
    // forced SetPoint then stores the point unclamped, and the last call hides the gauge so that a
    // test sees only the showing it causes itself.
    engine::Ref<PointManagementObject> gauge = PointManagementObject::Create(eBarType::Player, nullptr);
    gauge->SetMaxPoint(max);
    gauge->SetPoint(point, true);
    gauge->ChangeDrawState(false);
    return gauge;
  }

  // Stores the parsed template under the path GetPrefabPath gives for the type. ASSERT_TRUE leaves
  // only this helper on a parse error, so the calling test still runs on.
  static void CacheTemplate(eBarType type, const std::string& json) {
    std::string error;
    const std::string path = cBarTypeExpand::GetPrefabPath(type);
    GameSystem::Instance()->SetCacheObject(path, engine::Template::ParseText("bar", path, json, &error));
    ASSERT_TRUE(error.empty()) << error;
  }

  engine::testing::World w;
};

TEST_F(PointGaugeTest, SetMaxPointKeepsTheFillAndNeverLowersTheValue) {
  struct Case {
    int point, max, newMax, expected;
    bool hidden;
  };
  // The value follows the old fill: 30 of 200 is 15 %, and 15 % of 400 is 60. The hidden column
  // tells whether SetMaxPoint left the gauge hidden, as Plain had made it.
  const Case cases[] = {
      {100, 100, 200, 200, true},   // full: follows the maximum, ends hidden
      {150, 200, 100, 150, false},  // 75 % of 100 would be 75: the value stays above the maximum
      {30, 200, 400, 60, false},    // 15 % of 400
      {100, 100, 100, 100, true},   // the same maximum (each tick from the stats) changes nothing
      {30, 200, 200, 30, true},
  };
  for (const Case& c : cases) {
    auto gauge = Plain(c.point, c.max);
    gauge->SetMaxPoint(c.newMax);
    EXPECT_EQ(gauge->Point(), c.expected) << c.point << "/" << c.max << " -> " << c.newMax;
    EXPECT_EQ(gauge->MaxPoint(), c.newMax);
    EXPECT_EQ(gauge->IsShown(), !c.hidden) << c.point << "/" << c.max;
  }
}

TEST_F(PointGaugeTest, SetPointClampsUnlessForcedAndPlusHonoursTheLimit) {
  auto gauge = Plain(100, 200);
  gauge->SetPoint(-5);
  EXPECT_EQ(gauge->Point(), 0);
  gauge->SetPoint(500);
  EXPECT_EQ(gauge->Point(), 200);
  gauge->SetPoint(500, true);
  EXPECT_EQ(gauge->Point(), 500);
  // GetPercent stops at 100 while GetRealPercent reports the overfill: 500 of 200 is 250 %.
  EXPECT_EQ(gauge->GetPercent(0), 100);
  EXPECT_EQ(gauge->GetRealPercent(0), 250);

  // Back to exactly full, since the limit cases below count from the maximum of 200.
  gauge->SetPoint(200);
  gauge->Plus(10, 0, 0);
  EXPECT_EQ(gauge->Point(), 200) << "a full gauge without limit takes nothing";
  gauge->Plus(10, 20, 0);
  EXPECT_EQ(gauge->Point(), 210);
  // 210 + 50 would be 260, but the cap is 200 + 20.
  gauge->Plus(50, 20, 0);
  EXPECT_EQ(gauge->Point(), 220) << "at most maximum + limit";
  gauge->Minus(1000);
  EXPECT_EQ(gauge->Point(), 0);
  EXPECT_TRUE(gauge->IsZero());

  gauge->SetPercent(30);
  EXPECT_EQ(gauge->Point(), 60);
  gauge->MaxReset();
  EXPECT_EQ(gauge->Point(), 200);
  EXPECT_TRUE(gauge->IsMax());
}

// With a maximum of 0 the fill has no divisor, so both percent getters must answer 0 instead of
// dividing.
TEST_F(PointGaugeTest, APercentOfAZeroMaximumIsZero) {
  auto gauge = Plain(0, 0);
  EXPECT_EQ(gauge->GetPercent(0), 0);
  EXPECT_EQ(gauge->GetRealPercent(0), 0);
}

TEST_F(PointGaugeTest, AChangeShowsTheGaugeAndOnlyAFullOneHidesAfterTheViewTime) {
  auto gauge = Plain(200, 200);
  ASSERT_FALSE(gauge->IsShown());
  gauge->SetPoint(150);  // damaged: shown until its owner hides it
  EXPECT_TRUE(gauge->IsShown());
  // 500 ticks are more than four times ViewTime, so a countdown running on a damaged gauge would
  // have ended by now.
  for (int i = 0; i < 500; ++i) gauge->Action();
  EXPECT_TRUE(gauge->IsShown());

  gauge->SetPoint(200);  // healed to full: hides after 120 ticks
  // One tick short of ViewTime, to pin the exact tick: still shown after 119, hidden by the 120th.
  for (int i = 0; i < PointManagementObject::ViewTime - 1; ++i) gauge->Action();
  EXPECT_TRUE(gauge->IsShown());
  gauge->Action();
  EXPECT_FALSE(gauge->IsShown());

  // Drops to 100 and refills to 200, the same change to full that started the countdown above. 200
  // ticks would have run it out, but this mode holds the gauge on screen until
  // SetForceInactiveBar.
  gauge->SetPassiveDrawMode(true);
  gauge->SetPoint(100);
  gauge->SetPoint(200);
  for (int i = 0; i < 200; ++i) gauge->Action();
  EXPECT_TRUE(gauge->IsShown()) << "passive draw mode keeps it shown";
  gauge->SetForceInactiveBar();
  EXPECT_FALSE(gauge->IsShown());
}

TEST_F(PointGaugeTest, AGaugeIsSizeImmutable) {
  auto gauge = Plain(1, 1);
  EXPECT_TRUE(BattleSizeChangeManager::IsImmutable(engine::Ref<engine::GameObject>(gauge->gameObject())));
}

TEST_F(PointGaugeTest, ASkillTemplateGivesTwoSlotsBarsAndMasksDrawnByFill) {
  // The child names must match SKILL_BAR_KEYS, SKILL_MASK_KEYS and TypeIconName, which are paths
  // from the root: three bars, two masks and the type icon.
  CacheTemplate(eBarType::Skill, R"({"name": "Skill", "children": [
      {"name": "TypeIcon", "components": [{"type": "SpriteRenderer"}]},
      {"name": "MainSortingGroup", "children": [
          {"name": "Bar_Main", "components": [{"type": "SpriteRenderer"}]},
          {"name": "Bar_Main2", "components": [{"type": "SpriteRenderer"}]},
          {"name": "Bar_Mask"}]},
      {"name": "Main2SortingGroup", "children": [
          {"name": "Bar_Main3", "components": [{"type": "SpriteRenderer"}]},
          {"name": "Bar_Mask2"}]}]})");
  engine::Ref<PointManagementObject> got;
  auto gauge = PointManagementObject::Create(eBarType::Skill, [&](engine::Ref<PointManagementObject> g) { got = g; });
  // The callback receives the very gauge that Create returns, not a second one.
  ASSERT_EQ(got, gauge);
  ASSERT_EQ(gauge->SlotCount(), 2);
  ASSERT_EQ(gauge->BarObjects().size(), 3u);
  ASSERT_EQ(gauge->MaskObjects().size(), 2u);
  EXPECT_NE(gauge->TypeSpriteRenderer(), nullptr);
  for (const auto& mask : gauge->MaskObjects()) EXPECT_FLOAT_EQ(mask->transform()->localScale().x, 0.f);

  // The last argument is a bar index. Bars 0 and 1 map to slot 0 and bar 2 to slot 1, so the fills
  // are 150 / 300 = 0.5 and 25 / 100 = 0.25.
  gauge->SetMaxPoint(300, 0);
  gauge->SetPoint(150, false, 0);
  gauge->SetMaxPoint(100, 2);
  gauge->SetPoint(25, false, 2);
  EXPECT_FLOAT_EQ(gauge->MaskObjects()[0]->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(gauge->MaskObjects()[1]->transform()->localScale().x, 0.25f);
  EXPECT_EQ(gauge->GetPoint(1), 25) << "bar index 2 addresses slot 1";
  gauge->SetPoint(500, true, 0);
  EXPECT_FLOAT_EQ(gauge->MaskObjects()[0]->transform()->localScale().x, 1.f) << "a forced overfill draws a full mask";

  // Index 2 becomes the flag 0b100: only the third bar stays active, and with it only the mask it
  // uses.
  gauge->ChangeMainBar(2);
  EXPECT_FALSE(gauge->BarObjects()[0]->activeSelf());
  EXPECT_TRUE(gauge->BarObjects()[2]->activeSelf());
  EXPECT_FALSE(gauge->MaskObjects()[0]->activeSelf());
  EXPECT_TRUE(gauge->MaskObjects()[1]->activeSelf());
  // Bars 0 and 1 share mask 0, so 0b011 needs only 0b01, while 0b101 also takes in bar 2 and needs
  // both masks.
  EXPECT_EQ(gauge->GetUseMaskIndexFlags(0b011), 0b01);
  EXPECT_EQ(gauge->GetUseMaskIndexFlags(0b101), 0b11);

  gauge->EnableBarFlickeringByIndexFlags(0b111, true);
  gauge->ChangeMainBarByIndexFlags(0b001);
  EXPECT_TRUE(gauge->BarFlickeringObjects()[0]->IsEnabled());
  EXPECT_FALSE(gauge->BarFlickeringObjects()[1]->IsEnabled()) << "a hidden bar stops flickering";
}

TEST_F(PointGaugeTest, AMissingSlotIsLoggedNotRead) {
  auto gauge = Plain(10, 10);
  // Bar index 2 addresses slot 1, which a plain gauge lacks, so the write is dropped and slot 0
  // keeps its 10.
  gauge->SetPoint(5, false, 2);
  EXPECT_EQ(gauge->Point(), 10);
  EXPECT_EQ(gauge->GetPoint(1), 0);
  EXPECT_TRUE(w.HasLog("slot 1 does not exist"));
  // Asked again (each tick, for a gauge without its template): reported once per slot.
  const auto reports = [&](const std::string& text) {
    return std::count_if(w.Logs().begin(), w.Logs().end(),
                         [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
  };
  for (int i = 0; i < 3; ++i) gauge->SetPoint(5, false, 2);
  EXPECT_EQ(reports("slot 1 does not exist"), 1);
  // GetPoint takes a slot index, not a bar index, so 4 really means slot 4. It gets a report of
  // its own although slot 1 was already reported.
  gauge->GetPoint(4);
  gauge->GetPoint(4);
  EXPECT_EQ(reports("slot 4 does not exist"), 1);
  // A maximum for the missing slot, the same as slot 0's or not, leaves slot 0 alone.
  for (const int max : {10, 0}) gauge->SetMaxPoint(max, 2);
  EXPECT_EQ(gauge->MaxPoint(), 10);
  EXPECT_EQ(gauge->Point(), 10);
  EXPECT_EQ(reports("slot 1 does not exist"), 1);
}

TEST_F(PointGaugeTest, BarTypePaths) {
  EXPECT_EQ(cBarTypeExpand::GetPrefabPath(eBarType::Enemy), "Battle/Btl_LifeBar/Btl_LifeBar_Enemy.prefab");
  EXPECT_EQ(cBarTypeExpand::GetPrefabPath(eBarType::ClassAction), "Battle/Btl_LifeBar/Btl_LifeBar_ClassAction.prefab");
  EXPECT_EQ(cBarTypeExpand::GetPrefabPath(eBarType::None), "Battle/Btl_LifeBar/");
}

}  // namespace
