/*
 * Tests the event page against real templates, an in-memory asset bundle and small master data
 * tables, and tests the strategies and the resource selector on their own. The fixture fills the
 * tables, publishes them with Load and builds a bare page; a test then adjusts data or tag and
 * calls SetupPage, which steps the world until the set-up runner stops. Tables changed after SetUp
 * need another Load before the page can see them.
 */
#include "quest/pages/event/cQuestStatePageEvent.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestTemplateTypes.h"
#include "quest/pages/event/EventBackBase.h"
#include "quest/pages/event/QuestStatePageEventContent.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// A back screen whose set-up takes a frame and may fail; it handles back when told to.
class EventPageTestBack : public engine::Cloneable<EventPageTestBack, EventBackBase> {
 public:
  // The flag is static because the screen is created from a template, where a test cannot reach
  // the instance beforehand. It outlives a test, so SetUp clears it.
  static bool& Fail() {
    static bool fail = false;
    return fail;
  }
  bool ActBackButton() override { return true; }
  std::optional<engine::Routine> SetupAsync() override { return Run(); }

 private:
  static engine::Routine Run() {
    // The yield puts the failure in a later frame, so the page meets it while polling the runner
    // and not while starting it.
    co_yield nullptr;
    if (Fail()) throw std::runtime_error("the back screen's request failed");
  }
};

// Event 71 (training, chapter 71, "ev_train") and event 72 (plain, chapter 72, "welcome_event").
class EventPageTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // The player loop may still hold the system from an earlier test; adding it again would update
    // the asset operations twice per frame.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterQuestTemplateTypes();
    // The bundle's JSON names this type as a string, so it has to be registered before the
    // template is read.
    engine::ComponentRegistry::Register<EventPageTestBack>("EventPageTestBack", {});
    EventPageTestBack::Fail() = false;
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // Three quests in chapter 71 and one in 72 show that the page filters by chapter.
    quests.table = {Quest(7101, eQuestCategory::Event, 71), Quest(7102, eQuestCategory::Event, 71),
                    Quest(7103, eQuestCategory::Event, 71), Quest(7201, eQuestCategory::Event, 72)};
    cEventData training = Event(71, 71, cEventData::TypeTraining);
    training.tag = "train";
    training.resource_id = "ev_train";
    cEventData welcome = Event(72, 72);
    welcome.tag = "welcome_event";
    // Deliberately not a plain name, so the welcome event ends up without a back screen and logs
    // an error.
    welcome.resource_id = "../secret";
    events.table = {training, welcome};
    Load();
    page = MakePage();
  }
  engine::Ref<cQuestStatePageEvent> MakePage() {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Quest_Event");
    auto made = root->AddComponent<cQuestStatePageEvent>();
    made->m_main = engine::GameObject::Create("Main", root->transform())->transform();
    made->m_right = engine::GameObject::Create("Right", root->transform())->transform();
    made->m_bgObject = engine::GameObject::Create("Bg", root->transform())->transform();
    return made;
  }
  void AddBackBundle(const std::string& resourceId) {
    // The bundle is named after the folder and the asset after the file, which together match
    // "Event/ev_train/event_back.prefab" as EventBackPath builds it.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Event/" + resourceId));
    std::string error;
    ASSERT_TRUE(builder.AddAsset("event_back.prefab",
                                 R"({"name": "event_back", "children": [{"name": "Screen",
                                     "components": [{"type": "EventPageTestBack"}]}]})",
                                 &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    // The fixture holds on to the bundle so that it is still loaded when the page asks for it.
    bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  }
  // Runs the page's set-up to its end.
  void SetupPage(int chapterId, int questId) {
    page->Setup(chapterId, questId, nullptr);
    // There is no runner when the page had no routine to run. The limit of 300 steps turns a
    // set-up that hangs into a failed assertion.
    if (auto runner = page->SetupAsyncRunner()) {
      ASSERT_TRUE(w.world.StepUntil([&] { return !runner->IsRunning(); }, 300));
    }
  }
  // Reads the list view and not the page, so tests can check that the two agree. Empty means no
  // list view or no selection.
  std::optional<int> SelectedId() const {
    if (page->m_scrollView == nullptr) return std::nullopt;
    const std::optional<QuestData> selected = page->m_scrollView->GetSelectedData();
    return selected ? std::optional<int>(selected->Id()) : std::nullopt;
  }

  engine::Ref<cQuestStatePageEvent> page;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
};

