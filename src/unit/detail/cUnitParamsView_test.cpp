/*
 * Checks how the parameter panel turns stat numbers into label text and how the equip preview
 * decides which rows to show. The fixture fills the tables and the account first, because the
 * views take their number format and the owned unit 11 from there. Each test then builds a view by
 * hand with just the labels it looks at and reads the texts back after Setup.
 */
#include "unit/detail/cUnitParamsView.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "ui/icons/data/cIconKeysDataEquip.h"

namespace {

engine::Ref<engine::Text> Label(const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Text>(); }

class ParamsViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cMessageDataTable messages;
    messages.table = {{eMessage::UNIT_PARAM_SIGNED_VALUE, "", "{0:+#;-#;0}"}};
    // Added before Load so that the load finds it; the format prints 5 as +5, -30 as -30 and 0 as
    // 0.
    tables.w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(tables.Load());
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  }
  // Just life, power and range are given; the rest comes from an empty cEquipment.
  static std::shared_ptr<cIconKeysDataEquip> Equip(int life, int power, int range) {
    auto e = std::make_shared<EquipmentData>(cEquipment{}, 0);
    e->m_life = life;
    e->m_power = power;
    e->m_equipmentRange = range;
    return std::make_shared<cIconKeysDataEquip>(eIconType::ViewerEquip, e);
  }
  account_test::UnitTablesWorld tables;
};

TEST_F(ParamsViewTest, WithoutAUnitEveryLabelReadsTheNullText) {
  auto view = engine::GameObject::Create("Params")->AddComponent<cUnitParamsView>();
  view->m_hp = Label("hp");
  view->m_criticalRate = Label("rate");  // the other eight labels are missing from this template
  // The cast names the overload, since a bare nullptr carries no pointee type.
  view->Setup(static_cast<const PlayerData*>(nullptr));
  EXPECT_EQ(view->m_hp->text(), "ーーー");
  EXPECT_EQ(view->m_criticalRate->text(), "ーーー");
}

TEST_F(ParamsViewTest, AbsoluteValuesArePlainAndTheCriticalRateShowsAboveItsBase) {
  auto view = engine::GameObject::Create("Params")->AddComponent<cUnitParamsView>();
  view->m_hp = Label("hp");
  view->m_critical = Label("critical");
  view->m_criticalRate = Label("rate");
  UnitParamValues values;
  values.Life = 1200;
  values.Critical = 5;
  values.CriticalRate = 150;
  view->Setup(values, false);
  EXPECT_EQ(view->m_hp->text(), "1200");
  EXPECT_EQ(view->m_critical->text(), "+5");
  // The rate is shown above a base of 100, so 150 - 100 gives +50.
  EXPECT_EQ(view->m_criticalRate->text(), "+50");
  values.Life = -30;
  view->Setup(values, true);  // a difference keeps its sign and the rate as it is
  EXPECT_EQ(view->m_hp->text(), "-30");
  EXPECT_EQ(view->m_criticalRate->text(), "+150");
}

TEST_F(ParamsViewTest, OnlyRisingRowsShowAndBlockAndCostNeverDo) {
  auto view = engine::GameObject::Create("After")->AddComponent<cUnitEquipStatusListView>();
  view->m_hpAfter = Label("hpAfter");
  view->m_rangeAfter = Label("rangeAfter");
  view->m_blockNumAfter = Label("blockAfter");
  // The rows start active, so one found inactive below was hidden by Setup.
  for (auto* content : {&view->m_hpContent, &view->m_atkContent, &view->m_defContent, &view->m_resistContent,
                        &view->m_blockNumContent, &view->m_rangeContent, &view->m_agilityContent, &view->m_costContent}) {
    *content = engine::GameObject::Create("Row");
    (*content)->SetActive(true);
  }
  const auto unit = GameDataBuilders::CreatePossUnitFromInvId(11);
  ASSERT_NE(unit, nullptr);
  // The ranges of both pieces add up, 20 + 5 = 25 over the unit's own range; life and power add 0,
  // so the range row is the one that rises.
  view->Setup(11, {Equip(0, 0, 20), Equip(0, 0, 5)}, 1400);
  EXPECT_EQ(view->m_rangeAfter->text(), std::to_string(unit->AttackRange() + 25));
  EXPECT_EQ(view->m_hpAfter->text(), std::to_string(unit->Life()));
  EXPECT_EQ(view->m_blockNumAfter->text(), std::to_string(unit->BlockNum()));
  EXPECT_TRUE(view->m_rangeContent->activeSelf());
  // A hidden row can still have its text written: the hp and block labels were checked above
  // though their rows are off.
  for (auto* hidden : {&view->m_hpContent, &view->m_atkContent, &view->m_defContent, &view->m_resistContent,
                       &view->m_blockNumContent, &view->m_agilityContent, &view->m_costContent}) {
    EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
  }
  // An unknown unit writes nothing after the null texts.
  view->m_rangeAfter->SetText("kept");
  view->Setup(-1, {Equip(1, 1, 1)}, 1400);
  EXPECT_EQ(view->m_rangeAfter->text(), "kept");
}

}  // namespace
