/*
 * Tests the result summary page, its closing dialogs, the reward icon and the default dialogs'
 * warning. The SummaryTest fixture builds a page by hand and gives it recording doubles: they log
 * each opened dialog as a text such as "follow P-1 at 1600", and a test closes a dialog by passing
 * that text to End. Most cases call Setup with a record, trigger an event method, step the world
 * some frames so that the coroutines advance, and then compare the log with the page's flags. The
 * static rules for returned costs and share offers are tested without a page.
 */
#include "quest/result/WindowPageResultSummary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/testing/World.h"

#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/decks/DeckData.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/Property.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/result/ResultTestSupport.h"
#include "quest/result/views/ResultIcon.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"

namespace {

using result_test::Record;

// Leaves quest_id at its default; tests that need a certain quest set it on the returned object.
std::shared_ptr<ServerData::SkipQuestResponseData> SkipAnswer(int executed) {
  auto res = std::make_shared<ServerData::SkipQuestResponseData>();
  res->num_of_exec = executed;
  return res;
}

// A summary page built as its template would build it, with an item and a sub-skill icon
// template, both notes and a timeline with five unit gauge tracks.
class SummaryTest : public ::testing::Test {
 protected:
  // The order matters: the property sheet must be in the source before the tables load, and
  // ExtraDefineManager is initialised from loaded tables. The neighbours are bound in the
  // ServiceLocator because the page looks them up there, while the dialogs are handed to it
  // directly.
  void SetUp() override {
    Property sheet;
    // Gives quest 10001 the help id that the tutorial test expects to see opened.
    sheet.m_propertyString = {{ExtraDefine::String::Game_Tutorial_UnitRewardHelpId_10001, "help.unit1"}};
    tables.w.source->AddTable("property_sheet.asset", sheet);
    ASSERT_TRUE(tables.Load());
    ExtraDefineManager::Instance()->Init();
    covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    ServiceLocator::Bind<IResultNeighbours>(neighbours);
    page = engine::GameObject::Create("Summary")->AddComponent<WindowPageResultSummary>();
    page->SetDialogs(dialogs);
    // Five slot tracks are one more than the four units of the gauge test, which leaves a track to
    // prove that surplus slots stay unbound.
    page->m_animation = page->gameObject()->AddComponent<engine::PlayableDirector>();
    ASSERT_TRUE(page->m_animation->LoadPlayableAsset(R"({"name": "summary", "duration": 2.0, "tracks": [
        {"name": "Slot1", "type": "cTimelinePlayerGaugeTrack", "clips": [{"start": 0, "duration": 1}]},
        {"name": "Slot2", "type": "cTimelinePlayerGaugeTrack", "clips": [{"start": 0, "duration": 1}]},
        {"name": "Slot3", "type": "cTimelinePlayerGaugeTrack", "clips": [{"start": 0, "duration": 1}]},
        {"name": "Slot4", "type": "cTimelinePlayerGaugeTrack", "clips": [{"start": 0, "duration": 1}]},
        {"name": "Slot5", "type": "cTimelinePlayerGaugeTrack", "clips": [{"start": 0, "duration": 1}]}]})"));
    page->m_unit = Child("Units");
    page->m_viewOrigin = Child("UnitOrigin")->AddComponent<ResultSDParamView>();
    // The unit template, the reward areas and the notes start inactive, so an assertion that one
    // is active shows that the page switched it on.
    page->m_viewOrigin->gameObject()->SetActive(false);
    page->m_rewardRoot = Child("Rewards");
    page->m_rewardRoot->SetActive(false);
    page->m_rewardContent = Child("RewardContent");
    page->m_resultItemIcon = Child("ItemIcon")->AddComponent<ResultIcon>();
    page->m_resultItemContentText = Child("ItemNote")->AddComponent<engine::Text>();
    page->m_resultItemContentText->gameObject()->SetActive(false);
    page->m_skillRewardRoot = Child("SkillRewards");
    page->m_skillRewardRoot->SetActive(false);
    page->m_skillRewardContent = Child("SkillContent");
    page->m_resultSkillIcon = Child("SkillIcon")->AddComponent<ResultIcon>();
    page->m_resultSkillContentText = Child("SkillNote")->AddComponent<engine::Text>();
    page->m_resultSkillContentText->gameObject()->SetActive(false);
    page->m_nextButton = Child("Next")->AddComponent<engine::Button>();
    page->m_skipButton = Child("Skip")->AddComponent<engine::Button>();
  }

