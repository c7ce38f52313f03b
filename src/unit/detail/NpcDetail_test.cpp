/*
 * Tests the NPC detail window at two levels, and the present-accept page along the way. The first
 * fixture assembles a page by hand from bare components and calls its setup methods directly, so
 * no page manager is involved. The second loads the real prefab through Open and steps the world
 * until the asynchronous callback arrives. Both put their master data tables into the source
 * before loading them, and both rely on card 101 having a row that allows the standing picture.
 */
#include "unit/detail/NpcDetail.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/battle/NpcStatusViewDataTable.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "story/pages/StoryPageTemplateTypes.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingFullPicturePage.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/detail/cPresentAcceptPage.h"

namespace {

// 1399 and 1400 lie on either side of the threshold: the first is kept, the second becomes 1450.
TEST(NpcDetailOrderTest, FromFourteenHundredTheWindowSitsFiftyAbove) {
  struct Case {
    int given, expected;
  };
  for (const Case c : {Case{1399, 1399}, Case{1400, 1450}, Case{2000, 2050}, Case{0, 0}}) {
    EXPECT_EQ(NpcDetail::CanvasOrderOf(c.given), c.expected) << c.given;
  }
}

// A page with only a canvas, a picture button and an HP text. The other views stay null, which
// also exercises the null checks in Setup.
class NpcDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NpcStatusViewDataTable views;
    // Card 101 may show its picture and 103 may not; 104 is left out on purpose to cover a missing
    // row.
    views.table = {{101, true}, {103, false}};
    tables.w.source->AddTable("npc_status_view_data.asset", views);
    cMessageDataTable messages;
    // The present page's count texts go through this format, so a count of 2 reads "x2".
    messages.table = {{eMessage::CROSS_COUNT, "", "x{0}"}};
    tables.w.source->AddTable("message_data.asset", messages);
    // Loading comes after the tables are added, and a failure here stops the test before it uses
    // them.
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
    // The button starts in the opposite state, so the check passes only if Setup really changes
    // it.
    page->m_standingPictureButton->SetActive(!c.shown);
    page->SetupFromUnitId(c.card);
    ASSERT_NE(page->ShownData(), nullptr);
    EXPECT_EQ(page->m_standingPictureButton->activeSelf(), c.shown) << c.card;
    // The HP text is compared with the loaded data rather than a fixed number, so a change in card
    // data does not break the test.
    EXPECT_EQ(page->m_paramView->m_hp->text(), std::to_string(page->ShownData()->Life()));
  }
  page->SetupCanvas(1400);
  EXPECT_EQ(page->m_canvasOrderController->sortingOrder(), 1450);
}

TEST_F(NpcDetailTest, TheStatusAndSkillViewsShowTheCharacterToo) {
  // The fixture leaves these two views out, so this test adds them with just the texts it reads.
  page->m_statusView = engine::GameObject::Create("Status")->AddComponent<cUnitStatusView>();
  page->m_statusView->m_level = engine::GameObject::Create("Level")->AddComponent<engine::Text>();
  page->m_unitSkillView = engine::GameObject::Create("Skill")->AddComponent<cUnitSkillView>();
  page->m_unitSkillView->m_level = engine::GameObject::Create("SkillLevel")->AddComponent<engine::Text>();
  page->SetupFromUnitId(104);
  ASSERT_NE(page->ShownData(), nullptr);
  EXPECT_EQ(page->m_statusView->m_level->text(), std::to_string(page->ShownData()->Level()));
  // Only the presence of a skill level is checked, not its value.
  EXPECT_FALSE(page->m_unitSkillView->m_level->text().empty());
}

TEST_F(NpcDetailTest, SetUpWithoutDataShowsNothing) {
  page->Setup(nullptr);
  EXPECT_EQ(page->ShownData(), nullptr);
  // An unknown id takes the same path as null data, because the builder's result goes straight
  // into Setup.
  page->SetupFromUnitId(999);  // no such card
  EXPECT_EQ(page->ShownData(), nullptr);
}

