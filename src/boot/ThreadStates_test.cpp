/*
 * Checks that state kept per thread (bound services, singletons, constants, master data, scene
 * singletons and WorldStatic values) stays apart between threads. The main thread sets up its own
 * copy, then two workers each set up theirs, look at it, meet, look again and reset. ThreadLook
 * gathers what a thread sees into a ThreadSeen, and the main thread compares these snapshots after
 * joining the workers. A second test covers the order in which a worker's world is freed when its
 * thread ends.
 */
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

// Each probe carries an owner string, so reading it tells whose copy a thread has reached.
struct ThreadProbeService {
  static constexpr const char* kServiceName = "thread probe";
  std::string owner;
};

class ThreadProbeSingleton : public Singleton<ThreadProbeSingleton> {
 public:
  std::string owner;
};

class ThreadProbeSceneManager : public SceneSingleton<ThreadProbeSceneManager> {};

// Reached through WorldStatic alone, with neither a locator nor a singleton base in between.
struct ThreadFreedProbe {
  std::string owner;
};

// The quest rows of the sample master data, read from the file as the table loader reads it.
std::shared_ptr<const cQuestDataTable> ThreadSampleQuests() {
  // The path starts at the source root, so the working directory of the test run doesn't matter.
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data/quest_data.asset");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions switched off, a missing file (empty text) or malformed JSON yields a discarded
  // value, which becomes a null table below.
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.contains("data")) return nullptr;
  engine::ScriptableAsset asset("quest_data.asset", doc.value("type", std::string()), doc.at("data"));
  return asset.As<cQuestDataTable>();
}

// One quest row of the table, alone in a table of its own.
std::shared_ptr<const cQuestDataTable> ThreadOnlyQuest(const cQuestDataTable& all, int id) {
  auto one = std::make_shared<cQuestDataTable>();
  // An id that isn't in the table leaves the new table empty, not null.
  if (const cQuestData* row = all.GetData(id)) one->table.push_back(*row);
  return one;
}