  engine::Ref<engine::GameObject> Child(const std::string& name) {
    return engine::GameObject::Create(name, page->transform());
  }

  // Owns five units of card 101; the deck holds them in order.
  std::shared_ptr<DeckData> FiveUnitDeck() {
    std::vector<ServerData::PlayerUnit> units;
    for (int inv = 1; inv <= 5; ++inv) units.push_back(account_test::Unit(inv, 101));
    UserData::Instance()->SetUnitData(units);
    auto deck = std::make_shared<DeckData>(1, 12);
    deck->SetSlots(std::vector<int>{1, 2, 3, 4, 5});
    return deck;
  }

  // Declared first, so it is built before the references below and destroyed after them; they
  // point to objects living in its world.
  account_test::UnitTablesWorld tables;
  engine::Ref<CanvasCoverManager> covers;
  std::shared_ptr<result_test::RecordingDialogs> dialogs = std::make_shared<result_test::RecordingDialogs>();
  std::shared_ptr<result_test::RecordingNeighbours> neighbours = std::make_shared<result_test::RecordingNeighbours>();
  engine::Ref<WindowPageResultSummary> page;
  // Counts runs of the close action. A number and not a bool, so that running it twice is noticed.
  int closed = 0;
};

// Sub-skills take precedence: when a result has them, the ordinary items get no icons. The second
// half removes them and checks the item icons on a fresh page.
TEST_F(SummaryTest, SubSkillRewardsFillOnlyTheSubSkillArea) {
  auto res = std::make_shared<ServerData::FinishQuestResponseData>();
  // These items are here to be ignored at first; they get icons in the second half, after the
  // sub-skills are gone.
  res->clear_rewards = std::vector<ServerData::ItemData>{{"item.stone", 2}, {"item.gem", 1}};
  ServerData::PlayerSubSkill skill;
  skill.subSkillId = 7;
  res->sub_skill_rewards = std::vector<ServerData::PlayerSubSkill>{skill, skill};
  page->Setup(Record(cResultData::Summary, res), std::nullopt, [this] { ++closed; });
  EXPECT_EQ(page->Icons().size(), 2u) << "two sub-skill icons, no item icons";
  EXPECT_EQ(page->m_rewardContent->transform()->childCount(), 0);
  EXPECT_EQ(page->m_skillRewardContent->transform()->childCount(), 2);
  page->ShowReward();
  EXPECT_TRUE(page->m_skillRewardRoot->activeSelf());
  EXPECT_FALSE(page->m_rewardRoot->activeSelf());

  // Without sub-skills the items get their icons in list order, each hidden until its turn.
  res->sub_skill_rewards.reset();
  res->initial_rewards = std::vector<ServerData::ItemData>{{"item.first", 1}};
  res->loot_rewards = std::vector<ServerData::ItemData>{{"item.drop", 1}};
  // This page gets just the item template and its parent. Everything else stays unset, so Setup
  // also has to cope with missing areas, notes and dialogs.
  auto page2 = engine::GameObject::Create("Summary2")->AddComponent<WindowPageResultSummary>();
  page2->m_rewardContent = engine::GameObject::Create("Content", page2->transform());
  page2->m_resultItemIcon = engine::GameObject::Create("Icon", page2->transform())->AddComponent<ResultIcon>();
  page2->Setup(Record(cResultData::Summary, res), std::nullopt, nullptr);
  // One initial reward, two clear rewards and one loot reward make four icons. The initial one
  // leads the list and is the one with the first-clear mark.
  ASSERT_EQ(page2->Icons().size(), 4u);
  const std::vector<eItemIconFaceType> marks = {eItemIconFaceType::FirstClear, eItemIconFaceType::None,
                                                eItemIconFaceType::None, eItemIconFaceType::None};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(page2->Icons()[i]->Mark(), marks[i]) << i;
    EXPECT_FALSE(page2->Icons()[i]->gameObject()->activeSelf()) << i;
  }
}