TEST_F(NpcDetailTest, ThePresentPageAddsOneRowPerItemInOrderAndHidesItsTemplate) {
  auto root = engine::GameObject::Create("PresentAccept");
  auto accept = root->AddComponent<cPresentAcceptPage>();
  // The row is a child of the page and serves as the template from which the shown rows are made.
  auto row = engine::GameObject::Create("Row", root->transform());
  accept->m_content = row->AddComponent<cAcceptedPresentContent>();
  accept->m_content->m_Count = engine::GameObject::Create("Count", row->transform())->AddComponent<engine::Text>();
  ServerData::ItemData first;
  first.rid = "item.a";
  first.count = 2;
  // Both items share one rid, so this also shows that equal items are not merged into one row.
  ServerData::ItemData second = first;
  second.count = 5;
  accept->Setup({first, second});
  // The template itself is hidden, while the rows made from it must be active, as the last check
  // confirms.
  EXPECT_FALSE(row->activeSelf());
  ASSERT_EQ(accept->Rows().size(), 2u);
  EXPECT_EQ(accept->Rows()[0]->m_Count->text(), "x2");
  EXPECT_EQ(accept->Rows()[1]->m_Count->text(), "x5");
  EXPECT_TRUE(accept->Rows()[0]->gameObject()->activeSelf());
}

}  // namespace

namespace {

// The shipped template, opened through the page manager for a card.
class NpcDetailPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NpcStatusViewDataTable views;
    views.table = {{101, true}};
    tables.w.source->AddTable("npc_status_view_data.asset", views);
    ASSERT_TRUE(tables.Load());
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // The loop may already hold this system from an earlier test, so it is added only once; it
    // drives the asset loading that Open waits for.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    // The template types are registered before any test opens a prefab that contains them.
    RegisterUiPageTemplateTypes();
    RegisterUnitDetailTemplateTypes();
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    auto pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    // Both parent types share one canvas, which gives opened pages a place to attach.
    pages->SetPageParent(WindowPageManager::ParentType::TopPopup, main->transform());
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    RegisterStoryPageTemplateTypes();
  }
  account_test::UnitTablesWorld tables;
};

TEST_F(NpcDetailPageTest, TheShippedTemplateOpensWithItsNumbersAndCanvasOrder) {
  engine::Ref<NpcDetail> opened;
  NpcDetail::Open(
      101, [&](engine::Ref<NpcDetail> page) { opened = page; }, 1400, NpcDetail::ParentType::TopPopup);
  // Opening takes several frames, so the test steps up to 60 times until the callback has set the
  // reference.
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return opened != nullptr; }, 60));
  EXPECT_EQ(opened->m_canvasOrderController->sortingOrder(), 1450);
  EXPECT_TRUE(opened->m_standingPictureButton->activeSelf());
  EXPECT_EQ(opened->m_paramView->m_hp->text(), std::to_string(opened->ShownData()->Life()));

  bool called = false;  // a card without data opens nothing
  NpcDetail::Open(
      999, [&](engine::Ref<NpcDetail>) { called = true; }, 1400, NpcDetail::ParentType::TopPopup);
  // There is no event to wait for when nothing opens, so a fixed 20 steps give the callback time
  // to fire wrongly.
  tables.w.world.Step(20);
  EXPECT_FALSE(called);
}

// The standing-picture button opens the character's full picture above the window.
TEST_F(NpcDetailPageTest, TheStandingPictureButtonOpensTheFullPictureAboveTheWindow) {
  engine::Ref<NpcDetail> opened;
  NpcDetail::Open(
      101, [&](engine::Ref<NpcDetail> page) { opened = page; }, 1400, NpcDetail::ParentType::TopPopup);
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return opened != nullptr; }, 60));
  // Some extra steps let the window settle before its button is pressed.
  tables.w.world.Step(10);
  // Pressing the button by its name also checks that the prefab's button is wired to the window.
  ASSERT_TRUE(uipages_test::PageWorld::Press(*opened, "StandingPictureButton"));
  auto pages = WindowPageManager::Instance();
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return pages->FindPageType<StandingFullPicturePage>() != nullptr; }, 60));
  auto full = pages->FindPageType<StandingFullPicturePage>();
  // The window sits at 1450; the picture page is set up at its next order 1500 and so sits at 1550.
  EXPECT_EQ(full->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1550);
  EXPECT_EQ(full->m_standingPicture->ResourceId(), opened->ShownData()->ResourceId());
}

}  // namespace
