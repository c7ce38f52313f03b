/*
 * Drives the notification manager through the account mirror, as a server answer would, and the
 * toast component directly. The fixture supplies a world, a cover manager and the installed hook,
 * and each test feeds missions with Answer or steps time by hand. The manager tests watch the task
 * and the list, since no toast is ever built there. The last test loads the toast template from
 * disk and checks its values and its replay.
 */
#include "missions/missions/MissionNotificationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "account/mirror/UserData.h"
#include "engine/anim/AnimTemplateTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTemplateTypes.h"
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
    // StartMissionNotification runs its task on the cover manager; without one it logs an error
    // and no task would ever start.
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
  // This fourth mission is first added to the list, and then the whole list is cleared because the
  // task is still waiting for its template.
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
  // Exclude is off again by now, so the restart finds an empty list only because the mission was
  // never stored.
  MissionNotificationManager::RestartNotification();
  EXPECT_FALSE(Manager().AnyAchievedMission());
  EXPECT_FALSE(Manager().IsStartedTask());
}

TEST_F(MissionNotificationTest, AnswersWithoutAchievedMissionsNeverReachTheHandler) {
  // OnAchievedMission adds what it is given without looking at the status, so the empty list shows
  // that these items were held back before it.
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
  // The countdown set at 0 s would end at 3 s; this call at 1 s moves the end to 4 s. The checks
  // at 3.5 s and 4.2 s lie on either side of it.
  toast->StartDestroyTimer();
  world.StepSeconds(2.5f);
  EXPECT_EQ(destroyed, 0);
  world.StepSeconds(0.7f);
  EXPECT_EQ(destroyed, 1);
}

// The shipped toast: its values come from the template, and a toast shown again once its show
// animation is past the threshold plays the show from the start; earlier it keeps running.
TEST_F(MissionNotificationTest, TheShippedToastRestartsItsShowOnlyPastTheThreshold) {
  engine::Resources::SetRoot(engine::testing::SourceRoot() / "data/resources");
  // The UI and animation types must be known before the template is parsed. The toast's own type
  // was already registered by the manager's Setup in the fixture.
  engine::RegisterUiTemplateTypes();
  engine::RegisterAnimTemplateTypes();
  const auto path = engine::testing::SourceRoot() / "data/sample/assets/UI/Mission/Mission_Notification.prefab";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto toastTemplate = engine::Template::ParseText("Mission_Notification", path.string(), text.str(), &error);
  ASSERT_NE(toastTemplate, nullptr) << error;
  engine::Ref<engine::GameObject> object = toastTemplate->Instantiate();
  ASSERT_NE(object, nullptr);
  EXPECT_FALSE(world.HasLog(engine::LogType::Warning, "Template '")) << "a template value was left out";
  auto toast = object->GetComponent<MissionNotification>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->m_destroyTimer, 3.f);
  EXPECT_TRUE(toast->m_restartSetting.Enabled);
  EXPECT_EQ(toast->m_restartSetting.ThresholdTime, 0.5f);
  auto animator = object->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_EQ(toast->m_animator, animator);

  // An empty callback is allowed, because OnDestroy tests it before calling.
  toast->Setup({});
  world.StepSeconds(0.2f);
  // Only 0.2 s of the show has passed, below the 0.5 s threshold, so the timer restarts but the
  // animation does not; a replay would have put normalizedTime back to 0.
  toast->StartDestroyTimer();
  engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName(MissionNotification::kShowState));
  EXPECT_GT(state.normalizedTime, 0.2f) << "re-shown early: the show keeps running";

  world.StepSeconds(1.5f);
  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName(MissionNotification::kShowState));
  // At 1.7 s the show state is over and the threshold passed, so this call replays it and moves
  // the end to 4.7 s. The object is checked at 4.6 s and again at 4.8 s.
  toast->StartDestroyTimer();
  state = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName(MissionNotification::kShowState));
  EXPECT_EQ(state.normalizedTime, 0.f);
  world.StepSeconds(2.9f);
  EXPECT_NE(object, nullptr) << "three seconds from the last show";
  world.StepSeconds(0.2f);
  EXPECT_EQ(object, nullptr);
}

}  // namespace
