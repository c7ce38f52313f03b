#include <gtest/gtest.h>

#include "battle/hud/info/HudInfoTemplateTypes.h"
#include "battle/hud/target/SortieDataView.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "battle/scene/system/GameSystem.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;

TEST(HudScreenTemplatesTest, TheCounterAndTheTargetZoneLoadFromTheirTemplates) {
  PageWorld w;
  RegisterHudInfoTemplateTypes();
  GameSystem::Instance()->SetSortieCount(9);
  bool counterDelivered = false;
  engine::Ref<SortieDataView> counter;
  auto counterRun = CoroutineRunner::Run(SortieDataView::Create([&](engine::Ref<SortieDataView> v) {
    counterDelivered = true;
    counter = v;
  }));
  bool zoneDelivered = false;
  engine::Ref<TargetInfoZone> zone;
  auto zoneRun = CoroutineRunner::Run(TargetInfoZone::Create(
      [&](engine::Ref<TargetInfoZone> z) {
        zoneDelivered = true;
        zone = z;
      },
      true));
  w.world.StepUntil([&] { return counterDelivered && zoneDelivered; }, 50);
  ASSERT_TRUE(counter);
  ASSERT_TRUE(counter->m_SortieMaxText);
  EXPECT_EQ(counter->m_SortieMaxText->text(), "9") << "the sorties at creation";
  ASSERT_TRUE(zone);
  EXPECT_FALSE(zone->GetTargetInfoActive());
  EXPECT_FALSE(zone->ActOnClick("EnemyManager_1")) << "a replay zone ignores taps";
  ASSERT_TRUE(zone->m_EnemyZoneObject);
  ASSERT_TRUE(zone->m_DownBarSlider);
  EXPECT_FLOAT_EQ(zone->m_EnemyIconScale.x, 0.8f);
  zone->Delete();
  counter->Delete();
  w.world.Step(1);
  EXPECT_FALSE(zone);
  EXPECT_FALSE(counter);
}

}  // namespace
