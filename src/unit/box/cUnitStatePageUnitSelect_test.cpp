/*
 * Runs the unit page against a small account: units with inventory ids 3 and 8 (cards 101 and 104)
 * and one support unit with inventory id 40 (card 201). The fixture loads the tables, fills the
 * user data and binds a recording opener, so a test can read which detail windows the page asked
 * for. Tests go through Setup and ActivePage before they tap icons or switch tabs. Those that
 * check widgets attach them to the page before Setup.
 */
#include "unit/box/cUnitStatePageUnitSelect.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/ui/Text.h"
#include "foundation/core/ServiceLocator.h"
#include "home/open/IUnitDetailOpener.h"
#include "masterdata/battle/BomDataTable.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/parts/cIconFaceUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "unit/box/UnitDetailOpenerTestSupport.h"
#include "unit/support/BomStatusView.h"

namespace {

using Tab = cUnitStatePageUnitSelect::TabType;

using unitbox_test::RecordingOpener;

class UnitBoxTest : public ::testing::Test {
 protected:
  // The support unit's row has to be added before the tables load, and the user data is filled
  // only after that load succeeded. Inventory ids and card ids differ on purpose, so a test that
  // mixed them up would fail.
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 201;
    bom.summonIndex = 201;
    boms.table = {bom};
    tables.w.source->AddTable("bom_data.asset", boms);
    ASSERT_TRUE(tables.Load());
    UserData::Instance()->SetUnitData({account_test::Unit(3, 101), account_test::Unit(8, 104)});
    UserData::Instance()->SetBomData({account_test::Unit(40, 201)});
    ServiceLocator::Bind<IUnitDetailOpener>(opener);
  }
  // The opener is bound in a global locator, so it is unbound here to keep it from reaching the
  // next test.
  void TearDown() override { ServiceLocator::Unbind<IUnitDetailOpener>(); }

  // Setup takes the command first and ActivePage then acts on it, for instance by opening the
  // detail the command asks for.
  engine::Ref<cUnitStatePageUnitSelect> Page(std::shared_ptr<UnitStateCmd> cmd) {
    auto page = engine::GameObject::Create("Unit_Select")->AddComponent<cUnitStatePageUnitSelect>();
    page->Setup(std::move(cmd));
    page->ActivePage();
    return page;
  }
  // Expects icons of the unit kind only, since the cast result is used without a check.
  static std::vector<int> Ids(const std::vector<cIconKeysDataPtr>& icons) {
    std::vector<int> ids;
    for (const auto& icon : icons) ids.push_back(std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)->Id);
    return ids;
  }

  account_test::UnitTablesWorld tables;
  std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(UnitBoxTest, TabsListTheirEntriesAndUndefinedTabsChangeNothing) {
  auto page = Page(std::make_shared<UnitStateCmd>());
  EXPECT_EQ(page->SelectedTab(), Tab::Unit);
  EXPECT_EQ(Ids(page->UpdateIconData()), (std::vector<int>{3, 8}));
  EXPECT_EQ(page->SelectedId(Tab::Unit), 3);  // nothing chosen: the first unit
  page->SelectTab(2);
  EXPECT_EQ(Ids(page->UpdateIconData()), std::vector<int>{40});
  EXPECT_EQ(page->SelectedId(Tab::Bom), 40);
  // The values lie just below the tab range of 0 to 4, just above it and far above it. Each must
  // leave the support-unit tab selected.
  for (int bad : {-1, 5, 99}) {
    page->SelectTab(bad);
    EXPECT_EQ(page->SelectedTab(), Tab::Bom) << bad;
  }
  // Each tab keeps its own selection, so unit 3 is still chosen after the visit to the support
  // units.
  page->SelectTab(1);
  EXPECT_EQ(page->SelectedId(Tab::Unit), 3);
  // Locked unique weapons: an empty grid, no standing picture.
  page->SelectTab(3);
  EXPECT_FALSE(page->UniqueWeaponUnlocked());
  EXPECT_TRUE(page->UpdateIconData().empty());
  EXPECT_EQ(page->ShownPicture(), 0);
}

TEST_F(UnitBoxTest, ATapSelectsAndASecondTapOpensTheDetail) {
  auto page = Page(std::make_shared<UnitStateCmd>());
  auto icons = page->UpdateIconData();
  page->SelectTab(1);
  auto second = std::dynamic_pointer_cast<cIconKeysDataUnit>(icons[1]);
  page->DoSelectIcon(second);
  EXPECT_TRUE(opener->opened.empty());
  EXPECT_EQ(page->SelectedId(Tab::Unit), 8);
  // The icon is already the selected one, so this tap opens the detail. The first tap only moved
  // the selection from 3 to 8.
  page->DoSelectIcon(second);
  EXPECT_EQ(opener->opened, std::vector<std::string>{"unit 8"});
}

// The command carries a unit built from card 104, not an inventory id. The page has to find the
// owned unit of that card, which is inventory id 8.
TEST_F(UnitBoxTest, ACommandUnitIsSelectedAndItsDetailOpensOnceWithItsDialog) {
  auto unit = GameDataBuilders::CreatePlayerData(104);
  ASSERT_NE(unit, nullptr);
  auto cmd = std::make_shared<UnitStateCmd>(UnitStateCmd::Key::Reinforce, unit, -1, true);
  auto page = Page(cmd);
  EXPECT_EQ(page->SelectedId(Tab::Unit), 8);
  EXPECT_EQ(opener->opened, std::vector<std::string>{"unit 8 key 1"});
  // Activating the page again must not open the detail a second time, so the count stays at one.
  page->ActivePage();
  EXPECT_EQ(opener->opened.size(), 1u);
  // A unit no longer owned: the first unit is selected and no detail opens.
  opener->opened.clear();
  // Card 103 is not in the account, so the command names no owned unit.
  auto gone =
      Page(std::make_shared<UnitStateCmd>(UnitStateCmd::Key::None, GameDataBuilders::CreatePlayerData(103), -1, true));
  EXPECT_EQ(gone->SelectedId(Tab::Unit), 3);
  EXPECT_TRUE(opener->opened.empty());
}

