#include "unit/detail/UnitDetailGrowthScreens.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/detail/cUnitParamsView.h"
#include "unit/detail/standins/UnitGrowthScreensStandIn.h"
#include "unit/status/cUnitStatusView.h"

namespace {

class DetailGrowthScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tables.Load());
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  }
  account_test::UnitTablesWorld tables;
  // The bound service: the real screens, with only the screens not built yet stood in for.
  UnitGrowthScreensStandIn screens;
};

TEST_F(DetailGrowthScreensTest, TheStatusReachesTheStatusViewOfTheWindowAndAMissingViewIsSkipped) {
  auto window = engine::GameObject::Create("Window")->AddComponent<HomeWindowPageUnitDetailRework>();
  const auto unit = GameDataBuilders::CreatePossUnitFromInvId(11);
  ASSERT_NE(unit, nullptr);
  // No holder, then a holder without the view: nothing is drawn and nothing breaks.
  screens.ShowStatus(*window, unit);
  window->m_unitStatusDialog = engine::GameObject::Create("Status");
  screens.ShowStatus(*window, unit);
  screens.ShowSkills(*window, unit);
  screens.RestrictUnitCustomSetting(*window, false);

  auto status = window->m_unitStatusDialog->AddComponent<cUnitStatusView>();
  status->m_unitParamsView = engine::GameObject::Create("Params")->AddComponent<cUnitParamsView>();
  status->m_unitParamsView->m_hp = engine::GameObject::Create("Hp")->AddComponent<engine::Text>();
  screens.ShowStatus(*window, unit);
  EXPECT_EQ(status->m_unitParamsView->m_hp->text(), std::to_string(unit->Life()));
}

}  // namespace