// Covers both places where the note can appear. Of 5 runs asked, 3 executed must show it and 5
// executed must not, once in the item area and once in the sub-skill area.
TEST_F(SummaryTest, ASkipThatRanFewerTimesThanAskedShowsThePartialNote) {
  struct Case {
    int asked;
    int executed;
    bool skills;
    bool note;
  };
  for (const Case& c :
       {Case{5, 3, false, true}, Case{5, 5, false, false}, Case{5, 3, true, true}, Case{5, 5, true, false}}) {
    SCOPED_TRACE(std::to_string(c.asked) + "/" + std::to_string(c.executed) + (c.skills ? " skills" : ""));
    // The page is reused across the cases, so both notes are hidden again; otherwise the note from
    // 5/3 would still be visible when 5/5 is checked.
    page->m_resultItemContentText->gameObject()->SetActive(false);
    page->m_resultSkillContentText->gameObject()->SetActive(false);
    auto res = SkipAnswer(c.executed);
    // One default sub-skill is enough to move the result into the sub-skill area.
    if (c.skills) res->sub_skill_rewards = std::vector<ServerData::PlayerSubSkill>(1);
    page->Setup(Record(eResultPagePrefabData::Delegate, res, c.asked), std::nullopt, nullptr);
    const engine::Ref<engine::Text>& note = c.skills ? page->m_resultSkillContentText : page->m_resultItemContentText;
    EXPECT_EQ(note->gameObject()->activeSelf(), c.note);
  }
  // The same counts on a battle record never show it.
  page->m_resultItemContentText->gameObject()->SetActive(false);
  // With 3 of 5 runs the counts would call for the note, so the kind of record alone keeps it
  // hidden here.
  page->Setup(Record(cResultData::Summary, SkipAnswer(3), 5), std::nullopt, nullptr);
  EXPECT_FALSE(page->m_resultItemContentText->gameObject()->activeSelf());
}

// The deck has five units but the list of earlier values has four, so four gauges are expected,
// bound to Slot1 to Slot4 in order.
TEST_F(SummaryTest, UnitGaugesFollowTheShorterListAndBindSlotTracksInOrder) {
  auto deck = FiveUnitDeck();
  cResultData::Units before;
  for (int inv = 1; inv <= 4; ++inv) before.push_back(UserData::Instance()->GetPossUnitFromInvId(inv));
  // Built through the constructor because this test needs its own deck and its own list of earlier
  // units.
  auto data = std::make_shared<cResultData>(cResultData::Summary, std::make_shared<ServerData::FinishQuestResponseData>(),
                                            ServerData::ExpModule{}, deck, cResultData::Units{}, before, 1, 1, nullptr,
                                            cResultData::WalletMap{}, 0, std::any{}, "");
  page->Setup(data, std::nullopt, nullptr);
  ASSERT_EQ(page->Units().size(), 4u);
  for (int slot = 1; slot <= 4; ++slot) {
    // The binding is stored as a plain engine object, so the view is cast to that base to compare
    // the same pointer type.
    EXPECT_EQ(page->m_animation->GetGenericBinding("Slot" + std::to_string(slot)).get(),
              static_cast<engine::Object*>(page->Units()[static_cast<std::size_t>(slot - 1)].get()))
        << slot;
    EXPECT_TRUE(page->Units()[static_cast<std::size_t>(slot - 1)]->gameObject()->activeSelf());
  }
  EXPECT_EQ(page->m_animation->GetGenericBinding("Slot5"), nullptr);
  // Same pointer, not just equal content: the gauge starts from the unit captured before the
  // quest.
  EXPECT_EQ(page->Units()[0]->StartPlayerValue(), before[0]);
}

