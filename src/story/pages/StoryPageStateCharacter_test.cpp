/*
 * Drives the story page through its controller and checks the tabs, the unit and NPC lists, the
 * selection, the detail page and the episode list beside them. The first fixture sends a command
 * to one controller, lets the pending work settle and hands back the page, whose state the tests
 * read and whose handlers they call directly. Story tables, account data and unlocks are state
 * shared between the fixture's world and the singletons, so a test that changes stories installs
 * them before it opens the page. The second fixture adds unit stories on top, and a play is
 * recorded by the world, so a test ends it by calling the recorded callback.
 */
#include "story/pages/StoryPageStateCharacter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "account/units/CharacterDataBase.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "home/HomeScene.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "story/pages/StoryChapterScrollView.h"
#include "story/pages/StoryPageStateController.h"
#include "story/pages/StoryPageStateDetail.h"
#include "story/pages/StoryPagesTestSupport.h"
#include "story/pages/StoryScrollView.h"
#include "ui/filters/DefaultSortOption.h"
#include "ui/filters/SearchContext.h"
#include "ui/filters/oSearchData.h"
#include "ui/icons/data/cIconKeysDataNpc.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace {

using story_pages_test::StoryRow;
using story_pages_test::StoryTable;
using MainState = StoryStateType::MainState;
// Categories of story rows, not of tabs: a row's 3 is an other story, while 3 as the page's own
// category is the group tab.
constexpr int kUnitCategory = 4;
constexpr int kOtherCategory = 3;

// Keeps one controller for the whole test, so a second Open sends a new command to the same
// controller instead of building another one.
class StoryCharacterPageTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on with a world
  // that did not load.
  void SetUp() override { ASSERT_TRUE(w.loaded); }

  // Sends the tab and target as a command, lets the asynchronous page creation finish in Settle
  // and then looks the page up by type. A tab the controller ignores creates no page, so in a
  // fresh world the result is null and callers that need the page assert on it first.
  engine::Ref<StoryPageStateCharacter> Open(MainState tab, int target = 0) {
    if (controller == nullptr)
      controller = engine::GameObject::Create("Home_Story")->AddComponent<StoryPageStateController>();
    controller->ActSubFunction(std::make_shared<StoryStateCmd>(tab, target));
    w.Settle();
    return w.managers.pages->FindPageType<StoryPageStateCharacter>();
  }

  // Gives one number per icon in list order: the inventory id or made-up id of a unit, the NpcId
  // of an NPC. An icon of neither kind adds nothing, so the result can be shorter than the input.
  static std::vector<int> Ids(const std::vector<cIconKeysDataPtr>& icons) {
    std::vector<int> ids;
    for (const auto& icon : icons) {
      if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)) ids.push_back(unit->Id);
      if (auto npc = std::dynamic_pointer_cast<cIconKeysDataNpc>(icon)) ids.push_back(npc->NpcId);
    }
    return ids;
  }
  // Reads the card behind each unit icon. Two copies of one card differ in Id but repeat here,
  // which is how a test tells copies from different cards.
  static std::vector<int> Cards(const std::vector<cIconKeysDataPtr>& icons) {
    std::vector<int> cards;
    for (const auto& icon : icons) {
      if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)) cards.push_back(unit->UnitData->Id());
    }
    return cards;
  }

  // Declared before controller, so it is built first and destroyed last: the controller reference
  // is let go while the world still stands.
  story_pages_test::StoryPagesWorld w;
  engine::Ref<StoryPageStateController> controller;
};

TEST(StoryStateTypeExpandTest, OnlyTheUnitOtherAndMainTabsHaveAPage) {
  // GetPagePath compares the tab as an unsigned number, so -1 becomes a huge value and fails the
  // same "below 3" check as 3, 4 and 100.
  for (int tab : {-1, 3, 4, 100}) EXPECT_EQ(StoryStateTypeExpand::GetPagePath(tab), "") << tab;
  for (int tab : {0, 1, 2}) EXPECT_EQ(StoryStateTypeExpand::GetPagePath(tab), "UI/Story/Story_Character.prefab") << tab;
}

