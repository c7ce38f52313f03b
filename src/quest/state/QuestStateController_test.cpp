/*
 * Checks which page type, chapter and quest the controller settles on for a command, using a
 * subclass that records page requests instead of opening templates. A test fills the quest,
 * chapter and event tables, calls Load, sends a command through ActSubFunction and reads the
 * selection back from the controller. The saved quest and the user's tutorial progress live
 * outside the controller, so they are written before the call that reads them. Further tests cover
 * the late-setup instruction, the tutorial's quest and the shop offers.
 */
#include "quest/state/QuestStateController.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "foundation/save/cSaveUtl.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestRoadTestSupport.h"
#include "ui/pages/UiNeighbourServices.h"

namespace {

// Records the page type the controller asks for instead of opening it.
class RecordingQuestController : public engine::Cloneable<RecordingQuestController, QuestStateController> {
 public:
  // The base method is not called, so no template is loaded and the requests stay in the order
  // they were made.
  void ChangeMainState(eQuestStateType mainState) override { opened.push_back(mainState); }
  std::vector<eQuestStateType> opened;
};

class QuestStateControllerTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    // With this progress TutorialStepAction gives 0, so the category commands in the other tests
    // are not steered to a tutorial quest.
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    controller = engine::GameObject::Create("Home_Quest")->AddComponent<RecordingQuestController>();
  }
  static cQuestChapterBaseData Chapter(int id, eQuestCategory category) {
    cQuestChapterBaseData c;
    c.id = id;
    c.quest_category = category;
    return c;
  }
  // Clearing first means a command that opens nothing yields None rather than the page of the
  // command before it. The controller itself is reused, so its selected chapter and quest carry
  // over from one call to the next.
  eQuestStateType Enter(WindowStateManager::Cmd cmd) {
    controller->opened.clear();
    controller->ActSubFunction(cmd);
    return controller->opened.empty() ? eQuestStateType::None : controller->opened.back();
  }

  engine::Ref<RecordingQuestController> controller;
};

TEST_F(QuestStateControllerTest, AnEventCommandWithoutQuestUsesTheSavedQuestAndTheEventsPage) {
  // Each quest sits in a chapter of its own and each event below names one of these chapters, so a
  // saved quest leads to exactly one event.
  quests.table = {Quest(501, eQuestCategory::Event, 50), Quest(601, eQuestCategory::Event, 60),
                  Quest(701, eQuestCategory::Event, 70)};
  chapters.table = {Chapter(50, eQuestCategory::Event), Chapter(60, eQuestCategory::Event),
                    Chapter(70, eQuestCategory::Event)};
  cEventData portal = Event(1, 50);
  // The three events differ in what decides the page: chapter 50 has a layout, chapter 60 has the
  // dungeon-attack type, and chapter 70 has neither and gets the plain event page.
  portal.layout = 1;
  portal.tag = "portal_tag";
  portal.resource_id = "portal1";
  events.table = {portal, Event(2, 60, cEventData::TypeDungeonAttack), Event(3, 70)};
  Load();
  struct Case {
    int saved;
    eQuestStateType type;
    int chapter;
  };
  const Case cases[] = {
      {501, eQuestStateType::EventPortal, 50},
      {601, eQuestStateType::DungeonAttack, 60},
      {701, eQuestStateType::Event, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // The command carries only a category, so the saved id is the one input that changes between
    // cases: 601 leads to chapter 60 and from there to the DungeonAttack page.
    cSaveUtl::Save<int32_t>(c.saved, cSaveUtl::SaveKind::SelectQuest);
    EXPECT_EQ(Enter(std::make_shared<QuestStateController::StateCmd>(eQuestCategory::Event)), c.type);
    EXPECT_EQ(controller->SelectQuestId(), c.saved);
    EXPECT_EQ(controller->SelectChapter(), c.chapter);
  }
  // The portal found by chapter names its template through the event's tag.
  cSaveUtl::Save<int32_t>(501, cSaveUtl::SaveKind::SelectQuest);
  Enter(std::make_shared<QuestStateController::StateCmd>(eQuestCategory::Event));
  EXPECT_EQ(controller->Tag(), "portal_tag");
}

TEST_F(QuestStateControllerTest, ACategoryOnlyCommandSelectsTheQuestOrTheDefault) {
  // Chapter 2 holds 102 and then the locked 103, so its first quest is also one that can be
  // played.
  quests.table = {Quest(101, eQuestCategory::StoryNormal, 1), Quest(102, eQuestCategory::StoryNormal, 2),
                  Quest(103, eQuestCategory::StoryNormal, 2), Quest(201, eQuestCategory::StoryHard, 9)};
  quests.table[2].needQuestIndex = 999;  // locked: its needed quest was never cleared
  chapters.table = {Chapter(1, eQuestCategory::StoryNormal), Chapter(2, eQuestCategory::StoryNormal),
                    Chapter(9, eQuestCategory::StoryHard)};
  Load();
  // A quest of the category is selected with its chapter.
  EXPECT_EQ(Enter(std::make_shared<QuestStateController::StateCmd>(101, false)), eQuestStateType::Story);
  EXPECT_EQ(controller->SelectChapter(), 1);
  EXPECT_EQ(controller->SelectQuestId(), 101);
  // A quest of another category gives the category's default: last chapter, its first quest.
  cSaveUtl::Save<int32_t>(201, cSaveUtl::SaveKind::SelectQuest);
  // The saved 201 belongs to StoryHard and does not fit. StoryNormal has chapters 1 and 2, so
  // chapter 2 is taken and with it quest 102.
  EXPECT_EQ(Enter(std::make_shared<QuestStateController::StateCmd>(eQuestCategory::StoryNormal)), eQuestStateType::Story);
  EXPECT_EQ(controller->SelectChapter(), 2);
  EXPECT_EQ(controller->SelectQuestId(), 102);
  // Hard story is shown on the story page.
  EXPECT_EQ(Enter(std::make_shared<QuestStateController::StateCmd>(eQuestCategory::StoryHard)), eQuestStateType::Story);
  // 201 is both the saved quest and the only quest of chapter 9, so the saved choice and the
  // default agree here.
  EXPECT_EQ(controller->SelectQuestId(), 201);
  EXPECT_EQ(cQuestStateTypeExpand::GetPrefabPath(eQuestStateType::Story, ""), "UI/Quest/Quest_Story.prefab");
  // A locked quest without category opens the entrance and keeps the selection.
  EXPECT_EQ(Enter(std::make_shared<QuestStateController::StateCmd>(103, false)), eQuestStateType::Entrance);
  // 201 is left over from the hard story step above; going to the entrance does not reset it.
  EXPECT_EQ(controller->SelectQuestId(), 201);
  // Any other command is an empty one.
  EXPECT_EQ(Enter(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Quest)), eQuestStateType::Entrance);
  EXPECT_EQ(controller->CurrentCommand(), nullptr);
  // A category without chapters selects nothing.
  EXPECT_EQ(Enter(std::make_shared<QuestStateController::StateCmd>(eQuestCategory::Daily)), eQuestStateType::Daily);
  // Zero replaces the earlier selection here, unlike the locked quest above, which left it alone.
  EXPECT_EQ(controller->SelectChapter(), 0);
  EXPECT_EQ(controller->SelectQuestId(), 0);
}