TEST_F(EventPageTest, ATrainingEventLoadsItsContentListAndBackScreenAndStartsOnTheLastUnclearedQuest) {
  AddBackBundle("ev_train");
  // Clears 7101 only. In list order 7103, 7102, 7101 the last uncleared quest is then 7102, which
  // both the page and the list view must show.
  Record(7101, 1, 1, 1);
  page->SetTag("train");
  SetupPage(72, 0);  // the tag wins over the chapter
  ASSERT_TRUE(page->EventData());
  EXPECT_EQ(page->EventData()->id, 71);
  EXPECT_EQ(page->QuestDetailPrefabName(), "UI/Quest/QuestDetail_TrainingEvent.prefab");
  EXPECT_EQ(page->HelpId(), "");  // the help table lacks "training_event"
  ASSERT_NE(page->m_scrollView, nullptr);
  EXPECT_NE(page->m_right->GetComponentInChildren<QuestStatePageTrainingEventContent>(true), nullptr);
  EXPECT_EQ(Ids(page->Quests()), (std::vector<int>{7103, 7102, 7101}));
  ASSERT_TRUE(page->SelectedQuest());
  EXPECT_EQ(page->SelectedQuest()->Id(), 7102);
  EXPECT_EQ(SelectedId(), 7102);
  ASSERT_NE(page->EventBack(), nullptr);
  EXPECT_EQ(page->EventBack()->EventId(), 71);
  EXPECT_EQ(page->EventBack()->ChapterId(), 71);
  EXPECT_EQ(page->SetupError(), nullptr);
  EXPECT_TRUE(page->ActBackButton());  // the back screen has the first say
  EXPECT_EQ(page->GetQuestStateOnBackAction(), eQuestStateType::Entrance);
}

TEST_F(EventPageTest, AFailingBackScreenFailsThePageSetUp) {
  AddBackBundle("ev_train");
  // The screen throws one frame into its set-up; the page must pass the error on as its own,
  // although its content and list loaded well.
  EventPageTestBack::Fail() = true;
  SetupPage(71, 0);
  EXPECT_NE(page->SetupError(), nullptr);
}

TEST_F(EventPageTest, AResourceIdThatIsNotAPlainNameLoadsNoBackScreen) {
  SetupPage(0, 7201);  // no tag, no chapter: the welcome event
  ASSERT_TRUE(page->EventData());
  EXPECT_EQ(page->EventData()->id, 72);
  EXPECT_EQ(page->EventBack(), nullptr);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "\"../secret\" is not a plain name"));
  // The quest came in as the requested id, so this selection does not depend on the strategy.
  EXPECT_EQ(page->SelectedQuest()->Id(), 7201);
  EXPECT_FALSE(page->ActBackButton());
  EXPECT_EQ(cQuestStatePageEvent::EventBackPath("ev_train"), "Event/ev_train/event_back.prefab");
  EXPECT_EQ(cQuestStatePageEvent::EventBackPath("a/b"), "");
}

TEST_F(EventPageTest, ASideStoryEventReachedWhileSideStoriesAreLockedGoesBackToTheEntrance) {
  cSubStoryData side;
  side.id = 1;
  side.event_id = 72;
  side.chapter = 72;
  subStories.table = {side};
  // SetUp has already published the tables without this row, so they are published again before
  // the page reads them.
  Load();
  SetupPage(72, 0);
  ASSERT_TRUE(page->EventData());
  // Shows that the event does count as a side story, so the Entrance below can only come from the
  // lock.
  EXPECT_TRUE(EventDataBase::Instance()->IsSubStoryEvent(72));
  EXPECT_EQ(page->GetQuestStateOnBackAction(), eQuestStateType::Entrance);
}

TEST_F(EventPageTest, WithoutEventsThePageOpensEmpty) {
  events.table.clear();
  Load();
  SetupPage(71, 0);
  EXPECT_FALSE(page->EventData());
  EXPECT_EQ(page->m_scrollView, nullptr);
  EXPECT_EQ(page->m_right->childCount(), 0);
  EXPECT_EQ(page->SetupError(), nullptr);
}