TEST_F(StoryCharacterPageTest, TheGroupTabOrNoTabOpensNothingAndThePlainCommandOpensTheUnitTab) {
  // ChangeMainState lets tabs 0 to 2 through, so both commands are stored without creating a page.
  // The two null results also show that the page found further down comes from the plain command.
  EXPECT_EQ(Open(MainState::Group), nullptr);
  EXPECT_EQ(Open(MainState::None), nullptr);

  // The controller puts a default StateCmd in place of a command of another type, so Command() is
  // not null afterwards and can be read for its tab, which is Unit, number 0.
  controller->ActSubFunction(HomeScene::DefaultCommand(eHomeStateData::Story));
  w.Settle();
  auto page = w.managers.pages->FindPageType<StoryPageStateCharacter>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(controller->Command()->m_mainState, MainState::Unit);
  EXPECT_EQ(page->StateData().category, 0);
  EXPECT_EQ(controller->LowestHierarchy(), StoryPageStateController::PageHierarchy);
  EXPECT_TRUE(page->GetBackAction() != nullptr) << "back goes to the home state";
  EXPECT_TRUE(page->m_characterScrollView->gameObject()->activeSelf());
  EXPECT_TRUE(page->m_profileButton->activeSelf());
  EXPECT_FALSE(page->m_storyPageMain->gameObject()->activeSelf());
}

TEST_F(StoryCharacterPageTest, EveryVisitOfTheMainTabBringsItsStandingPictureBackAndTheSameIdChangesNothing) {
  auto page = Open(MainState::Main);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_standResourceId, StoryPageStateCharacter::MainStandResourceId);
  EXPECT_TRUE(page->m_storyPageMain->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_profileButton->activeSelf());

  // A picture changed behind the page's back shows that asking for the shown id does nothing...
  page->m_standUnit->Setup(777, CharacterType::DrawIllust::Normal, 0);
  // The id is compared with the page's own m_standResourceId, not with what the picture shows, so
  // the 777 set directly on the picture survives this call.
  page->SetupStandUnit(StoryPageStateCharacter::MainStandResourceId, CharacterType::DrawIllust::Normal, 0);
  EXPECT_EQ(page->m_standUnit->ResourceId(), 777);
  // ...while choosing the tab again removes the picture first and sets it anew.
  page->OnMainScrollView();
  EXPECT_EQ(page->m_standUnit->ResourceId(), StoryPageStateCharacter::MainStandResourceId);
  EXPECT_EQ(page->m_standResourceId, StoryPageStateCharacter::MainStandResourceId);

  page->OnGroupScrollView();
  EXPECT_TRUE(page->m_groupStoryScrollRoot->activeSelf());
  EXPECT_FALSE(page->m_storyPageMain->gameObject()->activeSelf());
  // Open with the Group tab creates no page, yet the handler of a page that is already open does
  // move its category to 3.
  EXPECT_EQ(page->StateData().category, 3);
}