TEST_F(UnitBoxTest, TheUnitStatusShowsTheChosenUnitOnTheUnitTabOnly) {
  auto page = engine::GameObject::Create("Unit_Select")->AddComponent<cUnitStatePageUnitSelect>();
  page->m_unitStatusRoot = engine::GameObject::Create("UnitStatus");
  page->m_unitStatusView = page->m_unitStatusRoot->AddComponent<cUnitStatusView>();
  page->m_unitStatusView->m_level =
      engine::GameObject::Create("Level", page->m_unitStatusRoot->transform())->AddComponent<engine::Text>();
  page->Setup(std::make_shared<UnitStateCmd>());
  page->ActivePage();
  auto icons = page->UpdateIconData();
  ASSERT_EQ(icons.size(), 2u);
  auto second = std::dynamic_pointer_cast<cIconKeysDataUnit>(icons[1]);
  auto unit = std::dynamic_pointer_cast<PlayerData>(second->UnitData);
  ASSERT_NE(unit, nullptr);
  // Clears whatever the activation wrote, so the level checked below can only come from the tap.
  page->m_unitStatusView->m_level->SetText("");
  page->DoSelectIcon(second);
  EXPECT_TRUE(page->m_unitStatusRoot->activeSelf());
  EXPECT_EQ(page->m_unitStatusView->m_level->text(), std::to_string(unit->Level()));
  // The support-unit tab hides the unit status and leaves its view alone.
  page->m_unitStatusView->m_level->SetText("untouched");
  page->SelectTab(2);
  EXPECT_FALSE(page->m_unitStatusRoot->activeSelf());
  EXPECT_EQ(page->m_unitStatusView->m_level->text(), "untouched");
}

// The tab group and the status view are attached before Setup, so that a press on the group
// reaches the page.
TEST_F(UnitBoxTest, TheTabGroupSwitchesTabsAndTheBomTabShowsTheSupportUnitsStatus) {
  auto page = engine::GameObject::Create("Unit_Select")->AddComponent<cUnitStatePageUnitSelect>();
  page->m_tabGroup = engine::GameObject::Create("Tabs")->AddComponent<cToggleButtonGroup>();
  page->m_bomStatusRoot = engine::GameObject::Create("BomStatus");
  page->m_bomStatusView = page->m_bomStatusRoot->AddComponent<BomStatusView>();
  page->m_bomStatusView->m_bomName =
      engine::GameObject::Create("Name", page->m_bomStatusRoot->transform())->AddComponent<engine::Text>();
  page->Setup(std::make_shared<UnitStateCmd>());
  page->ActivePage();
  EXPECT_FALSE(page->m_bomStatusRoot->activeSelf());
  page->m_tabGroup->ToggleButtonPressed(true, 2);
  EXPECT_EQ(page->SelectedTab(), Tab::Bom);
  EXPECT_TRUE(page->m_bomStatusRoot->activeSelf());
  const auto bom = GameDataBuilders::CreatePossBomFromInvId(40);
  ASSERT_NE(bom, nullptr);
  EXPECT_EQ(page->m_bomStatusView->m_bomName->text(), bom->FullName());
  page->m_tabGroup->ToggleButtonPressed(true, 7);  // not a tab
  EXPECT_EQ(page->SelectedTab(), Tab::Bom);
}

// A grid cell holding a unit view made in place of the icon stock.
class CellUnderTest : public engine::Cloneable<CellUnderTest, cIconBase> {
 public:
  // Files the view under the data's icon type, the key under which the cell keeps its icon
  // objects, so no icon stock is needed.
  void Hold(std::shared_ptr<cIconKeysData> data, engine::Ref<SummonIcon> view) {
    m_data = data;
    m_iconObject[data->IconType()] = view;
  }
};

TEST_F(UnitBoxTest, DrawingAnIconMarksANewFaceOnItsOwnView) {
  // The second list adds inventory id 9 to the 3 and 8 of the fixture, which makes 9 the new one.
  // It shares card 104 with unit 8, so newness has to follow the inventory id and not the card.
  UserData::Instance()->SetUnitData({account_test::Unit(3, 101), account_test::Unit(8, 104), account_test::Unit(9, 104)});
  auto page = Page(std::make_shared<UnitStateCmd>());
  for (int invId : {3, 9}) {
    auto cell = engine::GameObject::Create("Cell")->AddComponent<CellUnderTest>();
    auto view = engine::GameObject::Create("View")->AddComponent<UnitIcon>();
    view->m_face = engine::GameObject::Create("Face")->AddComponent<cIconFaceUnit>();
    view->m_face->m_new = engine::GameObject::Create("New");
    // Each mark starts in the opposite state to the one expected: on for 3, off for 9. The check
    // passes only if the draw really sets it.
    view->m_face->m_new->SetActive(invId == 3);
    cell->Hold(
        std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, GameDataBuilders::CreatePossUnitFromInvId(invId), invId),
        engine::Ref<SummonIcon>(view));
    page->IconDraw(engine::Ref<cIconBase>(cell));
    EXPECT_EQ(view->m_face->m_new->activeSelf(), invId == 9) << invId;  // 9 came with the last list
  }
}

}  // namespace
