// The Quest state opens the event, boss challenge, dungeon and dungeon-attack pages from their
// templates, behind the loading cover where the page sets up over frames.
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "missions/missions/MissionPages.h"
#include "quest/QuestRoadTestSupport.h"
#include "quest/QuestTemplateTypes.h"
#include "quest/pages/boss/cQuestStatePageBossChallenge.h"
#include "quest/pages/dungeon/cQuestStatePageDungeon.h"
#include "quest/pages/dungeon/cQuestStatePageDungeonAttack.h"
#include "quest/pages/event/EventBackBase.h"
#include "quest/pages/event/cQuestStatePageEvent.h"
#include "quest/state/QuestStateController.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// A back screen whose set-up fails after a frame.
class QuestPagesOpeningFailingBack : public engine::Cloneable<QuestPagesOpeningFailingBack, EventBackBase> {
 public:
  // Returning a routine, and not an empty optional, gives the caller work to wait for, so the
  // failure comes up during the page's asynchronous set-up.
  std::optional<engine::Routine> SetupAsync() override { return Fail(); }

 private:
  static engine::Routine Fail() {
    // The yield comes first so that the exception leaves a resumed routine a frame later, and not
    // the call that created it.
    co_yield nullptr;
    throw std::runtime_error("the back screen's request failed");
  }
};

class QuestPagesOpeningTest : public quest_test::QuestWorld {
 protected:
  // Order matters here: template types are registered before a page can be asked for, both tables
  // are filled before Load(), and the controller that takes the commands is created last.
  void SetUp() override {
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
    managers =
        uipages_test::InstallPageManagers({WindowPageManager::ParentType::Main, WindowPageManager::ParentType::State});
    RegisterQuestTemplateTypes();
    RegisterMissionTemplateTypes();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    quests.table = {Quest(10300, eQuestCategory::BossChallenge, 0), Quest(10301, eQuestCategory::BossChallenge, 0),
                    Quest(7601, eQuestCategory::NormalDungeon, 0),  Quest(7701, eQuestCategory::PremiumDungeon, 0),
                    Quest(7101, eQuestCategory::Event, 710),        Quest(7201, eQuestCategory::Event, 720)};
    // The second number ties an event to its quest: event 71 and quest 7101 share 710, event 72
    // and quest 7201 share 720.
    cEventData plain = Event(71, 710);
    plain.tag = "plain";
    plain.resource_id = "plain";
    // The dungeon-attack type is what sends quest 7201 to the dungeon-attack page, although its
    // category is Event just like that of 7101.
    cEventData attack = Event(72, 720, cEventData::TypeDungeonAttack);
    attack.tag = "attack";
    events.table = {plain, attack};
    Load();
    controller = engine::GameObject::Create("Home_Quest")->AddComponent<QuestStateController>();
  }
  // Sends the quest's command and waits in two stages, first for a page object of type T to exist,
  // then for the page manager to report it open. The page is chosen by questId and T; type only
  // names it in the failure message.
  template <class T>
  engine::Ref<T> Open(eQuestStateType type, int questId) {
    controller->ActSubFunction(std::make_shared<QuestStateController::StateCmd>(questId, false));
    w.world.StepUntil([] { return engine::FindObjectOfType<T>() != nullptr; }, 300);
    engine::Ref<T> page = engine::FindObjectOfType<T>();
    // A null result lets the caller's ASSERT_NE stop the test. A page that exists but never opens
    // is still returned, with a failure recorded by the EXPECT above the return.
    if (page == nullptr) return nullptr;
    w.world.StepUntil([&] { return managers.pages->IsOpened<T>(); }, 300);
    EXPECT_TRUE(managers.pages->IsOpened<T>()) << cQuestStateTypeExpand::GetName(type);
    return page;
  }

  // Builds a bundle in memory whose event_back prefab carries the failing component. The
  // registered name and the type in the JSON must match, or the prefab could not find its
  // component. It has to run before the command that opens the page, and returns void because the
  // ASSERT macros need that.
  void AddFailingBack(const std::string& resourceId) {
    engine::ComponentRegistry::Register<QuestPagesOpeningFailingBack>("QuestPagesOpeningFailingBack", {});
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Event/" + resourceId));
    std::string error;
    ASSERT_TRUE(builder.AddAsset(
        "event_back.prefab", R"({"name": "event_back", "components": [{"type": "QuestPagesOpeningFailingBack"}]})", &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    // The fixture holds the bundle, so it is not released when this helper returns.
    bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  }

  uipages_test::PageManagers managers;
  engine::Ref<QuestStateController> controller;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
};

// One controller takes four commands in a row. Each wait looks for a different page class, so a
// page left from an earlier command cannot satisfy it.
TEST_F(QuestPagesOpeningTest, EachPageTypeOpensItsOwnPage) {
  auto boss = Open<cQuestStatePageBossChallenge>(eQuestStateType::BossChallenge, 10301);
  ASSERT_NE(boss, nullptr);
  // Quests 10300 and 10301 are both boss challenges, but 10300 is left out because the next id is
  // in the list too.
  EXPECT_EQ(boss->Cards().size(), 1u);
  EXPECT_EQ(boss->SelectedQuest()->Id(), 10301);

  auto dungeon = Open<cQuestStatePageDungeon>(eQuestStateType::Dungeon, 7701);
  ASSERT_NE(dungeon, nullptr);
  EXPECT_EQ(dungeon->SelectedQuest()->Id(), 7701);

  auto event = Open<cQuestStatePageEvent>(eQuestStateType::Event, 7101);
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(event->EventData());
  EXPECT_EQ(event->EventData()->id, 71);
  EXPECT_NE(event->m_scrollView, nullptr);
  EXPECT_EQ(event->SelectedQuest()->Id(), 7101);

  auto attack = Open<cQuestStatePageDungeonAttack>(eQuestStateType::DungeonAttack, 7201);
  ASSERT_NE(attack, nullptr);
  ASSERT_TRUE(attack->EventData());
  EXPECT_EQ(attack->EventData()->id, 72);
  EXPECT_EQ(attack->SelectedQuest()->Id(), 7201);
}

// Sends the command directly, since Open() expects the page to end up open and would record a
// failure here.
TEST_F(QuestPagesOpeningTest, AnEventPageWhoseBackScreenFailsIsDestroyedBeforeItOpens) {
  AddFailingBack("plain");
  controller->ActSubFunction(std::make_shared<QuestStateController::StateCmd>(7101, false));
  w.world.StepUntil([this] { return w.world.HasLog(engine::LogType::Error, "failed to set up"); }, 300);
  // The extra steps give a late opening time to show itself before the checks below.
  w.world.Step(10);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "the page Event failed to set up"));
  EXPECT_EQ(engine::FindObjectOfType<cQuestStatePageEvent>(true), nullptr);
  EXPECT_FALSE(managers.pages->IsOpened<cQuestStatePageEvent>());
}

}  // namespace