TEST_F(StoryCharacterPageTest, TheNpcTabIsPressableOnlyWithAnUnlockedOtherStory) {
  OtherStoryData npcStory = StoryRow<OtherStoryData>(70, "7", 0, kOtherCategory);
  npcStory.unit_card_id = 104;
  // The story has to start out locked, so that one and the same page shows the tab off first and
  // then on, after Unlock names category 3 and id 70.
  npcStory.always = false;
  w.stories.other = StoryTable<OtherStoryDataTable>({npcStory});
  w.InstallStories();
  auto page = Open(MainState::Unit);
  ASSERT_NE(page, nullptr);
  // Index 1 is the NPC tab under test; index 2 shows that its neighbour is not switched off along
  // with it.
  EXPECT_FALSE(page->m_tabToggleButtons[1]->IsEnable());
  EXPECT_TRUE(page->m_tabToggleButtons[2]->IsEnable());
  EXPECT_TRUE(page->GetNpcIconData().empty()) << "an NPC whose stories are all locked has no icon";

  w.Unlock({{kOtherCategory, 70}});
  // Runs the setup again on the open page with its own data, so that the tabs are worked out from
  // the new unlock state.
  page->DoSetup(page->StateData());
  EXPECT_TRUE(page->m_tabToggleButtons[1]->IsEnable());
  EXPECT_EQ(Ids(page->GetNpcIconData()), (std::vector<int>{7}));

  // The NPC tab selects its only NPC; an empty NPC list stores 0.
  page->OnNpcCharacterScrollView();
  EXPECT_EQ(page->SelectedCharacterId(MainState::Other), 7);
  EXPECT_FALSE(page->m_profileButton->activeSelf());
  w.Unlock({});
  UserData::Instance()->StoryState = StoryState();
  // With nothing unlocked the list is empty, and the handler has to overwrite the stored 7 with 0
  // instead of keeping an NPC that is no longer listed.
  page->OnNpcCharacterScrollView();
  EXPECT_EQ(page->SelectedCharacterId(MainState::Other), 0);
}

