#include "missions/missions/MissionNotificationManager.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/missions/cMissionDataTable.h"

namespace {

std::shared_ptr<MissionItemState> Item(MissionStatus status) {
  return std::make_shared<MissionItemState>(std::make_shared<cMissionData>(), status);
}

// No resource loader here: the toast template never arrives, so the task keeps waiting, as it
// does when the asset is missing.
class MissionNotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("Covers")->AddComponent<CanvasCoverManager>();
    MissionNotificationManager::Instance()->Setup();
  }
  void Answer(std::vector<std::shared_ptr<MissionItemState>> items) {
    UserData::Instance()->UpdateMissionState(MissionState(items, {}));
  }
  MissionNotificationManager& Manager() { return *MissionNotificationManager::Instance(); }

  engine::testing::World world;
};

TEST_F(MissionNotificationTest, AchievementsStartOneTaskAndLaterOnesAreAbsorbed) {
  Answer({Item(MissionStatus::Achieved), Item(MissionStatus::Achieved), Item(MissionStatus::Achieved)});
  EXPECT_TRUE(Manager().IsStartedTask());
  EXPECT_TRUE(Manager().AnyAchievedMission());
  world.Step(3);
  Answer({Item(MissionStatus::Achieved)});
  EXPECT_FALSE(Manager().AnyAchievedMission()) << "the running task's toast covers them";
  EXPECT_TRUE(Manager().IsStartedTask());
}

TEST_F(MissionNotificationTest, StopHoldsAchievementsUntilRestart) {
  MissionNotificationManager::SetStopNotification(true);
  Answer({Item(MissionStatus::Achieved)});
  EXPECT_FALSE(Manager().IsStartedTask());
  EXPECT_TRUE(Manager().AnyAchievedMission());
  MissionNotificationManager::RestartNotification();
  EXPECT_FALSE(MissionNotificationManager::IsStop());
  EXPECT_TRUE(Manager().IsStartedTask());
}

TEST_F(MissionNotificationTest, ExcludedAchievementsAreNeverShown) {
  MissionNotificationManager::SetExclude(true);
  Answer({Item(MissionStatus::Achieved)});
  MissionNotificationManager::SetExclude(false);
  MissionNotificationManager::RestartNotification();
  EXPECT_FALSE(Manager().AnyAchievedMission());
  EXPECT_FALSE(Manager().IsStartedTask());
}

TEST_F(MissionNotificationTest, AnswersWithoutAchievedMissionsNeverReachTheHandler) {
  Answer({Item(MissionStatus::InProgress), Item(MissionStatus::Received)});
  EXPECT_FALSE(Manager().AnyAchievedMission());
  EXPECT_FALSE(Manager().IsStartedTask());
}

TEST_F(MissionNotificationTest, ClearingTheManagerRemovesItsHandler) {
  Manager().Clear();
  EXPECT_FALSE(UserData::Instance()->AchievedMissionHook);
}

TEST_F(MissionNotificationTest, TheToastStaysThreeSecondsFromItsLastShow) {
  auto toast = engine::GameObject::Create("Toast")->AddComponent<MissionNotification>();
  int destroyed = 0;
  toast->Setup([&] { ++destroyed; });
  world.StepSeconds(1.0f);
  toast->StartDestroyTimer();
  world.StepSeconds(2.5f);
  EXPECT_EQ(destroyed, 0);
  world.StepSeconds(0.7f);
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
