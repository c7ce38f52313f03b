/*
 * Checks that the deck screen's secondary windows reach the right opener with the right unit, and
 * that the screen redraws afterwards. Most cases use a recording opener and compare the strings it
 * collects. The last one builds the real sub-skill dialog from its template and steps frames until
 * its edit and request have gone through. The services sit in the global ServiceLocator, so the
 * fixture binds them before each test and unbinds them after.
 */
#include "deck/organise/DeckDetailWindows.h"

#include <gtest/gtest.h>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/decks/DeckSlotData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "deck/organise/HomeDeckViewController.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/open/IUnitDetailOpener.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/box/UnitDetailOpenerTestSupport.h"
#include "unit/equip/UnitEquipTemplateTypes.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/growth/UnitGrowthTemplateTypes.h"
#include "unit/state/HomeUnitPages.h"
#include "unit/subskill/AttachAbilityDialog.h"

namespace {

using unitbox_test::RecordingOpener;

// Gives each test two own units, 11 of card 101 and 12 of card 102, with deck 1 selected and the
// three window services bound.
class DeckDetailWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    ASSERT_TRUE(tables.Load());
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101), account_test::Unit(12, 102)});
    // The tests fill deck 1 and expect the screen and the dialog to work on it, so it has to be
    // the selected deck.
    cSaveUtl::Save<int32_t>(1, cSaveUtl::SaveKind::SelectDeck);
    ServiceLocator::Bind<IUnitDetailOpener>(opener);
    ServiceLocator::Bind<IDeckPickPages>(std::make_shared<DeckDetailWindows>());
    ServiceLocator::Bind<IUnitPages>(std::make_shared<HomeUnitPages>());
  }
  void TearDown() override {
    ServiceLocator::Unbind<IUnitDetailOpener>();
    ServiceLocator::Unbind<IDeckPickPages>();
    ServiceLocator::Unbind<IUnitPages>();
    // UserData is a singleton, so a friend chosen in one test would otherwise still be chosen in
    // the next.
    UserData::Instance()->FriendState.UnselectFriend();
  }

  account_test::UnitTablesWorld tables;
  std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(DeckDetailWindowsTest, DetailWindowsOpenThroughTheUnitScreensAndTheScreenRedrawsWhenBackInFront) {
  auto& deck = *UserData::Instance()->GetFormationData().GetDeckData(1);
  deck.SetSlots(std::vector<int>{11});
  auto screen = engine::GameObject::Create("Deck")->AddComponent<HomeDeckViewController>();
  screen->Setup(nullptr, std::nullopt);
  EXPECT_EQ(screen->Slots()[0].invId, 11);

  screen->UnitLongSelect(11);
  screen->BomLongSelect(41);
  // The recorder writes the kind of window and the id it was given, so this also proves that the
  // two presses were not mixed up.
  EXPECT_EQ(opener->opened, (std::vector<std::string>{"unit 11", "bom 41"}));
  // The detail window changed the deck meanwhile; coming back in front shows it.
  deck.SetSlots(std::vector<int>{12});
  // The first return to the front after a detail window reads the deck again, so slot 0 goes from
  // 11 to 12.
  screen->OnInfrontPage();
  EXPECT_EQ(screen->Slots()[0].invId, 12);
  // Only once per detail window.
  deck.SetSlots(std::vector<int>{11});
  // No detail window was opened since the last return, so the slot keeps showing 12 although the
  // deck now holds 11.
  screen->OnInfrontPage();
  EXPECT_EQ(screen->Slots()[0].invId, 12);
}

// The lent unit has inventory id 5 and card 101, two different numbers, so the recorded text shows
// which one was used.
TEST_F(DeckDetailWindowsTest, TheRentalIconsLongPressShowsTheRentalUnitNotTheOwnUnitOfThatNumber) {
  auto& friends = UserData::Instance()->FriendState;
  friends.SelectedRentalUnit = std::make_shared<UnitBasisData>(account_test::Unit(5, 101));
  auto screen = engine::GameObject::Create("Deck")->AddComponent<HomeDeckViewController>();
  screen->Setup(nullptr, std::nullopt);
  // Chosen again after Setup so that the press below finds a rental unit whatever Setup did with
  // the earlier choice.
  friends.SelectedRentalUnit = std::make_shared<UnitBasisData>(account_test::Unit(5, 101));
  // The rental icon's id is its card id, 101; the player may own a unit numbered 101.
  screen->FrindUnitLongSelect(101);
  EXPECT_EQ(opener->opened, std::vector<std::string>{"other 101 rental"});
  ASSERT_TRUE(opener->lastOther.has_value());
  EXPECT_EQ(opener->lastOther->shift, nullptr);
  // Without a chosen rental unit the same press opens nothing, and the count stays at 1.
  friends.SelectedRentalUnit = nullptr;
  screen->FrindUnitLongSelect(101);
  EXPECT_EQ(opener->opened.size(), 1u);
}