TEST_F(StoryCharacterPageTest, OwnedCopiesAreAllListedAndNotOwnedCardsFollowWithMadeUpIds) {
  // Two copies of card 101 under the ids 11 and 15. The made-up ids go on right after 15, the
  // highest owned id: 16 for card 102, 17 for 103, and so on up to 20 for card 502.
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101), account_test::Unit(15, 101)});
  auto page = Open(MainState::Unit);
  ASSERT_NE(page, nullptr);
  const auto icons = page->GetUnitIconData();
  EXPECT_EQ(Ids(icons), (std::vector<int>{11, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(Cards(icons), (std::vector<int>{101, 101, 102, 103, 104, 501, 502}))
      << "the owned card is not among the not-owned; its other class steps are";
  // A target that is not listed selects the first listed unit.
  EXPECT_EQ(page->SelectedCharacterId(MainState::Unit), 11);
  page->SetInitialSelectedUnitIcon(999);
  EXPECT_EQ(page->SelectedCharacterId(MainState::Unit), 11);
  // 17 is a made-up id, standing for card 103 here, and it can be selected just like the id of an
  // owned unit.
  page->SetInitialSelectedUnitIcon(17);
  EXPECT_EQ(page->SelectedCharacterId(MainState::Unit), 17);
  // Leaving the tab and coming back reselects the last unit.
  page->OnMainScrollView();
  page->OnUnitCharacterScrollView();
  EXPECT_EQ(page->SelectedCharacterId(MainState::Unit), 17);
}

TEST_F(StoryCharacterPageTest, WithoutOwnedUnitsTheMadeUpIdsStartAtOne) {
  auto page = Open(MainState::Unit);
  ASSERT_NE(page, nullptr);
  // Made-up ids are counted on from the owned ones: they begin at 16 when the highest owned id is
  // 15, and at 1 when nothing is owned. An id like this therefore means something only for the
  // current set of owned units.
  EXPECT_EQ(Ids(page->GetUnitIconData()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(page->SelectedCharacterId(MainState::Unit), 1);
}

TEST_F(StoryCharacterPageTest, WithAcquiredOnEveryUnitNotOwnedFollowsEveryOwnedOne) {
  UserData::Instance()->SetUnitData({account_test::Unit(11, 103)});
  auto page = Open(MainState::Unit);
  ASSERT_NE(page, nullptr);
  // Rarity is the one ordinary sort and the default, and Acquired is a prior sort that starts
  // switched off. The single UpdateItem call below is then the whole difference between the two
  // halves of the test.
  engine::json::Json j;
  j["m_defaultSortParam"] = static_cast<int>(eSortType::Rarity);
  j["m_sortParamList"] = engine::json::Json::array({static_cast<int>(eSortType::Rarity)});
  j["m_priorSortParamList"] = engine::json::Json::array({static_cast<int>(eSortType::Acquired)});
  j["m_priorSortDefaultEnable"] = false;
  auto sort = std::make_shared<Filter::DefaultSortOption>("story-test", "story-test");
  sort->Load(engine::json::ReadAs<oSearchData>(j));
  auto context = std::make_shared<Filter::SearchContext>("story-test", nullptr, nullptr, sort);
  // The context holds the same sort object the test keeps, so switching Acquired on later reaches
  // the list without another Setup.
  page->m_characterScrollView->Setup(eHomeScrollViewType::Normal, context);

  // Owned units come first in the built list. With a single unit owned, the front icon is that
  // unit and the back icon is a card that is not owned.
  const auto owned = page->GetUnitIconData().front();
  const auto notOwned = page->GetUnitIconData().back();
  EXPECT_FALSE(page->IsDropOffUnit(notOwned)) << "Acquired is off";
  sort->UpdateItem(Filter::SortTypeName(eSortType::Acquired), true, std::nullopt, std::nullopt);
  EXPECT_TRUE(page->IsDropOffUnit(notOwned));
  EXPECT_FALSE(page->IsDropOffUnit(owned));
  EXPECT_FALSE(page->IsNotPosessUnit(notOwned, false));

  // Shows the unit list again so that the switched-on sort takes effect before the order is read.
  page->OnUnitCharacterScrollView();
  std::vector<bool> ownedInOrder;
  for (const auto& icon : page->m_characterScrollView->IconKeysDatas()) {
    // An excluded icon stays in the list with its flag set, so it is left out before the order is
    // judged.
    if (icon->Exclude) continue;
    ownedInOrder.push_back(UserData::Instance()->IsPosessUnit(std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)->Id));
  }
  ASSERT_FALSE(ownedInOrder.empty());
  // All true values have to come before the first false one: true, false, false passes and false,
  // true fails. An empty range, or one without an owned unit, would pass too, which is why the
  // checks before and after it are needed.
  EXPECT_TRUE(std::is_partitioned(ownedInOrder.begin(), ownedInOrder.end(), [](bool b) { return b; }));
  EXPECT_TRUE(ownedInOrder.front());
}

TEST_F(StoryCharacterPageTest, TappingTheSelectedUnitOpensItsDetailAndClosingItOnAnotherUnitSelectsThatOne) {
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101), account_test::Unit(12, 104)});
  auto page = Open(MainState::Unit, 11);
  ASSERT_NE(page, nullptr);
  const auto icons = page->m_characterScrollView->GetSelectableIcons<cIconKeysDataUnit>();
  ASSERT_GE(icons.size(), 2u);
  // Another unit only selects it.
  page->SelectUnitIcon(icons[1]);
  w.Settle();
  EXPECT_EQ(w.managers.pages->FindPageType<StoryPageStateDetail>(), nullptr);
  EXPECT_EQ(page->SelectedCharacterId(MainState::Unit), icons[1]->Id);
  // The selected unit again opens the detail page over the list.
  page->SelectUnitIcon(icons[1]);
  w.Settle();
  auto detail = w.managers.pages->FindPageType<StoryPageStateDetail>();
  ASSERT_NE(detail, nullptr);
  // The detail page finds its index by looking for the tapped unit's Id in the list it was given,
  // so 1 stands for icons[1].
  EXPECT_EQ(detail->IconIndex(), 1);
  ASSERT_TRUE(detail->UnitData().iconDataList.has_value());
  EXPECT_EQ(detail->UnitData().iconDataList->size(), icons.size());
  // Paged back to the first unit and closed: the list selects it.
  detail->OnShiftButton(-1);
  w.managers.pages->ClosePage(engine::Ref<WindowPage>(detail));
  w.Settle();
  EXPECT_EQ(page->SelectedCharacterId(MainState::Unit), icons[0]->Id);
  // Compares pointers, so the selection must be the list's own icon and not a copy with an equal
  // Id.
  EXPECT_EQ(page->SelectedUnit(), icons[0]);
}

