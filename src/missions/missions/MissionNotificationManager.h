#pragma once

#include <memory>
#include <vector>

#include "account/states/missions/MissionItemState.h"
#include "account/states/missions/MissionState.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/Singleton.h"

class MissionNotification;

// Turns newly achieved missions into one toast at the top of the screen. "Stop" holds toasts
// until RestartNotification (around result screens, level-ups and the day change); "exclude"
// drops them (while the day change reloads every mission).
class MissionNotificationManager : public Singleton<MissionNotificationManager> {
 public:
  static constexpr const char* kTemplatePath = "UI/Mission/Mission_Notification";

  // The switches, read and set by the request and screen flows.
  static bool IsStop() { return Instance()->m_isStop; }
  static void SetStop(bool stop) { Instance()->m_isStop = stop; }
  static void SetStopNotification(bool isActive) { SetStop(isActive); }
  static bool IsExclude() { return Instance()->m_isExclude; }
  static void SetExclude(bool isActive) { Instance()->m_isExclude = isActive; }
  static void RestartNotification();

  // Installs the handler of newly achieved missions on the account mirror.
  void Setup();
  void StartMissionNotification();
  void StartMissionNotification(const std::vector<std::shared_ptr<MissionItemState>>& missionItemStates);

  bool IsStartedTask() const { return m_missionNotificationTask.IsRunning(); }
  bool AnyAchievedMission() const { return !m_achievedMissionList.empty(); }
  engine::Ref<MissionNotification> CurrentToast() const { return m_missionNotification; }

 protected:
  void ActClear() override;

 private:
  void OnAchievedMission(const MissionState& state);
  static engine::Routine NotificationTask(std::shared_ptr<MissionNotificationManager> self);

  bool m_isExclude = false;
  bool m_isStop = false;
  std::shared_ptr<engine::Template> m_missionNotificationTemplate;
  bool m_templateRequested = false;
  engine::RoutineHandle m_missionNotificationTask;
  engine::Ref<MissionNotification> m_missionNotification;
  std::vector<std::shared_ptr<MissionItemState>> m_achievedMissionList;
};

// The toast: it stays for a few seconds of real time, longer when shown again meanwhile.
class MissionNotification : public engine::Behaviour {
 public:
  struct RestartSetting {
    bool Enabled = false;
    float ThresholdTime = 0.f;
  };
  static constexpr const char* kShowState = "Mission_Notification_Show";

  // Lets the toast template name this component and set its values.
  static void RegisterTemplateType();

  float m_destroyTimer = 3.f;
  engine::Ref<engine::Animator> m_animator;  // the object's own animator when unset
  RestartSetting m_restartSetting;
  std::function<void()> OnDestroyAction;

  void Setup(std::function<void()> onDestroyAction);
  void StartDestroyTimer();
  void RestartIfNeeded();

 protected:
  void OnDestroy() override;

 private:
  static engine::Routine DestroyTimer(engine::Ref<MissionNotification> self, float seconds);
  engine::RoutineHandle m_destroyTimerTask;
};