// Walks through three situations on one page: no icons, icons appearing in turn, and a skip in the
// middle of that chain.
TEST_F(SummaryTest, IconsAppearOneAfterAnotherAndSkipShowsTheRestAtOnce) {
  auto res = std::make_shared<ServerData::FinishQuestResponseData>();
  page->Setup(Record(cResultData::Summary, res), std::nullopt, nullptr);
  page->m_animation->Play();
  // No icons: the timeline is not paused.
  page->ShowItemAnimation();
  EXPECT_TRUE(page->m_animation->isPlaying());
  EXPECT_FALSE(page->EndItemAnim());

  // The record shares this response object, so rewards added after Setup are seen when
  // SetupRewards runs again.
  res->clear_rewards = std::vector<ServerData::ItemData>{{"item.a", 1}, {"item.b", 1}, {"item.c", 1}};
  page->SetupRewards();
  ASSERT_EQ(page->Icons().size(), 3u);
  // Each icon plays its own timeline; the chain pauses the page timeline until the last one.
  for (const auto& icon : page->Icons()) {
    icon->m_animation = icon->gameObject()->AddComponent<engine::PlayableDirector>();
    ASSERT_TRUE(icon->m_animation->LoadPlayableAsset(R"({"name": "icon", "duration": 0.1, "tracks": []})"));
  }
  // The first icon appears at once and the page timeline stops. The next icons depend on the end
  // of the one before.
  page->ShowItemAnimation();
  EXPECT_FALSE(page->m_animation->isPlaying());
  EXPECT_TRUE(page->Icons()[0]->gameObject()->activeSelf());
  EXPECT_FALSE(page->Icons()[1]->gameObject()->activeSelf());
  // Long enough for the first icon's 0.1 second timeline to finish and bring up the second, but
  // too short for the third.
  tables.w.world.Step(4);
  EXPECT_TRUE(page->Icons()[1]->gameObject()->activeSelf());
  EXPECT_FALSE(page->Icons()[2]->gameObject()->activeSelf());

  // Pressed while the second icon is still playing. The third must appear without waiting, and the
  // page timeline resumes at speed 100 so that the rest runs through quickly.
  page->OnSkipButton();
  EXPECT_TRUE(page->EndItemAnim());
  EXPECT_TRUE(page->Icons()[2]->gameObject()->activeSelf());
  EXPECT_TRUE(page->m_rewardRoot->activeSelf());
  EXPECT_TRUE(page->m_animation->isPlaying());
  EXPECT_DOUBLE_EQ(page->m_animation->speed(), 100.0);
  // The skipped icons do not carry the chain on.
  tables.w.world.Step(10);
  EXPECT_TRUE(page->m_animation->isPlaying());
}

// Drives the back key before and after the closing dialogs with the same action object the page
// hands out.
TEST_F(SummaryTest, TheBackKeyActsAsTheNextButtonOnlyAfterTheClosingDialogs) {
  page->Setup(Record(cResultData::Summary, std::make_shared<ServerData::FinishQuestResponseData>()), std::nullopt,
              [this] { ++closed; });
  ASSERT_TRUE(page->GetBackAction());
  // The action returns true here as well, although it does nothing yet; the count of 0 below is
  // what shows that the page did not close.
  EXPECT_TRUE(page->GetBackAction()());
  EXPECT_EQ(closed, 0);
  page->ShowOtherDialog();
  // With no dialog due, a few frames are enough for the whole sequence to run through and set the
  // end flag.
  tables.w.world.Step(3);
  EXPECT_TRUE(page->EndAllDialog());
  EXPECT_TRUE(page->m_nextButton->interactable());
  EXPECT_TRUE(page->GetBackAction()());
  EXPECT_EQ(closed, 1);
  // A second press does not run the close action again.
  page->OnDecideButton();
  EXPECT_EQ(closed, 1);
}

TEST_F(SummaryTest, RewardsPastACapAskTheWarningBeforeLeaving) {
  auto res = std::make_shared<ServerData::FinishQuestResponseData>();
  res->clear_rewards = std::vector<ServerData::ItemData>{{"item.stone", 5}};
  auto data = Record(cResultData::Summary, res);
  // The player held 8 with a cap of 10, and the reward adds 5. That makes 13, which is past the
  // cap and triggers the warning.
  data->PrevWalletList["item.stone"] = {8, 10};
  page->Setup(data, std::nullopt, [this] { ++closed; });
  page->ShowOtherDialog();
  tables.w.world.Step(3);
  page->OnDecideButton();
  // The decide button opens the warning in place of closing; the close action is handed to it and
  // runs when the warning ends.
  EXPECT_EQ(dialogs->asked.back(), "max warning at 3000");
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(dialogs->End("max warning at 3000"));
  EXPECT_EQ(closed, 1);
}