TEST_F(EventPageTest, AnUnchangedListKeepsTheSelectionAndANewQuestIsTakenIn) {
  SetupPage(71, 7101);
  ASSERT_NE(page->m_scrollView, nullptr);
  // The set-up began on 7101 and the list view now moves to 7103. The refreshes below must follow
  // the list view and not the quest first asked for.
  page->m_scrollView->Select(QuestDataBase::Instance()->GetDataFromId(7103));
  const auto nodes = page->m_scrollView->Nodes();
  page->RefreshQuestList();
  EXPECT_EQ(page->m_scrollView->Nodes(), nodes);  // the same node objects: the list was not touched
  EXPECT_EQ(SelectedId(), 7103);
  // The new quest goes in at the end of the table yet is expected at the front of the page's list,
  // as the lookup puts the highest id first.
  quests.table.push_back(Quest(7104, eQuestCategory::Event, 71));
  Load();
  page->RefreshQuestList();
  EXPECT_EQ(Ids(page->Quests()), (std::vector<int>{7104, 7103, 7102, 7101}));
  EXPECT_EQ(page->m_scrollView->Nodes().size(), 4u);
  EXPECT_EQ(SelectedId(), 7103);
  EXPECT_EQ(page->SelectedQuest()->Id(), 7103);
}

TEST(EventStrategyTest, TheQuestSelectedFirstDependsOnTheEventKind) {
  // A quest with no wins counts as uncleared for the training strategy.
  auto quest = [](int id, int wins) {
    auto row = std::make_shared<cQuestData>();
    row->id = id;
    auto player = std::make_shared<ServerData::PlayerQuest>();
    player->wins = wins;
    player->trys = wins;
    return QuestData(row, player);
  };
  const cEventData event;
  cQuestStateTrainingEventStrategy training;
  cQuestStateEventStrategy plain;
  const std::vector<QuestData> allCleared = {quest(3, 1), quest(2, 1), quest(1, 1)};
  const std::vector<QuestData> someCleared = {quest(3, 0), quest(2, 0), quest(1, 1)};
  // With everything cleared the training strategy takes the first entry, 3. With 3 and 2 uncleared
  // it takes the last uncleared one, 2, while the plain strategy takes the last entry, 1, whatever
  // its wins.
  EXPECT_EQ(training.SelectQuest(event, allCleared)->Id(), 3);
  EXPECT_EQ(training.SelectQuest(event, someCleared)->Id(), 2);
  EXPECT_EQ(plain.SelectQuest(event, someCleared)->Id(), 1);
  EXPECT_FALSE(training.SelectQuest(event, {}));
  EXPECT_FALSE(plain.SelectQuest(event, {}));
}

TEST(EventResourceSelectorTest, EachEventKindHasItsHelpContentAndDetailTemplates) {
  masterdata_test::MasterDataWorld w;
  cEventData training, kill, enhance, plain;
  training.id = 1, training.event_type = cEventData::TypeTraining;
  kill.id = 2, kill.event_type = cEventData::TypeEveryonesKill;
  enhance.id = 3, enhance.event_type = cEventData::TypeSealedCharacter;
  // Keeps the default event type, so it stands for events without special templates or help.
  plain.id = 4;
  // The selector is given only an event id and looks the kind up here, so the tables must be in
  // place before Select is called.
  EventDataBase::Instance()->SetTables(std::make_shared<cEventDataTable>(cEventDataTable{{training, kill, enhance, plain}}),
                                       std::make_shared<cSubStoryDataTable>(),
                                       std::make_shared<cTrainingEventMenuDataTable>());
  const cQuestStatePageEventResourceSelector selector;
  EXPECT_EQ(selector.Select(1).HelpId, "training_event");
  EXPECT_EQ(selector.Select(1).ContentPrefabName, "UI/Quest/Quest_Event_Training.prefab");
  EXPECT_EQ(selector.Select(2).QuestDetailPrefabName, "UI/Quest/QuestDetail_EveryonesKill.prefab");
  EXPECT_EQ(selector.Select(2).ContentPrefabName, "UI/Quest/Quest_Event_ScrollBar.prefab");
  EXPECT_EQ(selector.Select(3).HelpId, "character_enhance_event");
  EXPECT_EQ(selector.Select(3).ContentPrefabName, "UI/Quest/Quest_Event_CharacterEnhance.prefab");
  EXPECT_FALSE(selector.Select(4).HelpId);
  EXPECT_EQ(selector.Select(4).ContentPrefabName, "UI/Quest/Quest_Event_Default.prefab");
  EXPECT_EQ(selector.Select(4).QuestDetailPrefabName, "UI/Quest/QuestDetail.prefab");
}

}  // namespace
