/*
 * Loads real HUD templates and checks that their components arrive wired and working. Each test
 * registers the HUD template types first, runs a loading routine, and steps the world until its
 * callback has fired or 50 steps have passed. The first test covers the sortie counter and the
 * target zone from creation to deletion, the second the zoom buttons' factors and depth.
 */
#include <gtest/gtest.h>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/BattleSceneParts.h"
#include "battle/hud/info/HudInfoTemplateTypes.h"
#include "battle/hud/target/MapZoomButtonsView.h"
#include "battle/hud/target/SortieDataView.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "engine/ui/Button.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

using uipages_test::PageWorld;

TEST(HudScreenTemplatesTest, TheCounterAndTheTargetZoneLoadFromTheirTemplates) {
  PageWorld w;
  RegisterHudInfoTemplateTypes();
  // Set before creation, because the counter writes its maximum text once, when it is created.
  GameSystem::Instance()->SetSortieCount(9);
  bool counterDelivered = false;
  engine::Ref<SortieDataView> counter;
  // The run handle is kept in a local for the length of the test while the routine spans several
  // steps.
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
  // The name looks like an enemy's, but the replay test comes first and ends the call before any
  // lookup.
  EXPECT_FALSE(zone->ActOnClick("EnemyManager_1")) << "a replay zone ignores taps";
  ASSERT_TRUE(zone->m_EnemyZoneObject);
  ASSERT_TRUE(zone->m_DownBarSlider);
  EXPECT_FLOAT_EQ(zone->m_EnemyIconScale.x, 0.8f);
  zone->Delete();
  counter->Delete();
  // After one step the references themselves test false, which shows that the objects are gone.
  w.world.Step(1);
  EXPECT_FALSE(zone);
  EXPECT_FALSE(counter);
}

TEST(HudScreenTemplatesTest, TheZoomButtonsStepTheZoomByTheirTemplatesFactorsAndStayInFront) {
  PageWorld w;
  RegisterHudInfoTemplateTypes();
  std::shared_ptr<const engine::Template> loaded;
  bool done = false;
  auto run = CoroutineRunner::Run(
      cPageTemplateLoader::Load(BattleSceneParts::MapZoomButtonsPath, [&](std::shared_ptr<const engine::Template> t) {
        loaded = std::move(t);
        done = true;
      }));
  w.world.StepUntil([&] { return done; }, 50);
  ASSERT_NE(loaded, nullptr);
  const engine::Ref<engine::GameObject> object = loaded->Instantiate();
  const engine::Ref<MapZoomButtonsView> view = object->GetComponentInChildren<MapZoomButtonsView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->m_inRaycastReceiver, nullptr);
  ASSERT_NE(view->m_outRaycastReceiver, nullptr);
  std::vector<float> factors;
  // Adding 100 tells the two callbacks apart: a multiply factor arrives as it is, while an added
  // step of 0.5 would arrive as 100.5 and fail the check below 100.
  view->Setup([&](float f) { factors.push_back(f); }, [&](float d) { factors.push_back(100.f + d); });
  // Out is pressed first, so factors[0] belongs to the out button and factors[1] to the in button.
  for (const auto& receiver : {view->m_outRaycastReceiver, view->m_inRaycastReceiver}) {
    receiver->GetComponent<engine::Button>()->onClick().Invoke();
  }
  ASSERT_EQ(factors.size(), 2u);
  EXPECT_LT(factors[0], 1.f) << "out";
  EXPECT_GT(factors[1], 1.f) << "in";
  EXPECT_LT(factors[1], 100.f);
  // One step lets LateUpdate move both hit areas to the button depth.
  w.world.Step(1);
  EXPECT_FLOAT_EQ(view->m_inRaycastReceiver->transform()->position().z, 790.f);
  EXPECT_FLOAT_EQ(view->m_outRaycastReceiver->transform()->position().z, 790.f);
}

}  // namespace