// Prepares a rank-up, a rental owner and a message all at once, then closes them one at a time.
// After each step it checks that the next dialog, and no later one, has been opened.
TEST_F(SummaryTest, TheRankUpComesBeforeTheRentalOwnersFollowDialog) {
  auto ranks = std::make_shared<PlayerRankExperienceTable>();
  // The second rank starts at 1000 and the third at 3000, so going from 10 to 1500 experience
  // crosses exactly one boundary.
  ranks->table.table = {0, 1000, 3000};
  auto info = std::make_shared<PlayerRankInfoTable>();
  info->table = {{10, 10}, {20, 20}, {30, 30}};
  UserData& user = *UserData::Instance();
  user.StaminaLevel.SetTables(ranks, info);
  ServerData::ExpModule exp;
  exp.exp = 10;
  // The first value sets the starting point. A rank-up can be detected only when the second one
  // arrives.
  user.StaminaLevel.SetExpData(exp);
  exp.exp = 1500;
  user.StaminaLevel.SetExpData(exp);
  ASSERT_TRUE(user.StaminaLevel.IsLevelup());
  auto owner = std::make_shared<Friend>();
  owner->UserCode = "P-1";
  owner->IsFollwedByMe = false;
  user.FriendState.SelectedFriend = owner;
  // ShowRentalFollow needs the rental unit as well as the friend; with either one missing the
  // follow dialog would be left out.
  user.FriendState.SelectedRentalUnit = std::make_shared<UnitBasisData>();

  page->Setup(Record(cResultData::Summary, std::make_shared<ServerData::FinishQuestResponseData>()),
              eMessage::BATTLE_LOG_SIZE_OVER, nullptr);
  page->m_animation->Play();
  // Called before ShowOtherDialog, as the sequence waits only when it finds the rank-up flag
  // already set.
  page->ShowLevelupDialogEvent();
  EXPECT_TRUE(page->IsShowLevelupDialog());
  EXPECT_FALSE(page->m_animation->isPlaying());
  EXPECT_FALSE(page->m_skipButton->interactable());
  page->ShowOtherDialog();
  tables.w.world.Step(5);
  // Five frames have passed and the follow dialog is still absent, so the sequence is held back by
  // the flag and not just slow.
  EXPECT_EQ(dialogs->asked, (std::vector<std::string>{"restart", "rankup"})) << "the sequence waits for the rank-up";
  EXPECT_FALSE(page->m_nextButton->interactable());

  ASSERT_TRUE(dialogs->End("rankup"));
  // Checked before the world is stepped again: closing the rank-up resumes the timeline directly
  // in its callback.
  EXPECT_TRUE(page->m_animation->isPlaying());
  tables.w.world.Step(3);
  EXPECT_EQ(dialogs->asked.back(), "follow P-1 at 1600");
  ASSERT_TRUE(dialogs->End("follow P-1 at 1600"));
  tables.w.world.Step(3);
  const std::string message = "message " + std::to_string(static_cast<int>(eMessage::BATTLE_LOG_SIZE_OVER)) + " at 1100";
  EXPECT_EQ(dialogs->asked.back(), message);
  // The last dialog is still open at this point, so the page must not report the end yet.
  EXPECT_FALSE(page->EndAllDialog());
  ASSERT_TRUE(dialogs->End(message));
  tables.w.world.Step(3);
  EXPECT_TRUE(page->EndAllDialog());
  EXPECT_TRUE(page->m_nextButton->interactable());

  // A followed owner is not asked again.
  dialogs->asked.clear();
  // The friend object is shared with UserData, so this change reaches the page without selecting
  // the friend again.
  owner->IsFollwedByMe = true;
  auto second = engine::GameObject::Create("Again")->AddComponent<WindowPageResultSummary>();
  second->SetDialogs(dialogs);
  second->Setup(Record(cResultData::Summary, std::make_shared<ServerData::FinishQuestResponseData>()), std::nullopt,
                nullptr);
  // The user's rank-up is still on record, but this page gets no ShowLevelupDialogEvent, so
  // neither a restart nor a rank-up may show in the log.
  second->ShowOtherDialog();
  tables.w.world.Step(3);
  EXPECT_TRUE(second->EndAllDialog());
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(SummaryTest, AnIncompleteSkipShowsTheReturnedCostsBeforeTheEnd) {
  // 4 runs asked and 1 executed leave 3 to give back.
  page->Setup(Record(eResultPagePrefabData::Delegate, SkipAnswer(1), 4), std::nullopt, nullptr);
  page->ShowOtherDialog();
  tables.w.world.Step(3);
  const std::string view =
      "rewards " + std::to_string(static_cast<int>(eMessage::QUEST_DELEGATE_CANCEL_REWARD)) + " at 1600";
  ASSERT_EQ(dialogs->asked.back(), view);
  // A single count means that just the tickets are listed; this quest has no consumption item to
  // return.
  EXPECT_EQ(dialogs->rewardCounts.back(), " 3") << "three skip tickets";
  EXPECT_FALSE(page->EndAllDialog());
  EXPECT_TRUE(dialogs->End(view));
  tables.w.world.Step(3);
  EXPECT_TRUE(page->EndAllDialog());
}

// Units first, then help, and a reward that is not a unit is passed over. The loop at the end
// checks the conditions that suppress both.
TEST_F(SummaryTest, TheTutorialQuestShowsEachRewardedUnitThenItsHelp) {
  dialogs->endTutorial = false;
  dialogs->helps["help.unit1"] = 1;
  auto res = std::make_shared<ServerData::FinishQuestResponseData>();
  res->quest_id = 10001;
  // The stone lies between the two units and must leave no trace in the log. The second unit comes
  // from the clear rewards, which shows that more than one reward list is searched.
  res->initial_rewards = std::vector<ServerData::ItemData>{{"unit.101", 1}, {"item.stone", 3}};
  res->clear_rewards = std::vector<ServerData::ItemData>{{"unit.104", 1}};
  page->Setup(Record(cResultData::Summary, res), std::nullopt, nullptr);
  page->ShowOtherDialog();
  tables.w.world.Step(3);
  // The test ends none of these dialogs itself, yet both are logged and the help is open: the
  // recording neighbours have to close them on their own for the sequence to get this far.
  EXPECT_EQ(neighbours->asked, (std::vector<std::string>{"unit reward unit.101", "unit reward unit.104"}));
  ASSERT_EQ(dialogs->asked.back(), "help help.unit1");
  EXPECT_FALSE(page->EndAllDialog());
  EXPECT_TRUE(dialogs->End("help help.unit1"));
  tables.w.world.Step(3);
  EXPECT_TRUE(page->EndAllDialog());

  // After the tutorial, or in another quest, neither comes.
  for (int questId : {10001, 10003}) {
    neighbours->asked.clear();
    dialogs->asked.clear();
    // Each round breaks one condition: quest 10001 runs with the tutorial over, and quest 10003
    // with the tutorial still going on but without a help page.
    dialogs->endTutorial = questId == 10001;
    res->quest_id = questId;
    auto again = engine::GameObject::Create("Again")->AddComponent<WindowPageResultSummary>();
    again->SetDialogs(dialogs);
    again->Setup(Record(cResultData::Summary, res), std::nullopt, nullptr);
    again->ShowOtherDialog();
    tables.w.world.Step(3);
    EXPECT_TRUE(again->EndAllDialog()) << questId;
    EXPECT_TRUE(neighbours->asked.empty()) << questId;
  }
}

// The message passed to Setup would be the next dialog after the follow request. It is there so
// that a sequence which wrongly carried on would be seen in the log.
TEST_F(SummaryTest, ASequenceWhosePageClosesStopsTouchingIt) {
  auto owner = std::make_shared<Friend>();
  owner->UserCode = "P-2";
  UserData::Instance()->FriendState.SelectedFriend = owner;
  UserData::Instance()->FriendState.SelectedRentalUnit = std::make_shared<UnitBasisData>();
  page->Setup(Record(cResultData::Summary, std::make_shared<ServerData::FinishQuestResponseData>()),
              eMessage::BATTLE_LOG_SIZE_OVER, nullptr);
  page->ShowOtherDialog();
  tables.w.world.Step(3);
  ASSERT_EQ(dialogs->asked.back(), "follow P-2 at 1600");
  engine::Destroy(page->gameObject());
  // Gives the waiting routine frames in which to notice the lost page and end.
  tables.w.world.Step(2);
  // Closes the dialog after its page is gone. The callback sets a flag it shares ownership of, so
  // the late call touches nothing that belonged to the page.
  EXPECT_TRUE(dialogs->End("follow P-2 at 1600"));
  tables.w.world.Step(3);
  EXPECT_EQ(dialogs->asked.back(), "follow P-2 at 1600") << "no dialog opens for a page that is gone";
}

// Checks the counts directly on the static function, first with tickets alone and then with an
// item-paid quest.
TEST(SummaryReturnedCosts, KRunsNotExecutedReturnKTicketsAndKTimesTheCost) {
  engine::testing::World world;
  struct Case {
    int asked;
    int executed;
    std::vector<int64_t> tickets;
  };
  // 4 asked and 1 executed return 3 tickets. 4 of 4 return none, and neither do 2 asked with 3
  // executed, where the difference is -1.
  for (const Case& c : {Case{4, 1, {3}}, Case{4, 4, {}}, Case{2, 3, {}}}) {
    auto data = Record(eResultPagePrefabData::Delegate, SkipAnswer(c.executed), c.asked);
    std::vector<int64_t> counts;
    for (const auto& cost : WindowPageResultSummary::DelegateReturnItems(*data)) {
      EXPECT_EQ(cost.category, "ticket");
      EXPECT_EQ(cost.name, "quest_skip");
      counts.push_back(cost.count);
    }
    EXPECT_EQ(counts, c.tickets) << c.asked << "/" << c.executed;
  }
  // A battle record returns nothing.
  EXPECT_TRUE(WindowPageResultSummary::DelegateReturnItems(*Record(cResultData::Summary, SkipAnswer(1), 4)).empty());

  // An item-paid quest of cost 10: 3 runs not executed give 30 of its item back, not 3.
  cQuestData row;
  row.id = 9;
  row.mana = 10;
  row.consumption_category = "item";
  row.consumption_name = "event_key";
  // The other tables are left empty; the cost lookup needs just the quest row.
  QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(std::vector<cQuestData>{row}),
                                       std::make_shared<cQuestChapterTable>(), std::make_shared<cQuestTrainingDataTable>(),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
  auto skip = SkipAnswer(1);
  // Ties the skip to the row above. The lookup goes by the response's quest id.
  skip->quest_id = 9;
  const auto costs = WindowPageResultSummary::DelegateReturnItems(*Record(eResultPagePrefabData::Delegate, skip, 4));
  // The consumed item comes first and the tickets second, so the checks below rely on that order.
  ASSERT_EQ(costs.size(), 2u);
  EXPECT_EQ(costs[0].category, "item");
  EXPECT_EQ(costs[0].name, "event_key");
  EXPECT_EQ(costs[0].count, 30);
  EXPECT_EQ(costs[1].name, "quest_skip");
  EXPECT_EQ(costs[1].count, 3);
}

// The same prefs object goes through the whole test, so it also shows which calls use up the offer
// and which leave it open.
TEST(SummaryShareOffer, OfferedOncePerMissionAndOnlyAtThreeStars) {
  engine::testing::World world;
  auto data = Record(cResultData::Summary, std::make_shared<ServerData::FinishQuestResponseData>());
  data->BattleLogFileName = "log-1";
  cMissionData released;
  cMissionData future;
  // A start date far in the future makes this mission unreleased, while the default one counts as
  // released.
  future.startDate = "2999/01/01 00:00:00";
  MissionItemState open(nullptr, MissionStatus::InProgress);
  MissionItemState achieved(nullptr, MissionStatus::Achieved);
  BattleLogMissionPrefs prefs;
  // 2 stars: no offer, and the flag stays unset for a later 3-star clear.
  EXPECT_FALSE(WindowPageResultSummary::IsShareOfferDue(*data, 41, &released, &open, false, prefs));
  EXPECT_FALSE(prefs.IsDisplayed(41));
  struct Case {
    const cMissionData* mission;
    const MissionItemState* state;
    int missionId;
  };
  // Each case breaks one condition and keeps the others fulfilled: an unreleased mission, an
  // achieved one, no mission, no state, and mission id 0.
  for (const Case& c : {Case{&future, &open, 41}, Case{&released, &achieved, 41}, Case{nullptr, &open, 41},
                        Case{&released, nullptr, 41}, Case{&released, &open, 0}}) {
    EXPECT_FALSE(WindowPageResultSummary::IsShareOfferDue(*data, c.missionId, c.mission, c.state, true, prefs));
  }
  // None of the refused calls may have marked the mission as displayed, or the valid call below
  // would fail.
  EXPECT_FALSE(prefs.IsDisplayed(41));
  EXPECT_TRUE(WindowPageResultSummary::IsShareOfferDue(*data, 41, &released, &open, true, prefs));
  EXPECT_TRUE(prefs.IsDisplayed(41));
  EXPECT_FALSE(WindowPageResultSummary::IsShareOfferDue(*data, 41, &released, &open, true, prefs)) << "once per mission";
  // Mission 42 has not been offered before, so the empty file name is the one thing left that can
  // refuse it.
  data->BattleLogFileName.clear();
  EXPECT_FALSE(WindowPageResultSummary::IsShareOfferDue(*data, 42, &released, &open, true, prefs));
}

// A sub-skill reward shows as a sub-skill row without counts or acquirable number; a copy of the
// icon template keeps its own row.
TEST(ResultIconTest, ASubSkillRewardFillsTheIconsOwnSubSkillRow) {
  engine::testing::World world;
  auto icon = engine::GameObject::Create("SkillIcon")->AddComponent<ResultIcon>();
  auto row = engine::GameObject::Create("Row", icon->transform())->AddComponent<AttachAbilityContent>();
  row->m_title = engine::GameObject::Create("Title", row->transform())->AddComponent<engine::Text>();
  row->m_acquirableCountImage = engine::GameObject::Create("Acquirable", row->transform());
  // The reference points to a child of the icon. Copying the icon must redirect it to the copied
  // child, or all copies would write into the template's row.
  icon->m_abilityContent = row;
  auto copy = engine::Instantiate(icon, nullptr);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->m_abilityContent, nullptr);
  EXPECT_NE(copy->m_abilityContent, row);
  EXPECT_TRUE(copy->m_abilityContent->transform()->IsChildOf(copy->transform()));

  auto ability = std::make_shared<cAttachAbilityData>();
  ability->id = 7;
  ability->rarity = 1;
  ability->name = "sub 7";
  copy->SetupAbilityContent(ability);
  // Tested as a fatal assertion because the next line dereferences the data.
  ASSERT_TRUE(copy->m_abilityContent->Data());
  EXPECT_EQ(copy->m_abilityContent->Data()->id, 7);
  EXPECT_EQ(copy->m_abilityContent->m_title->text(), "sub 7");
  // The image starts out active, so this shows that filling in a sub-skill hides it.
  EXPECT_FALSE(copy->m_abilityContent->m_acquirableCountImage->activeSelf());
  EXPECT_FALSE(row->Data()) << "the template's row stays empty";
  // Without a row the reward is still known to the page.
  auto bare = engine::GameObject::Create("Bare")->AddComponent<ResultIcon>();
  bare->SetupAbilityContent(ability);
  // Compares pointers: the icon keeps the very object it was given, even with no row to display
  // it.
  EXPECT_EQ(bare->Ability(), ability);
}

