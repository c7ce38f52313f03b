#include "unit/detail/NpcDetail.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "masterdata/battle/NpcStatusViewDataTable.h"

namespace {

TEST(NpcDetailOrderTest, FromFourteenHundredTheWindowSitsFiftyAbove) {
  struct Case {
    int given, expected;
  };
  for (const Case c : {Case{1399, 1399}, Case{1400, 1450}, Case{2000, 2050}, Case{0, 0}}) {
    EXPECT_EQ(NpcDetail::CanvasOrderOf(c.given), c.expected) << c.given;
  }
}

class NpcDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NpcStatusViewDataTable views;
    views.table = {{101, true}, {103, false}};
    tables.w.source->AddTable("npc_status_view_data.asset", views);
    ASSERT_TRUE(tables.Load());
    page = engine::GameObject::Create("Npc")->AddComponent<NpcDetail>();
    page->m_canvasOrderController = page->gameObject()->AddComponent<engine::Canvas>();
    page->m_standingPictureButton = engine::GameObject::Create("Stand");
    page->m_paramView = engine::GameObject::Create("Params")->AddComponent<cUnitParamsView>();
    page->m_paramView->m_hp = engine::GameObject::Create("Hp")->AddComponent<engine::Text>();
  }
  account_test::UnitTablesWorld tables;
  engine::Ref<NpcDetail> page;
};

TEST_F(NpcDetailTest, TheStandingPictureButtonShowsOnlyForATableRowThatAllowsIt) {
  struct Case {
    int card;
    bool shown;
  };
  for (const Case c : {Case{101, true}, Case{103, false}, Case{104, false}}) {
    page->m_standingPictureButton->SetActive(!c.shown);
    page->SetupFromUnitId(c.card);
    ASSERT_NE(page->ShownData(), nullptr);
    EXPECT_EQ(page->m_standingPictureButton->activeSelf(), c.shown) << c.card;
    EXPECT_EQ(page->m_paramView->m_hp->text(), std::to_string(page->ShownData()->Life()));
  }
  page->SetupCanvas(1400);
  EXPECT_EQ(page->m_canvasOrderController->sortingOrder(), 1450);
}

TEST_F(NpcDetailTest, SetUpWithoutDataShowsNothing) {
  page->Setup(nullptr);
  EXPECT_EQ(page->ShownData(), nullptr);
  page->SetupFromUnitId(999);  // no such card
  EXPECT_EQ(page->ShownData(), nullptr);
}

}  // namespace
