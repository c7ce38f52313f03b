/*
 * Collects newly achieved missions and shows one toast for the whole batch. The account mirror
 * calls the hook installed by Setup, OnAchievedMission extends the list, and
 * StartMissionNotification either starts NotificationTask, keeps the list for later or lets a
 * running task cover it. The task waits for the toast template, shows or prolongs the toast, then
 * empties the list. The toast counts down by itself and reports its destruction through a
 * callback, after which the next task builds a new one.
 */
#include "missions/missions/MissionNotificationManager.h"

#include "account/mirror/UserData.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"

// The stop flag has to drop first: StartMissionNotification returns early while it is set, and the
// held list would stay unshown.
void MissionNotificationManager::RestartNotification() {
  const auto& self = Instance();
  self->m_isStop = false;
  self->StartMissionNotification();
}

void MissionNotificationManager::Setup() {
  MissionNotification::RegisterTemplateType();
  UserData::Instance()->AchievedMissionHook = [](const MissionState& state) { Instance()->OnAchievedMission(state); };
}

void MissionNotificationManager::ActClear() { UserData::Instance()->AchievedMissionHook = nullptr; }

// Excluded missions are turned away before they reach the list, so a later RestartNotification has
// nothing of them to show.
void MissionNotificationManager::OnAchievedMission(const MissionState& state) {
  if (m_isExclude) return;
  for (const auto& item : state.MissionStates()) m_achievedMissionList.push_back(item);
  StartMissionNotification();
}

void MissionNotificationManager::StartMissionNotification() { StartMissionNotification(m_achievedMissionList); }

// The order of the checks matters. A running task absorbs the list even while stop is set; with no
// task, stop returns with the list intact, which is what RestartNotification later picks up. A
// missing host also leaves the list in place for the next call.
void MissionNotificationManager::StartMissionNotification(const std::vector<std::shared_ptr<MissionItemState>>&) {
  if (m_achievedMissionList.empty()) return;
  // The toast the running task is about to show covers these too.
  if (IsStartedTask()) {
    m_achievedMissionList.clear();
    return;
  }
  if (m_isStop) return;
  engine::Ref<CanvasCoverManager> host = CanvasCoverManager::Instance();
  if (host == nullptr) {
    engine::Debug::LogError("missions: no cover manager to host the mission toast");
    return;
  }
  m_missionNotificationTask = host->StartRoutine(NotificationTask(Instance()));
}

// The shared pointer is taken by value, so the manager stays alive across the waits; the load and
// toast callbacks hold weak pointers and do not prolong its life.
engine::Routine MissionNotificationManager::NotificationTask(std::shared_ptr<MissionNotificationManager> self) {
  if (self->m_missionNotificationTemplate == nullptr && !self->m_templateRequested) {
    if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) {
      self->m_templateRequested = true;
      std::weak_ptr<MissionNotificationManager> weak = self;
      loader->LoadAssetAsync<engine::Template>(kTemplatePath, [weak](std::shared_ptr<engine::Template> loaded) {
        auto owner = weak.lock();
        if (owner == nullptr) return;
        owner->m_templateRequested = false;
        owner->m_missionNotificationTemplate = std::move(loaded);
      });
    }
  }
  // A template that never comes keeps this task waiting; later achievements are absorbed.
  while (self->m_missionNotificationTemplate == nullptr) co_yield nullptr;

  if (self->m_missionNotification != nullptr) {
    self->m_missionNotification->StartDestroyTimer();
  } else {
    engine::Ref<SceneChanger> changer = SceneChanger::Instance();
    engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
    engine::Ref<engine::Transform> parent = scene != nullptr ? scene->GetUICanvas(UICanvasType::TopPopup) : nullptr;
    engine::Ref<engine::GameObject> object = self->m_missionNotificationTemplate->Instantiate(parent.get());
    if (object != nullptr) {
      engine::Ref<MissionNotification> toast = object->GetComponent<MissionNotification>();
      // A template that does not carry the component still works, with the default three seconds
      // and no replay.
      if (toast == nullptr) toast = object->AddComponent<MissionNotification>();
      std::weak_ptr<MissionNotificationManager> weak = self;
      toast->Setup([weak] {
        if (auto owner = weak.lock()) owner->m_missionNotification = nullptr;
      });
      self->m_missionNotification = toast;
    }
  }
  self->m_achievedMissionList.clear();
  self->m_missionNotificationTask = {};
}

void MissionNotification::Setup(std::function<void()> onDestroyAction) {
  OnDestroyAction = std::move(onDestroyAction);
  StartDestroyTimer();
}

void MissionNotification::StartDestroyTimer() {
  // Without stopping the old countdown, it would destroy the toast at its first deadline. Shown at
  // 0 s and again at 1 s with a 3 s timer, the toast goes at 4 s. A first show has no running
  // timer and so skips the replay check.
  if (m_destroyTimerTask.IsRunning()) {
    StopRoutine(m_destroyTimerTask);
    RestartIfNeeded();
  }
  m_destroyTimerTask = StartRoutine(DestroyTimer(engine::Ref<MissionNotification>(this), m_destroyTimer));
}

engine::Routine MissionNotification::DestroyTimer(engine::Ref<MissionNotification> self, float seconds) {
  co_yield engine::WaitForSecondsRealtime{seconds};
  if (self != nullptr) engine::Destroy(self->gameObject());
}

void MissionNotification::RestartIfNeeded() {
  engine::Ref<engine::Animator> animator =
      m_animator != nullptr ? m_animator : gameObject()->GetComponent<engine::Animator>();
  if (animator == nullptr || !m_restartSetting.Enabled) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // The product is the time spent in the current state in seconds: 0.3 of a 2 s state is 0.6 s,
  // which passes a 0.5 s threshold and replays the show from its start.
  if (state.normalizedTime * state.length >= m_restartSetting.ThresholdTime) animator->Play(kShowState, 0, 0.f);
}

void MissionNotification::RegisterTemplateType() {
  using F = engine::FieldsOf<MissionNotification>;
  engine::ComponentRegistry::Register<MissionNotification>(
      "MissionNotification",
      {F::Value<float>("m_destroyTimer", [](MissionNotification& c, float v) { c.m_destroyTimer = v; }),
       F::Value<engine::Ref<engine::Animator>>(
           "m_animator", [](MissionNotification& c, engine::Ref<engine::Animator> v) { c.m_animator = std::move(v); }),
       F::Value<bool>("m_restartSetting.Enabled", [](MissionNotification& c, bool v) { c.m_restartSetting.Enabled = v; }),
       F::Value<float>("m_restartSetting.ThresholdTime",
                       [](MissionNotification& c, float v) { c.m_restartSetting.ThresholdTime = v; })});
}

void MissionNotification::OnDestroy() {
  if (OnDestroyAction) OnDestroyAction();
}
