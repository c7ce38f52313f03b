#include "battle/talents/actions/entry/TalentActionEntryFamily.h"

#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/camera/cScalableComponent.h"
#include "battle/scene/map/manager/MapManager.h"
#include "battle/scene/system/GameSystem.h"
#include "engine/core/Debug.h"
#include "engine/ui/Camera.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;

namespace {

// The map of the main-phase run, else the battle's.
std::shared_ptr<MapManager> MapOf(const std::shared_ptr<MainPhaseFunctionData>& data) {
  if (data != nullptr && data->MapManager() != nullptr) return data->MapManager();
  return GameSystem::Instance()->MapManager();
}

}  // namespace

AT TalentActionOpenEntryGroup::GetActivateTiming(TT triggerTiming) const {
  if (triggerTiming == TT::Dead || triggerTiming == TT::Lost) return AT::Instant;
  return TalentAction::GetActivateTiming(triggerTiming);
}

void TalentActionOpenEntryGroup::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddLateFunction();
}

void TalentActionOpenEntryGroup::ExecuteLateFunction() {
  const std::shared_ptr<MapManager>& map = GameSystem::Instance()->MapManager();
  if (map == nullptr) {
    engine::Debug::LogError("TalentActionOpenEntryGroup: no map; the entry group stays closed");
    return;
  }
  map->AddOpenGroup(GetParam(0));
  // The newly opened group's entries come in this tick.
  map->LateAction();
}

void TalentActionCloseEntryGroup::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

engine::Routine TalentActionCloseEntryGroup::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  co_return;
}

void TalentActionSetEnablePlacementObject::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

engine::Routine TalentActionSetEnablePlacementObject::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (const std::shared_ptr<MapManager> map = MapOf(data)) map->SetEnablePlacementObject(GetParam(0), GetParam(1) != 0);
  co_return;
}

void TalentActionSetShrinkFlag::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

engine::Routine TalentActionSetShrinkFlag::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  engine::Camera* camera = engine::Camera::main();
  const engine::Ref<ScrollCamera> scroll = camera != nullptr ? camera->GetComponent<ScrollCamera>() : engine::Ref<ScrollCamera>();
  cScalableComponent* pinch = scroll != nullptr ? scroll->ScaleComponent() : nullptr;
  if (pinch == nullptr) {
    engine::Debug::LogError("TalentActionSetShrinkFlag: the main camera has no pinch zoom");
    co_return;
  }
  pinch->SetEnabled(GetParam(0) != 0);
  co_return;
}
