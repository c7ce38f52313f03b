/*
 * Drives the lend-unit and my-page pickers end to end against a recording server that stands in
 * for the game server. Each test sets the account mirror first, opens a page through the fixture,
 * acts on it as a player would and then compares the recorded requests, the mirror and the page's
 * state. Requests are recorded the moment they start but answered only when the world is stepped,
 * so a test can look at the state between the two. The three owned units have inventory ids 11, 12
 * and 13 with card ids 101, 103 and 104: the lend picker works with the former, the my-page choice
 * with the latter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/pick/HomeWindowPageMyPageUnitSelect.h"
#include "unit/pick/LendUnitProfileWindow.h"
#include "unit/pick/LendUnitViewPageIndividual.h"
#include "unit/pick/UnitPickServer.h"
#include "unit/pick/UnitPickTemplateTypes.h"

namespace {

// Records every request; answers as the test says, a frame later.
class RecordingPickServer : public IUnitPickServer {
 public:
  // Writes the slots as one line, so {0, 12, 13} is recorded as "lend 0 12 13". The line is stored
  // before the yield and the answer set after it, which lets tests check that nothing is applied
  // before the server has answered.
  engine::Routine UpdateLendUnits(std::vector<int> invIds, Answer answer) override {
    std::string line = "lend";
    for (int id : invIds) line += " " + std::to_string(id);
    sent.push_back(line);
    co_yield nullptr;
    answer->ok = accept;
  }
  // Takes the cards from the account mirror, since the request carries no list of its own. The
  // recorded line therefore shows what the page had written to the preferences when it sent the
  // request; with no stored choice it is just "prefs".
  engine::Routine UpdateHomePrefs(Answer answer) override {
    const auto cards = UserData::Instance()->HomePrefs.MyPageUnitCardIds().value_or(std::vector<int>{});
    std::string line = "prefs";
    for (int id : cards) line += " " + std::to_string(id);
    sent.push_back(line);
    co_yield nullptr;
    answer->ok = accept;
  }
  std::vector<std::string> sent;
  bool accept = true;
};

class UnitPickersTest : public ::testing::Test {
 protected:
  // Everything a page needs is in place before a test body runs: game data, the page managers for
  // the three parents, the template types, the bound server and the owned units. A failed load
  // ends the set-up at once.
  void SetUp() override {
    ASSERT_TRUE(growth.Load());
    const auto managers =
        uipages_test::InstallPageManagers({WindowPageManager::ParentType::Main, WindowPageManager::ParentType::TopPopup,
                                           WindowPageManager::ParentType::UnitDetail});
    pages = managers.pages;
    RegisterUnitDetailTemplateTypes();
    RegisterUnitPickTemplateTypes();
    ServiceLocator::Bind<IUnitPickServer>(server);
    growth.Own({account_test::Unit(11, 101), account_test::Unit(12, 103), account_test::Unit(13, 104)});
  }

  // Opens the picker for one slot and returns it, or an empty reference if it did not open. A
  // decision is stored as {slot, unit id}. The opened callback writes to a local variable, so
  // opening has to finish within the steps taken here.
  engine::Ref<LendUnitViewPageIndividual> OpenLend(int slot, std::vector<int>* decided = nullptr) {
    engine::Ref<LendUnitViewPageIndividual> page;
    LendUnitViewPageIndividual::Open(
        slot, 900,
        [decided](int s, int id, std::vector<std::shared_ptr<UnitBasisData>>) {
          if (decided != nullptr) *decided = {s, id};
        },
        [&page](engine::Ref<LendUnitViewPageIndividual> p) { page = p; });
    growth.Step(60);
    return page;
  }

  // The callback given to Open reports the end of a saved choice and not the page, so the page is
  // looked up by type after stepping. The counter tells a save apart from a plain close.
  engine::Ref<HomeWindowPageMyPageUnitSelect> OpenMyPage(int* ends = nullptr) {
    HomeWindowPageMyPageUnitSelect::Open([ends] {
      if (ends != nullptr) ++*ends;
    });
    growth.Step(60);
    return pages->FindPageType<HomeWindowPageMyPageUnitSelect>();
  }

  // The unit ids in grid order, with other kinds of icon skipped; order matters to the tests that
  // compare it.
  template <class P>
  static std::vector<int> Listed(const P& grid) {
    std::vector<int> ids;
    for (const auto& icon : grid->IconKeysDatas())
      if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)) ids.push_back(unit->Id);
    return ids;
  }

  // The grid's key for an inventory id, or null when the grid does not list that unit.
  static std::shared_ptr<cIconKeysDataUnit> IconOf(const engine::Ref<HomeSummonIconController>& grid, int invId) {
    for (const auto& icon : grid->IconKeysDatas()) {
      auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
      if (unit != nullptr && unit->Id == invId) return unit;
    }
    return nullptr;
  }

  // Declared first and so destroyed last, after the page reference and the server below.
  growth_test::GrowthWorld growth;
  engine::Ref<WindowPageManager> pages;
  std::shared_ptr<RecordingPickServer> server = std::make_shared<RecordingPickServer>();
};

// The slot's own unit leads, a unit lent in another slot comes last and is drawn unusable; only
// the player's own units are listed.
TEST_F(UnitPickersTest, TheLendPickerListsOwnUnitsWithTheSlotsUnitFirstAndOthersLentLast) {
  // Slot 1 holds 13, slot 0 holds 11 and 12 is free, which gives the order 13, 12, 11 when slot 1
  // is opened.
  UserData::Instance()->UpdateLendUnits({11, 13, 0});
  auto page = OpenLend(1);
  ASSERT_TRUE(page);
  EXPECT_EQ(Listed(page->m_scrollView), (std::vector<int>{13, 12, 11}));
  EXPECT_TRUE(page->m_scrollView->GetData().RemoveFlag) << "the slot holds an own unit";
  EXPECT_EQ(page->StateData()->selectUnitIndex, 13) << "the slot's unit is picked";
  auto lentElsewhere = IconOf(page->m_scrollView, 11);
  ASSERT_NE(lentElsewhere, nullptr);
  EXPECT_TRUE(page->IsDropUnit(lentElsewhere));
  EXPECT_FALSE(page->IsDropUnit(IconOf(page->m_scrollView, 13)));
  EXPECT_TRUE(page->IsPickupUnit(IconOf(page->m_scrollView, 13)));
}

TEST_F(UnitPickersTest, AnEmptySlotShowsNoRemoveCellAndTheSameUnitSendsNothing) {
  UserData::Instance()->UpdateLendUnits({0, 0, 12});
  auto empty = OpenLend(0);
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->m_scrollView->GetData().RemoveFlag);
  // The first page is closed and stepped away so that the IsOpened check at the end speaks of the
  // second page only.
  empty->Close();
  growth.Step(30);

  auto page = OpenLend(2);
  ASSERT_TRUE(page);
  // Slot 2 already holds 12 and the page opens with it picked, so this decides without any change.
  page->OnDecideButton();
  growth.Step(5);
  EXPECT_TRUE(server->sent.empty()) << "deciding on the unit already lent sends nothing";
  EXPECT_FALSE(pages->IsOpened<LendUnitViewPageIndividual>());
}

// The remove cell twice empties the slot; tapping the picked unit again decides at once. The
// mirror changes only after the server accepted the three slots.
TEST_F(UnitPickersTest, RemoveTwiceSendsZeroAndASecondTapDecides) {
  UserData::Instance()->UpdateLendUnits({11, 12, 0});
  std::vector<int> decided;
  auto page = OpenLend(0, &decided);
  ASSERT_TRUE(page);
  // The first call only picks removal; the second one confirms it and sends the request.
  page->UnitRemoveAction();
  EXPECT_TRUE(page->IsSelectRemove());
  EXPECT_TRUE(server->sent.empty());
  page->UnitRemoveAction();
  EXPECT_EQ(server->sent, std::vector<std::string>{"lend 0 12 0"});
  EXPECT_EQ(UserData::Instance()->GetLendUnitInvIds(0), 11) << "not before the answer";
  growth.Step(5);
  EXPECT_EQ(UserData::Instance()->GetLendUnitInvIds(0), 0);
  // Slot 0 was decided with unit id 0, the value for an empty slot.
  EXPECT_EQ(decided, (std::vector<int>{0, 0}));

  // Cleared so that the next comparison sees the second request alone. The slots are now 0, 12, 0,
  // and putting 13 in slot 2 must keep the other two.
  server->sent.clear();
  auto again = OpenLend(2, &decided);
  ASSERT_TRUE(again);
  auto unit = IconOf(again->m_scrollView, 13);
  again->IconSelect(unit);
  EXPECT_TRUE(server->sent.empty());
  again->IconSelect(unit);
  EXPECT_EQ(server->sent, std::vector<std::string>{"lend 0 12 13"});
}

// A failed request leaves the page open and the slots unchanged.
TEST_F(UnitPickersTest, AFailedLendRequestKeepsThePageAndTheSlots) {
  UserData::Instance()->UpdateLendUnits({11, 0, 0});
  server->accept = false;
  auto page = OpenLend(1);
  ASSERT_TRUE(page);
  page->IconSelect(IconOf(page->m_scrollView, 13));
  page->OnDecideButton();
  growth.Step(5);
  // The request did go out with 13 in slot 1, so the unchanged slot below comes from the refusal
  // and not from a request that was never made.
  EXPECT_EQ(server->sent, std::vector<std::string>{"lend 11 13 0"});
  EXPECT_TRUE(pages->IsOpened<LendUnitViewPageIndividual>());
  EXPECT_EQ(UserData::Instance()->GetLendUnitInvIds(1), 0);
  // The page must be free again after a refusal, or the player could not retry.
  EXPECT_FALSE(page->IsBusy());
}

// Only the player's own units, and only slots 0 to 2, are ever sent.
TEST_F(UnitPickersTest, AUnitNotOwnedOrASlotOutsideTheThreeIsNotSent) {
  EXPECT_EQ(LendUnitViewPageIndividual::Open(3, 900, nullptr), nullptr);
  EXPECT_EQ(LendUnitViewPageIndividual::Open(-1, 900, nullptr), nullptr);
  auto page = OpenLend(0);
  ASSERT_TRUE(page);
  // Written straight into the page's state because the grid lists owned units only, so no tap
  // could pick 999.
  page->StateData()->selectUnitIndex = 999;
  page->ActionDecide();
  growth.Step(5);
  EXPECT_TRUE(server->sent.empty());
  EXPECT_EQ(UserData::Instance()->GetLendUnitInvIds(0), 0);
}

// The profile's lend slot reaches the picker through the bound window.
TEST_F(UnitPickersTest, TheProfileWindowOpensThePickerForTheSlot) {
  LendUnitProfileWindow window;
  // The slot and the sorting order 1150 must both arrive at the page unchanged.
  window.OpenLendUnitSelect(2, 0, 1150, nullptr);
  growth.Step(60);
  auto page = pages->FindPageType<LendUnitViewPageIndividual>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->StateData()->selectSlotIndex, 2);
  EXPECT_EQ(page->m_canvasOrderController->BaseCanvasSortingOrder(), 1150);
}

TEST_F(UnitPickersTest, MyPageChoiceRemovesCloseUpAndAStoredUnitNoLongerOwnedIsLeftOut) {
  // The preference holds card ids, while the grid keys used below are found by inventory id: 11
  // stands for card 101 and 13 for card 104.
  UserData::Instance()->HomePrefs.Update(HomeWindowPageMyPageUnitSelect::PrefsKey, Prefs::Table(std::vector<int>{103, 555}));
  UserData::Instance()->HomePrefs.Commit();
  auto page = OpenMyPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->SelectIds(), std::vector<int>{103}) << "card 555 is not owned";
  EXPECT_FALSE(page->m_unitSlots[1]->Icon->gameObject()->activeSelf());
  EXPECT_TRUE(page->m_unitSlots[1]->Empty->activeSelf());

  page->DoSelectIcon(IconOf(page->m_unitScrollView, 11));
  page->DoSelectIcon(IconOf(page->m_unitScrollView, 13));
  EXPECT_EQ(page->SelectIds(), (std::vector<int>{103, 101, 104}));
  page->DoSelectIcon(IconOf(page->m_unitScrollView, 13));
  EXPECT_EQ(page->SelectIds().size(), 3u) << "a unit chosen twice changes nothing";

  // Removes card 101 from the middle, so 104 has to close the gap and leave the last slot empty.
  page->UnitRemove(page->m_unitSlots[1]->Icon->Data());
  EXPECT_EQ(page->SelectIds(), (std::vector<int>{103, 104}));
  auto moved = std::dynamic_pointer_cast<cIconKeysDataUnit>(page->m_unitSlots[1]->Icon->Data());
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->GetUnitId(), 104) << "the third moved into the second slot";
  EXPECT_FALSE(page->m_unitSlots[2]->Icon->gameObject()->activeSelf());
  EXPECT_TRUE(page->m_unitSlots[2]->Empty->activeSelf());
}

TEST_F(UnitPickersTest, MyPageSavesAnotherOrderOnlyClosesOnTheSameAndGreysWithNone) {
  UserData::Instance()->HomePrefs.Update(HomeWindowPageMyPageUnitSelect::PrefsKey, Prefs::Table(std::vector<int>{101, 103}));
  UserData::Instance()->HomePrefs.Commit();
  int ends = 0;
  auto page = OpenMyPage(&ends);
  ASSERT_TRUE(page);
  page->OnDecisionButton();
  growth.Step(5);
  EXPECT_TRUE(server->sent.empty()) << "the same units in the same order only close";
  EXPECT_FALSE(pages->IsOpened<HomeWindowPageMyPageUnitSelect>());
  EXPECT_EQ(ends, 0);

  page = OpenMyPage(&ends);
  ASSERT_TRUE(page);
  // The same call twice empties both slots, because after the first removal the remaining unit has
  // moved into slot 0.
  page->UnitRemove(page->m_unitSlots[0]->Icon->Data());
  page->UnitRemove(page->m_unitSlots[0]->Icon->Data());
  EXPECT_TRUE(page->m_decisionButton->IsGrayOut());
  EXPECT_FALSE(page->m_decisionButton->interactable());
  // Picks cards 103 and 101, the stored units in reverse. Order counts as a change, so this is
  // saved.
  page->DoSelectIcon(IconOf(page->m_unitScrollView, 12));
  page->DoSelectIcon(IconOf(page->m_unitScrollView, 11));
  EXPECT_FALSE(page->m_decisionButton->IsGrayOut());
  page->OnDecisionButton();
  growth.Step(5);
  EXPECT_EQ(server->sent, std::vector<std::string>{"prefs 103 101"});
  // Counts the save only; the unchanged close above left it at 0.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(UserData::Instance()->HomePrefs.CommittedTable().at("my_page_unit_cards"),
            Prefs::Table(std::vector<int>{103, 101}));
}

// A failed save leaves the page open with the choice, and the preferences as the server holds them.
TEST_F(UnitPickersTest, AFailedMyPageSaveRestoresTheStoredPreference) {
  UserData::Instance()->HomePrefs.Update(HomeWindowPageMyPageUnitSelect::PrefsKey, Prefs::Table(std::vector<int>{101}));
  UserData::Instance()->HomePrefs.Commit();
  server->accept = false;
  auto page = OpenMyPage();
  ASSERT_TRUE(page);
  page->DoSelectIcon(IconOf(page->m_unitScrollView, 12));
  page->OnDecisionButton();
  growth.Step(5);
  // The recorded line shows that the new choice was already in the mirror during the request.
  // After the refusal the mirror is back at 101 alone, while the page keeps both cards for another
  // try.
  EXPECT_EQ(server->sent, std::vector<std::string>{"prefs 101 103"});
  EXPECT_TRUE(pages->IsOpened<HomeWindowPageMyPageUnitSelect>());
  EXPECT_EQ(page->SelectIds(), (std::vector<int>{101, 103}));
  EXPECT_EQ(UserData::Instance()->HomePrefs.MyPageUnitCardIds(), std::vector<int>{101});
}

}  // namespace