// ---- the episode list beside the lists

class StoryEpisodeListTest : public StoryCharacterPageTest {
 protected:
  void SetUp() override {
    StoryCharacterPageTest::SetUp();
    // Unit 101 (class steps 101 -> 102 -> 103): three chains; card 104 gets one story.
    auto rows = std::vector<UnitStoryData>{
        StoryRow<UnitStoryData>(1, "101", 0, kUnitCategory), StoryRow<UnitStoryData>(2, "101", 0, kUnitCategory),
        StoryRow<UnitStoryData>(3, "101", 0, kUnitCategory), StoryRow<UnitStoryData>(4, "104", 0, kUnitCategory)};
    // The 0 in each row is the id of the following story, so no two rows are linked and each one
    // is a chain of a single episode. The tests below count on three rows for card 101 and one for
    // card 104.
    w.stories.unit = StoryTable<UnitStoryDataTable>(rows);
    w.InstallStories();
  }

  engine::Ref<StoryScrollView> List(engine::Ref<StoryPageStateCharacter> page) { return page->m_storyScrollView; }
};

TEST_F(StoryEpisodeListTest, TwoRowsTakeTheSmallHeightAndThreeTheLarge) {
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101), account_test::Unit(12, 104)});
  auto page = Open(MainState::Unit, 11);
  ASSERT_NE(page, nullptr);
  auto list = List(page);
  // The cast is needed because sizeDelta belongs to RectTransform; a list on a plain transform
  // would give null here.
  auto* rect = dynamic_cast<engine::RectTransform*>(list->transform());
  EXPECT_EQ(list->Contents().size(), 3u);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 287.f);
  // Called directly with 2 because no unit in this fixture has two rows. Three rows give a height
  // of 287, and both two rows and the single row of card 104 give 195.
  list->SetupViewSize(2);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 195.f);
  page->SetInitialSelectedUnitIcon(12);
  EXPECT_EQ(list->Contents().size(), 1u);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 195.f);
}

TEST_F(StoryEpisodeListTest, DecliningTheNextEpisodeStillRefreshesAndTheLastRowOffersNothing) {
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  auto page = Open(MainState::Unit, 11);
  ASSERT_NE(page, nullptr);
  auto list = List(page);
  int completes = 0;
  // Takes the place of the action the page put on the list, so the counter sees each end of a play
  // and the page's own refresh does not run.
  list->PlayCompleteAction = [&completes] { ++completes; };
  ASSERT_EQ(list->Contents().size(), 3u);

  list->Contents()[0]->OnPlayButton();
  // A play is recorded, not run: the entry keeps the head story and the callbacks. Calling
  // complete stands for a story watched to its end, calling cancel for one turned down at its
  // confirmation.
  ASSERT_EQ(w.plays.size(), 1u);
  EXPECT_EQ(w.plays[0].head->id, 1);
  w.plays[0].complete(w.plays[0].head);
  w.Settle();
  EXPECT_EQ(w.PopupText(), "next?");
  w.managers.pages->FindPageType<WindowMessagePopup>()->OnCancelButton();
  w.Settle();
  EXPECT_EQ(completes, 1) << "declining the next episode runs the complete action";

  // Accepting plays the next row; cancelling its confirmation also completes the chain.
  w.plays[0].complete(w.plays[0].head);
  w.Settle();
  w.managers.pages->FindPageType<WindowMessagePopup>()->OnDecideButton();
  w.Settle();
  ASSERT_EQ(w.plays.size(), 2u);
  EXPECT_EQ(w.plays[1].head->id, 2);
  w.plays[1].cancel(w.plays[1].head);
  // The count goes from 1 to 2, so an accepted offer that is then cancelled runs the action once
  // and not twice.
  EXPECT_EQ(completes, 2);

  // The last row offers nothing and completes at once.
  list->Contents()[2]->OnPlayButton();
  // The row at index 2 has no row after it, so there is nothing to ask: no popup opens and the
  // count goes straight to 3.
  w.plays.back().complete(w.plays.back().head);
  w.Settle();
  EXPECT_EQ(w.PopupText(), "");
  EXPECT_EQ(completes, 3);
}