// The chapter, training and release condition tables are fresh and empty, so the quest rows are
// the only data that can tell two threads apart.
void ThreadUseQuests(std::shared_ptr<const cQuestDataTable> quests) {
  QuestDataBase::Instance()->SetTables(std::move(quests), std::make_shared<cQuestChapterTable>(),
                                       std::make_shared<cQuestTrainingDataTable>(),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
}

// What a thread sees of the states the test sets.
struct ThreadSeen {
  bool serviceBound = false;
  std::string service;
  std::string singleton;
  std::string bundleVersion;
  std::string quest;  // the name of the thread's own quest row
  bool otherQuest = false;
  bool sceneEmpty = false;
  bool sceneOwn = false;
};

// Takes the snapshot on the calling thread, so the same code gives different results depending on
// who runs it. A null `own` means the thread has no scene manager yet, and sceneOwn then stays
// false.
ThreadSeen ThreadLook(const engine::Ref<ThreadProbeSceneManager>& own, int questId, int otherQuestId) {
  ThreadSeen seen;
  seen.serviceBound = ServiceLocator::IsBound<ThreadProbeService>();
  // Find is called only once IsBound has said yes, because the locator logs a lookup that finds
  // nothing.
  if (seen.serviceBound) seen.service = ServiceLocator::Find<ThreadProbeService>()->owner;
  seen.singleton = ThreadProbeSingleton::Instance()->owner;
  seen.bundleVersion = cConstData::AbVer();
  seen.quest = QuestDataBase::Instance()->GetDataFromId(questId).Name();
  // Asks for the row the other worker holds; finding it would mean that the two share one quest
  // table.
  seen.otherQuest = QuestDataBase::Instance()->GetDataFromId(otherQuestId).Row() != nullptr;
  seen.sceneEmpty = ThreadProbeSceneManager::Instance() == nullptr;
  seen.sceneOwn = own != nullptr && ThreadProbeSceneManager::Instance() == own;
  return seen;
}

// Lets the workers meet at a point, so each looks while the other's states are all in place.
class ThreadMeeting {
 public:
  // The count must equal the number of threads that call Arrive in each round; with fewer, those
  // waiting never wake.
  explicit ThreadMeeting(int parties) : m_parties(parties) {}

  // With two parties, the first caller raises m_arrived to 1 and waits on round 0. The second
  // raises it to 2, sets it back to 0, moves m_round to 1 and wakes the first.
  void Arrive() {
    std::unique_lock lock(m_mutex);
    // Each waiter remembers its own round, so a spurious wake-up sends it back to waiting, and a
    // thread that is already arriving for the next round can't hold it up.
    const int round = m_round;
    if (++m_arrived == m_parties) {
      m_arrived = 0;
      ++m_round;
      m_changed.notify_all();
      return;
    }
    m_changed.wait(lock, [&] { return m_round != round; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_parties;
  int m_arrived = 0;
  int m_round = 0;
};

// Each report is written by one worker and read only after that worker is joined, so it needs no
// lock.
struct ThreadWorkerReport {
  ThreadSeen atStart;
  ThreadSeen afterSetup;
  ThreadSeen afterBoth;  // once the other worker set up its own
  ThreadSeen afterReset;
};

// The body of one worker: look at the untouched state, set up everything under `name`, look before
// and after the other worker is ready, then tear down and look once more.
void ThreadWork(ThreadMeeting& meeting, const std::string& name, int questId, int otherQuestId, ThreadWorkerReport& report) {
  engine::ResetAllStatics();
  engine::Application::SetIsPlaying(true);
  report.atStart = ThreadLook(nullptr, questId, otherQuestId);

  ServiceLocator::Bind<ThreadProbeService>(std::make_shared<ThreadProbeService>(ThreadProbeService{name}));
  ThreadProbeSingleton::Instance()->owner = name;
  cConstData::AbVer() = name;
  WorldStatic<ThreadFreedProbe>().owner = name;
  const auto all = ThreadSampleQuests();
  if (all != nullptr) ThreadUseQuests(ThreadOnlyQuest(*all, questId));
  engine::Ref<engine::GameObject> host = engine::GameObject::Create("Probe " + name);
  engine::Ref<ThreadProbeSceneManager> own = host->AddComponent<ThreadProbeSceneManager>();
  report.afterSetup = ThreadLook(own, questId, otherQuestId);

  // Without this meeting one worker might finish before the other starts, and the later look would
  // prove nothing about both being set up together.
  meeting.Arrive();  // both set up
  report.afterBoth = ThreadLook(own, questId, otherQuestId);
  // Holds back the teardown below until the other worker has taken its look, so that look happens
  // while both sets of state still exist.
  meeting.Arrive();  // both looked

  engine::DestroyImmediate(host);
  engine::ResetAllStatics();
  report.afterReset = ThreadLook(nullptr, questId, otherQuestId);
  // The look just taken goes through Instance() and can bring singletons back, so the statics are
  // emptied again before the thread ends.
  engine::ResetAllStatics();
}

TEST(ThreadStatesTest, TwoWorkersAtOnceSeeOnlyTheirOwnAndLeaveTheMainThreadsAlone) {
  engine::testing::World world;
  const auto all = ThreadSampleQuests();
  // These three are fatal assertions because the lines after them dereference the table and its
  // rows.
  ASSERT_NE(all, nullptr);
  ASSERT_NE(all->GetData(1), nullptr);
  ASSERT_NE(all->GetData(2), nullptr);
  // The expected names are read from the sample file, so an edited quest name there doesn't break
  // the test.
  const std::string firstQuest = all->GetData(1)->name;
  const std::string secondQuest = all->GetData(2)->name;

  // The main thread's own: quest 9101 alone, its service, singleton, version and scene manager.
  ServiceLocator::Bind<ThreadProbeService>(std::make_shared<ThreadProbeService>(ThreadProbeService{"main"}));
  ThreadProbeSingleton::Instance()->owner = "main";
  cConstData::AbVer() = "main";
  WorldStatic<ThreadFreedProbe>().owner = "main";
  ThreadUseQuests(ThreadOnlyQuest(*all, 9101));
  engine::Ref<engine::GameObject> mainHost = engine::GameObject::Create("Probe main");
  engine::Ref<ThreadProbeSceneManager> mainOwn = mainHost->AddComponent<ThreadProbeSceneManager>();
  // The manager must stay the current instance even with its host inactive; the next line confirms
  // this before a worker starts.
  mainHost->SetActive(false);
  ASSERT_TRUE(ThreadLook(mainOwn, 9101, 1).sceneOwn);

  ThreadMeeting meeting(2);
  ThreadWorkerReport first;
  ThreadWorkerReport second;
  {
    // The quest ids are crossed: the first worker holds row 1 and looks for row 2, the second
    // holds row 2 and looks for row 1. Both threads are joined within this block, so the locals
    // they capture by reference outlive them.
    std::thread a([&] { ThreadWork(meeting, "first", 1, 2, first); });
    std::thread b([&] { ThreadWork(meeting, "second", 2, 1, second); });
    a.join();
    b.join();
  }

  for (const auto* report : {&first, &second}) {
    // Names the worker in a failure message, since both pass through the same expectations.
    SCOPED_TRACE(report == &first ? "first" : "second");
    // From nothing: none of the main thread's states reach a worker.
    EXPECT_FALSE(report->atStart.serviceBound);
    EXPECT_EQ(report->atStart.singleton, "");
    EXPECT_EQ(report->atStart.bundleVersion, "");
    EXPECT_EQ(report->atStart.quest, "");
    EXPECT_TRUE(report->atStart.sceneEmpty);
    // Set up, and still its own once the other set up too.
    for (const ThreadSeen* seen : {&report->afterSetup, &report->afterBoth}) {
      const std::string name = report == &first ? "first" : "second";
      EXPECT_EQ(seen->service, name);
      EXPECT_EQ(seen->singleton, name);
      EXPECT_EQ(seen->bundleVersion, name);
      EXPECT_EQ(seen->quest, report == &first ? firstQuest : secondQuest);
      // The first worker's table holds row 1 alone, so row 2 turning up would have come from the
      // second worker.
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

  // Taken after both workers have reset their statics, so it also shows that a reset on one thread
  // leaves the main thread's state standing.
  const ThreadSeen mine = ThreadLook(mainOwn, 9101, 1);
  EXPECT_EQ(mine.service, "main");
  EXPECT_EQ(mine.singleton, "main");
  EXPECT_EQ(mine.bundleVersion, "main");
  EXPECT_EQ(mine.quest, all->GetData(9101)->name);
  EXPECT_FALSE(mine.otherQuest);
  EXPECT_TRUE(mine.sceneOwn);
  // ThreadSeen has no field for this probe, so it is read directly.
  EXPECT_EQ(WorldStatic<ThreadFreedProbe>().owner, "main");
}

// A worker's default world goes with the thread, while still current: a state freed there that
// looks at its neighbours finds them, not a fresh world.
struct ThreadNeighbourProbe {
  std::string name;
};
// Its destructor copies the neighbour's name out, which records what WorldStatic returns at the
// moment of freeing.
struct ThreadFreeingProbe {
  std::string* seen = nullptr;
  ~ThreadFreeingProbe() {
    // An instance that was never given a target writes nothing.
    if (seen != nullptr) *seen = WorldStatic<ThreadNeighbourProbe>().name;
  }
};

TEST(ThreadStatesTest, AWorkersOwnWorldIsFreedWhileCurrentAtItsEnd) {
  engine::ResetAllStatics();
  std::string seen = "none";
  // The destructor writes into the main thread's local string. The join waits for the thread's
  // end, so the string is complete when it is read.
  std::thread([&] {
    WorldStatic<ThreadNeighbourProbe>().name = "neighbour";
    WorldStatic<ThreadFreeingProbe>().seen = &seen;
  }).join();
  // "none" would mean the destructor had not run by the join; an empty string would mean it had
  // looked into a fresh world.
  EXPECT_EQ(seen, "neighbour");
  EXPECT_EQ(WorldStatic<ThreadNeighbourProbe>().name, "");  // the main thread's own is untouched
}

}  // namespace