// When the possession-cap warning cannot be made, the summary still closes and the results go on.
TEST(ResultDialogsTest, AWarningThatCannotBeCreatedStillClosesAndRunsTheCloseAction) {
  engine::testing::World world;
  // Points the resources to a folder expected not to exist, so that loading the warning's template
  // fails.
  engine::Resources::SetRoot(std::filesystem::temp_directory_path() / "no-result-templates");
  // The loop may already hold this system from another test. Adding it just when it is absent
  // keeps the asset operations from being updated twice a frame.
  if (!engine::PlayerLoop::HasSystem("assets.operations")) {
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                  [] { engine::AssetOperations::Update(); });
  }
  int closedPage = 0;
  int closeAction = 0;
  // The two callbacks count separately, so the test can tell a page that closed from a close
  // action that ran.
  ResultDialogs::Default()->OpenItemMaxWarning(
      3000, [&] { ++closeAction; }, [&] { ++closedPage; });
  // The failure is reported after some frames, so the test waits for the action, for 60 frames at
  // the most.
  world.StepUntil([&] { return closeAction > 0; }, 60);
  // Extra frames after the first call would reveal a callback that runs a second time; both counts
  // must still be exactly 1.
  world.Step(5);
  EXPECT_EQ(closedPage, 1);
  EXPECT_EQ(closeAction, 1);
}

}  // namespace