TEST_F(StoryEpisodeListTest, UnitLocksFollowTheItemTheClassAndTheLevel) {
  // 1: a costume whose skin is not owned; 2: an item not held and sold nowhere; 3: a later class card.
  auto& rows = const_cast<UnitStoryDataTable&>(*w.stories.unit).table;
  rows[0].story_category = UnitStoryData::CostumeCategory;
  rows[0].requireItemCategory = "item";
  // The name ends in the unit card and the skin number, 101 and 2, the same pair that is added to
  // the owned skins further down.
  rows[0].requireItemName = "item.unit_skin.101_2";
  rows[1].requireItemCategory = "item";
  rows[1].requireItemName = "ticket";
  rows[2].story_id = "102";
  // The toast is worded with this name, which is how "costume Swimsuit missing" comes about.
  w.player->names[{"item", "item.unit_skin.101_2"}] = "Swimsuit";
  w.InstallStories();
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  auto page = Open(MainState::Unit, 11);
  ASSERT_NE(page, nullptr);
  auto list = List(page);
  ASSERT_EQ(list->Contents().size(), 3u) << "the stories of the whole class line are listed";
  // Looks a row up by the id of its first story, since the class line puts story 3 on top and
  // positions no longer follow the ids. It reads Contents() on each call, so it also finds rows
  // rebuilt later; an id that is not listed gives a null reference.
  const auto row = [&list](int headId) {
    for (const auto& content : list->Contents()) {
      if (content->BeginningStory()->id == headId) return content;
    }
    return engine::Ref<StoryScrollViewContentBase>();
  };
  EXPECT_EQ(list->Contents()[0]->BeginningStory()->id, 3) << "the later card's stories come first in the line";

  EXPECT_TRUE(row(1)->IsLocked());
  row(1)->OnPlayButton();
  // A missing costume is reported by the page's toast, whereas the missing class below opens a
  // popup. Neither starts a play.
  EXPECT_EQ(page->m_fastToast->m_text->text(), "costume Swimsuit missing");
  EXPECT_TRUE(w.plays.empty());
  EXPECT_FALSE(row(2)->IsLocked()) << "a missing item without a shop row leaves the row playable";

  // The card-102 story with a card-101 unit: a later class stage.
  EXPECT_TRUE(row(3)->IsLocked());
  row(3)->OnPlayButton();
  w.Settle();
  EXPECT_EQ(w.PopupText(), "class missing");
  w.managers.pages->FindPageType<WindowMessagePopup>()->OnCancelButton();
  w.Settle();

  // A costume that is owned, its item not held and no shop row: playable.
  w.player->skins.push_back({101, 2});
  // Selecting the unit again rebuilds its rows. The lock is decided while a row is being created,
  // so the rows made before the skin was added would still be locked.
  page->SetInitialSelectedUnitIcon(11);
  EXPECT_FALSE(row(1)->IsLocked());
}

