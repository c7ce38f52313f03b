#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/StateWorld.h"
#include "foundation/core/cConstData.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/quest/cQuestDataTable.h"

namespace {

struct ProbeService {
  static constexpr const char* kServiceName = "thread probe";
  std::string owner;
};

class ProbeSingleton : public Singleton<ProbeSingleton> {
 public:
  std::string owner;
};

class ProbeSceneManager : public SceneSingleton<ProbeSceneManager> {};

struct FreedProbe {
  std::string owner;
};

// The quest rows of the sample master data, read from the file as the table loader reads it.
std::shared_ptr<const cQuestDataTable> SampleQuests() {
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data/quest_data.asset");
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.contains("data")) return nullptr;
  engine::ScriptableAsset asset("quest_data.asset", doc.value("type", std::string()), doc.at("data"));
  return asset.As<cQuestDataTable>();
}

// One quest row of the table, alone in a table of its own.
std::shared_ptr<const cQuestDataTable> OnlyQuest(const cQuestDataTable& all, int id) {
  auto one = std::make_shared<cQuestDataTable>();
  if (const cQuestData* row = all.GetData(id)) one->table.push_back(*row);
  return one;
}

void UseQuests(std::shared_ptr<const cQuestDataTable> quests) {
  QuestDataBase::Instance()->SetTables(std::move(quests), std::make_shared<cQuestChapterTable>(),
                                       std::make_shared<cQuestTrainingDataTable>(),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
}

// What a thread sees of the states the test sets.
struct Seen {
  bool serviceBound = false;
  std::string service;
  std::string singleton;
  std::string bundleVersion;
  std::string quest;  // the name of the thread's own quest row
  bool otherQuest = false;
  bool sceneEmpty = false;
  bool sceneOwn = false;
};

Seen Look(const engine::Ref<ProbeSceneManager>& own, int questId, int otherQuestId) {
  Seen seen;
  seen.serviceBound = ServiceLocator::IsBound<ProbeService>();
  if (seen.serviceBound) seen.service = ServiceLocator::Find<ProbeService>()->owner;
  seen.singleton = ProbeSingleton::Instance()->owner;
  seen.bundleVersion = cConstData::AbVer();
  seen.quest = QuestDataBase::Instance()->GetDataFromId(questId).Name();
  seen.otherQuest = QuestDataBase::Instance()->GetDataFromId(otherQuestId).Row() != nullptr;
  seen.sceneEmpty = ProbeSceneManager::Instance() == nullptr;
  seen.sceneOwn = own != nullptr && ProbeSceneManager::Instance() == own;
  return seen;
}

// Lets the workers meet at a point and take the engine in turns: the engine's steps (objects,
// the log) never overlap, so the case holds whether or not the scene graph is the thread's own.
class Meeting {
 public:
  explicit Meeting(int parties) : m_parties(parties) {}

  void Arrive() {
    std::unique_lock lock(m_mutex);
    const int round = m_round;
    if (++m_arrived == m_parties) {
      m_arrived = 0;
      ++m_round;
      m_changed.notify_all();
      return;
    }
    m_changed.wait(lock, [&] { return m_round != round; });
  }

  std::mutex& Engine() { return m_engine; }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::mutex m_engine;
  int m_parties;
  int m_arrived = 0;
  int m_round = 0;
};

struct WorkerReport {
  Seen atStart;
  Seen afterSetup;
  Seen afterBoth;  // once the other worker set up its own
  Seen afterReset;
};

void Work(Meeting& meeting, const std::string& name, int questId, int otherQuestId, WorkerReport& report) {
  std::unique_lock engine(meeting.Engine());
  engine::ResetAllStatics();
  engine::Application::SetIsPlaying(true);
  report.atStart = Look(nullptr, questId, otherQuestId);

  ServiceLocator::Bind<ProbeService>(std::make_shared<ProbeService>(ProbeService{name}));
  ProbeSingleton::Instance()->owner = name;
  cConstData::AbVer() = name;
  WorldStatic<FreedProbe>().owner = name;
  const auto all = SampleQuests();
  if (all != nullptr) UseQuests(OnlyQuest(*all, questId));
  engine::Ref<engine::GameObject> host = engine::GameObject::Create("Probe " + name);
  engine::Ref<ProbeSceneManager> own = host->AddComponent<ProbeSceneManager>();
  // A scene search finds live objects only: the next thread's registration meets none of this one.
  host->SetActive(false);
  report.afterSetup = Look(own, questId, otherQuestId);
  engine.unlock();

  meeting.Arrive();  // both set up
  engine.lock();
  report.afterBoth = Look(own, questId, otherQuestId);
  engine.unlock();
  meeting.Arrive();  // both looked

  engine.lock();
  engine::DestroyImmediate(host);
  engine::ResetAllStatics();
  report.afterReset = Look(nullptr, questId, otherQuestId);
  engine::ResetAllStatics();
}

TEST(ThreadStatesTest, TwoWorkersAtOnceSeeOnlyTheirOwnAndLeaveTheMainThreadsAlone) {
  engine::testing::World world;
  const auto all = SampleQuests();
  ASSERT_NE(all, nullptr);
  ASSERT_NE(all->GetData(1), nullptr);
  ASSERT_NE(all->GetData(2), nullptr);
  const std::string firstQuest = all->GetData(1)->name;
  const std::string secondQuest = all->GetData(2)->name;

  // The main thread's own: quest 9101 alone, its service, singleton, version and scene manager.
  ServiceLocator::Bind<ProbeService>(std::make_shared<ProbeService>(ProbeService{"main"}));
  ProbeSingleton::Instance()->owner = "main";
  cConstData::AbVer() = "main";
  WorldStatic<FreedProbe>().owner = "main";
  UseQuests(OnlyQuest(*all, 9101));
  engine::Ref<engine::GameObject> mainHost = engine::GameObject::Create("Probe main");
  engine::Ref<ProbeSceneManager> mainOwn = mainHost->AddComponent<ProbeSceneManager>();
  mainHost->SetActive(false);
  ASSERT_TRUE(Look(mainOwn, 9101, 1).sceneOwn);

  Meeting meeting(2);
  WorkerReport first;
  WorkerReport second;
  {
    std::thread a([&] { Work(meeting, "first", 1, 2, first); });
    std::thread b([&] { Work(meeting, "second", 2, 1, second); });
    a.join();
    b.join();
  }

  for (const auto* report : {&first, &second}) {
    SCOPED_TRACE(report == &first ? "first" : "second");
    // From nothing: none of the main thread's states reach a worker.
    EXPECT_FALSE(report->atStart.serviceBound);
    EXPECT_EQ(report->atStart.singleton, "");
    EXPECT_EQ(report->atStart.bundleVersion, "");
    EXPECT_EQ(report->atStart.quest, "");
    EXPECT_TRUE(report->atStart.sceneEmpty);
    // Set up, and still its own once the other set up too.
    for (const Seen* seen : {&report->afterSetup, &report->afterBoth}) {
      const std::string name = report == &first ? "first" : "second";
      EXPECT_EQ(seen->service, name);
      EXPECT_EQ(seen->singleton, name);
      EXPECT_EQ(seen->bundleVersion, name);
      EXPECT_EQ(seen->quest, report == &first ? firstQuest : secondQuest);
      EXPECT_FALSE(seen->otherQuest);
      EXPECT_TRUE(seen->sceneOwn);
    }
    // Its own reset empties its own.
    EXPECT_FALSE(report->afterReset.serviceBound);
    EXPECT_EQ(report->afterReset.singleton, "");
    EXPECT_EQ(report->afterReset.bundleVersion, "");
    EXPECT_EQ(report->afterReset.quest, "");
    EXPECT_TRUE(report->afterReset.sceneEmpty);
  }

  const Seen mine = Look(mainOwn, 9101, 1);
  EXPECT_EQ(mine.service, "main");
  EXPECT_EQ(mine.singleton, "main");
  EXPECT_EQ(mine.bundleVersion, "main");
  EXPECT_EQ(mine.quest, all->GetData(9101)->name);
  EXPECT_FALSE(mine.otherQuest);
  EXPECT_TRUE(mine.sceneOwn);
  EXPECT_EQ(WorldStatic<FreedProbe>().owner, "main");
}

// A worker's default world goes with the thread, while still current: a state freed there that
// looks at its neighbours finds them, not a fresh world.
struct NeighbourProbe {
  std::string name;
};
struct FreeingProbe {
  std::string* seen = nullptr;
  ~FreeingProbe() {
    if (seen != nullptr) *seen = WorldStatic<NeighbourProbe>().name;
  }
};

TEST(ThreadStatesTest, AWorkersOwnWorldIsFreedWhileCurrentAtItsEnd) {
  engine::ResetAllStatics();
  std::string seen = "none";
  std::thread([&] {
    WorldStatic<NeighbourProbe>().name = "neighbour";
    WorldStatic<FreeingProbe>().seen = &seen;
  }).join();
  EXPECT_EQ(seen, "neighbour");
  EXPECT_EQ(WorldStatic<NeighbourProbe>().name, "");  // the main thread's own is untouched
}

}  // namespace