TEST_F(DeckDetailWindowsTest, AWindowNoneOpensIsRefusedAndLogged) {
  DeckDetailWindows windows;
  // The state is not null, so the refusal comes from the unknown path and not from missing state.
  windows.OpenPickPage("UI/Other.prefab", std::make_shared<cDeckViewStateData>(), nullptr);
  windows.OpenRentalUnitDetail(nullptr);
  EXPECT_TRUE(opener->opened.empty());
  EXPECT_TRUE(tables.w.world.HasLog("nothing opens the window UI/Other.prefab"));
}

// The sub-skill dialog edits the chosen position of the selected deck's slot: removing the
// sub-skill shown there empties that position, sends the deck, and the screen redraws.
TEST_F(DeckDetailWindowsTest, TheSubSkillDialogEditsTheChosenPositionOfTheSelectedDecksSlot) {
  cAttachAbilityDataTable abilities;
  cAttachAbilityData row;
  row.id = 2;
  row.rarity = 1;
  row.name = "sub 2";
  row.category = eAttachAbilityCategory::Attack;
  abilities.table = {row};
  // The table has to be in the source before the tables are loaded again, and Init comes after
  // that load so that it finds sub-skill 2.
  tables.w.source->AddTable("attach_ability_data.asset", abilities);
  ASSERT_TRUE(tables.Load());
  AbilityDataBase::Instance()->Init();
  engine::Resources::SetRoot(uipages_test::ResourceRoot());
  // The player loop is shared, so the system that drives asset loading is added just once even if
  // another test has already done so.
  if (!engine::PlayerLoop::HasSystem("assets.operations")) {
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                  [] { engine::AssetOperations::Update(); });
  }
  RegisterUiPageTemplateTypes();
  RegisterUnitGrowthTemplateTypes();
  RegisterUnitEquipTemplateTypes();
  engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
  auto pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
  engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
  auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
  // The dialog needs a parent canvas for its page type; without one there is nowhere to put the
  // window.
  pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
  auto server = std::make_shared<growth_test::RecordingGrowthServer>();
  ServiceLocator::Bind<IUnitGrowthServer>(server);

  auto deck = UserData::Instance()->GetFormationData().GetDeckData(1);
  deck->SetSlots(std::vector<int>{12, 11});
  // Sub-skill 2 sits at slot 1, position 1, so an edit that ignored either index and fell back to
  // 0 would miss it.
  deck->GetDeckSlot(1)->AttachAbilityIds = {0, 2, 0, 0};
  // editDeckData stays unset, which makes the window fall back to the selected deck, deck 1.
  auto state = std::make_shared<cDeckViewStateData>();
  state->selectSlotIndex = 1;
  state->selectUnitIndex = 11;
  state->selectAbilityIndex = 1;
  int redrawn = 0;
  DeckDetailWindows windows;
  windows.OpenPickPage(HomeDeckViewController::AttachAbilityPath, state, [&] { ++redrawn; });
  // The dialog is created asynchronously, so frames are stepped until the page can be found.
  tables.w.world.StepUntil([&] { return pages->FindPageType<AttachAbilityDialog>() != nullptr; }, 60);
  tables.w.world.Step(5);
  auto dialog = pages->FindPageType<AttachAbilityDialog>();
  ASSERT_NE(dialog, nullptr);

  dialog->OnRemoveButton();
  EXPECT_TRUE(dialog->LastToast().empty());
  // Checked before any further frame: the position is emptied in the very deck the test holds,
  // which shows that the dialog did not edit a copy.
  EXPECT_EQ(deck->GetDeckSlot(1)->AttachAbilityIds, (std::vector<int>{0, 0, 0, 0}));
  tables.w.world.Step(10);
  // One removal makes one team request and one redraw, even after ten more frames.
  EXPECT_EQ(server->sent, std::vector<std::string>{"team"});
  EXPECT_EQ(redrawn, 1);
  // This service is bound by this test alone, so the fixture's TearDown does not remove it.
  ServiceLocator::Unbind<IUnitGrowthServer>();
}

}  // namespace