TEST_F(StoryEpisodeListTest, AnEarlierStageAndTheFamilyCardPassTheClassCheckAndALowLevelAsksForLevelUp) {
  auto& rows = const_cast<UnitStoryDataTable&>(*w.stories.unit).table;
  rows[0].story_id = "101";
  rows[1].story_id = "102";
  rows[1].unlockLevel = 30;
  rows[2].story_id = "101";
  rows[2].unlockLevel = 1;
  // Makes 101 an earlier class of 102. The owned unit has card 102, so the rows with heads 1 and
  // 3, which belong to card 101, pass the class check.
  w.player->beforeClasses[102] = {101};
  w.InstallStories();
  UserData::Instance()->SetUnitData({account_test::Unit(11, 102)});
  auto page = Open(MainState::Unit, 11);
  ASSERT_NE(page, nullptr);
  // The unit's family is its own card here: its line is 102 and its later stage 103.
  StoryDataBaseTables::GroupedFamilies families =
      StoryDataBaseTables::ConvertStoryData(StoryDataBaseTables::Instance()->GetUnitStoryFamily(101));
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(page->SelectedUnit());
  ASSERT_NE(unit, nullptr);
  auto list = List(page);
  // Puts a direct call of the lock check in place of the page's row action, so that rows of card
  // 101 are judged against the selected unit of card 102. It has to be set before
  // CreateStoryContent, which runs it on the rows it makes.
  list->CreateStoryContentAction = [list, unit, page](engine::Ref<StoryScrollViewContentBase> row) {
    list->UnitStoryLockAction(row, unit, page->m_fastToast);
  };
  list->CreateStoryContent(families);
  std::map<int, engine::Ref<StoryScrollViewContentBase>> byHead;
  // Keyed by head id so that the order plays no part. Two rows with the same head would share a
  // key, so the size of 3 also shows that the heads differ.
  for (const auto& row : list->Contents()) byHead[row->BeginningStory()->id] = row;
  ASSERT_EQ(byHead.size(), 3u);
  EXPECT_FALSE(byHead[1]->IsLocked()) << "an earlier class card passes";
  EXPECT_FALSE(byHead[3]->IsLocked());
  EXPECT_TRUE(byHead[2]->IsLocked()) << "the unit's own card, but below level 30";
  byHead[2]->OnPlayButton();
  w.Settle();
  EXPECT_EQ(w.PopupText(), "level 30");
}

TEST_F(StoryEpisodeListTest, AStoryFollowingAnUnlockedQuestStoryOpensEvenForAUnitNotOwned) {
  // The quest's before story "q1" of chapter "c1" is followed by the unit story's scenario.
  MainStoryData lead = StoryRow<MainStoryData>(50, "100", 51, 1, "q1");
  lead.chapter_name = "c1";
  MainStoryData next = StoryRow<MainStoryData>(51, "100", 0, 1, "s4");
  w.stories.main = StoryTable<MainStoryDataTable>({lead, next});
  w.InstallStories();
  cQuestData quest;
  quest.id = 100;
  quest.category = eQuestCategory::StoryNormal;
  // The quest points to its story by scenario and chapter together, so both values have to equal
  // those given to lead.
  quest.before_story_id = "q1";
  quest.before_story_chapter_id = "c1";
  QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(cQuestDataTable{{quest}}),
                                       std::make_shared<cQuestChapterTable>(), std::make_shared<cQuestTrainingDataTable>(),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
  EXPECT_TRUE(StoryScrollView::FollowsUnlockedQuestStory("s4"));
  EXPECT_FALSE(StoryScrollView::FollowsUnlockedQuestStory("s1"));

  auto page = Open(MainState::Unit);
  ASSERT_NE(page, nullptr);
  // Card 104 is not owned: its story opens through the quest, another of its stories would not.
  const auto icons = page->GetUnitIconData();
  // The Id of a card that is not owned is made up with the list, so the icon is searched by card
  // and its Id taken from there. The list holds unit icons only, so the result of the cast is used
  // unchecked.
  const auto card104 = std::find_if(icons.begin(), icons.end(), [](const cIconKeysDataPtr& icon) {
    return std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)->UnitData->Id() == 104;
  });
  ASSERT_NE(card104, icons.end());
  page->SetInitialSelectedUnitIcon(std::dynamic_pointer_cast<cIconKeysDataUnit>(*card104)->Id);
  ASSERT_EQ(page->m_storyScrollView->Contents().size(), 1u);
  EXPECT_FALSE(page->m_storyScrollView->Contents()[0]->IsLocked());
}