TEST_F(QuestStateControllerTest, RedirectToDeckWinsOverShowDetailAndEachActsOnce) {
  quests.table = {Quest(101)};
  Load();
  // The test keeps its own pointer to the command so that it can watch the controller change the
  // flags on it.
  auto cmd = std::make_shared<QuestStateController::StateCmd>(101, true);
  cmd->SetShowDetail(true);
  Enter(cmd);
  using I = cQuestStatePageBase::eLateSetupInstruction;
  EXPECT_EQ(controller->TakeLateSetupInstruction(), I::JumpToDeck);
  // The first take used up only the redirect, so the detail request is still there for the second
  // take, and the third finds nothing.
  EXPECT_TRUE(cmd->ShowDetail());
  EXPECT_EQ(controller->TakeLateSetupInstruction(), I::OpenDetail);
  EXPECT_EQ(controller->TakeLateSetupInstruction(), I::None);
}

// A quest reached from another screen opens its detail; a show-detail request made with it is used
// up at the same time, so the detail does not open a second time once the transition is over.
TEST_F(QuestStateControllerTest, ATransitionQuestUsesUpTheShowDetailRequestWithIt) {
  quests.table = {Quest(101)};
  Load();
  auto cmd = std::make_shared<QuestStateController::StateCmd>(101, false);
  cmd->SetShowDetail(true);
  Enter(cmd);
  // The transition is stored for 101, the same quest the command selects.
  ASSERT_TRUE(UserData::Instance()->SaveItemTransQuest(101, 0, "item.stone"));
  ASSERT_TRUE(UserData::Instance()->HasTransQuestData(101));
  using I = cQuestStatePageBase::eLateSetupInstruction;
  EXPECT_EQ(controller->TakeLateSetupInstruction(), I::OpenDetail);
  EXPECT_FALSE(cmd->ShowDetail());
  // With the transition data gone, only the command's own flag could still ask for the detail. It
  // was cleared by the take above, so the result is None.
  UserData::Instance()->ResetTransQuestData();
  EXPECT_EQ(controller->TakeLateSetupInstruction(), I::None);
}

TEST_F(QuestStateControllerTest, TheTutorialPicksItsQuest) {
  // This is the value with the finished progress of 9999 from SetUp; the two values below fall
  // within the tutorial.
  EXPECT_EQ(controller->TutorialStepAction(), 0);
  UserData::Instance()->MetaData->TutorialProgress = 350;
  EXPECT_EQ(controller->TutorialStepAction(), TutorialManager::Instance()->TUTORIAL_QUEST4_ID());
  UserData::Instance()->MetaData->TutorialProgress = 700;
  EXPECT_EQ(controller->TutorialStepAction(), TutorialManager::Instance()->TUTORIAL_QUEST5_ID());
}

}  // namespace

namespace {

TEST_F(QuestStateControllerTest, ThePagesFinishedOpenShowsNewShopOffersOnlyWhenThereAreAny) {
  engine::Ref<TemporaryData> temporary = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
  int opened = 0;
  UiNeighbourServices::OpenRecomend() = [&](std::function<void()> then) {
    ++opened;
    if (then) then();
  };
  QuestStateController::OpenNewRecomend();
  EXPECT_EQ(opened, 0) << "nothing new on offer";
  // One entry in the list is enough to count as a new offer.
  temporary->CheckRecomend().NewRecomendShopItemList = {7};
  QuestStateController::OpenNewRecomend();
  EXPECT_EQ(opened, 1);
}

}  // namespace