TEST_F(StoryEpisodeListTest, AnNpcRowNeverLocksAndARefreshedUnitNotOwnedKeepsItsCard) {
  OtherStoryData npcStory = StoryRow<OtherStoryData>(70, "7", 0, kOtherCategory);
  npcStory.unit_card_id = 104;
  w.stories.other = StoryTable<OtherStoryDataTable>({npcStory});
  w.InstallStories();
  w.Unlock({{kOtherCategory, 70}});
  auto page = Open(MainState::Other);
  ASSERT_NE(page, nullptr);
  auto list = List(page);
  // The lock check is an action run on newly made rows. The NPC tab leaves it empty, so nothing
  // locks its row.
  EXPECT_FALSE(static_cast<bool>(list->CreateStoryContentAction));
  ASSERT_EQ(list->Contents().size(), 1u);
  EXPECT_FALSE(list->Contents()[0]->IsLocked());
  list->Contents()[0]->OnPlayButton();
  EXPECT_EQ(w.plays.size(), 1u);

  // A unit not owned (no account record) refreshed after a play is rebuilt from its card.
  page->OnUnitCharacterScrollView();
  auto before = std::dynamic_pointer_cast<cIconKeysDataUnit>(page->SelectedUnit());
  ASSERT_NE(before, nullptr);
  ASSERT_FALSE(UserData::Instance()->IsPosessUnit(before->Id));
  // Runs the page's real refresh. The rebuilt icon must be a new object with the same Id and card,
  // and it must also take the old one's place at the front of the list, or the list and the
  // selection would hold different icons.
  list->PlayCompleteAction();
  auto after = std::dynamic_pointer_cast<cIconKeysDataUnit>(page->SelectedUnit());
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->Id, before->Id);
  ASSERT_NE(after->UnitData, nullptr);
  EXPECT_EQ(after->UnitData->Id(), before->UnitData->Id());
  EXPECT_EQ(page->m_characterScrollView->IconKeysDatas().front(), after);
}

TEST_F(StoryEpisodeListTest, AnOwnedCostumeWithoutItsItemOffersTheShop) {
  auto& rows = const_cast<UnitStoryDataTable&>(*w.stories.unit).table;
  rows[0].story_category = UnitStoryData::CostumeCategory;
  rows[0].requireItemCategory = "item";
  rows[0].requireItemName = "item.unit_skin.101_2";
  rows[0].shopId = 900;
  w.player->names[{"item", "item.unit_skin.101_2"}] = "Swimsuit";
  // With the costume owned, the toast case does not apply and the item comes next. It is not held,
  // and shop id 900 finds an entry, so the row locks and offers the purchase. Without a shop entry
  // the same state leaves the row playable.
  w.player->skins.push_back({101, 2});
  w.InstallStories();
  cShopData shop;
  shop.id = 900;
  // The entry finds its tab through this number, which has to equal tab.id below.
  shop.tab_category = 3;
  cShopTab tab;
  tab.id = 3;
  tab.window_type = 1;
  ShopDataBase::Instance()->SetTables(std::make_shared<cShopDataTable>(cShopDataTable{{shop}}),
                                      std::make_shared<cShopTabTable>(cShopTabTable{{tab}}));
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  auto page = Open(MainState::Unit, 11);
  ASSERT_NE(page, nullptr);
  auto list = List(page);
  ASSERT_EQ(list->Contents().size(), 3u);
  EXPECT_TRUE(list->Contents()[0]->IsLocked());
  list->Contents()[0]->OnPlayButton();
  w.Settle();
  EXPECT_EQ(w.PopupText(), "buy Swimsuit");
  EXPECT_TRUE(w.plays.empty());
}

}  // namespace
