/*
 * These actions work in one or two steps: ActExecute either does the work on the spot or registers
 * a late or main-phase function, which later reads the parameters and does it. Opening a group
 * uses the late step, keep-out and edges act at once, and the rest wait for the main-phase run.
 * The map and the point manager are fetched from GameSystem when the work is done, and a missing
 * one ends the step without a change. Keep-out is the only action here that registers an undo.
 */
#include "battle/talents/actions/entry/TalentActionEntryFamily.h"

#include "battle/core/system/BattleView.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/units/characters/Character.h"
#include "battle/units/objects/BattleSounds.h"
#include "engine/core/Debug.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;

namespace {

// The map of the main-phase run, else the battle's.
std::shared_ptr<MapManager> MapOf(const std::shared_ptr<MainPhaseFunctionData>& data) {
  if (data != nullptr && data->MapManager() != nullptr) return data->MapManager();
  return GameSystem::Instance()->MapManager();
}

const std::shared_ptr<SummonPointManager>& Points() { return GameSystem::Instance()->SummonPointManager(); }

}  // namespace

AT TalentActionOpenEntryGroup::GetActivateTiming(TT triggerTiming) const {
  // Dead and Lost act at once; for the other triggers the base class decides.
  if (triggerTiming == TT::Dead || triggerTiming == TT::Lost) return AT::Instant;
  return TalentAction::GetActivateTiming(triggerTiming);
}

void TalentActionOpenEntryGroup::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  // Nothing opens yet: the group is opened when GameSystem executes its late actions.
  AddLateFunction();
}

void TalentActionOpenEntryGroup::ExecuteLateFunction() {
  const std::shared_ptr<MapManager>& map = GameSystem::Instance()->MapManager();
  if (map == nullptr) {
    engine::Debug::LogError("TalentActionOpenEntryGroup: no map; the entry group stays closed");
    return;
  }
  // Must come before LateAction, whose pass would otherwise run without the new group.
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
  // The co_return makes this body a coroutine, so the registered step is a routine that ends on
  // its first resume.
  co_return;
}

void TalentActionSetEnablePlacementObject::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

engine::Routine TalentActionSetEnablePlacementObject::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  // With parameters {{5}, {1}} object 5 is switched on, with {{5}, {0}} off.
  if (const std::shared_ptr<MapManager> map = MapOf(data)) map->SetEnablePlacementObject(GetParam(0), GetParam(1) != 0);
  co_return;
}

void TalentActionSetShrinkFlag::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

engine::Routine TalentActionSetShrinkFlag::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  BattleView* view = BattleView::Current();
  // The null test comes first, so a missing view and a view that refuses the switch end in the
  // same log line.
  if (view == nullptr || !view->EnablePinchZoom(GetParam(0) != 0))
    engine::Debug::LogError("TalentActionSetShrinkFlag: the main camera has no pinch zoom");
  co_return;
}

void TalentActionPlayerRouteHide::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

engine::Routine TalentActionPlayerRouteHide::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  const int routeId = GetParam(0);
  const bool hide = GetParam(1) != 0;
  if (const auto& points = Points()) {
    // The id and the flag are captured by value, and a point is told to hide or show without first
    // checking whether it has such a route.
    points->ActionAgainstAllPoint([routeId, hide](SummonPoint& point) { point.SetHideRoute(routeId, hide); });
  }
  co_return;
}

void TalentActionChangeHideSummonPoint::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

engine::Routine TalentActionChangeHideSummonPoint::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  // Held as a copy, not a reference: the routine is suspended while the point hides or shows, and
  // the manager must stay alive until then.
  const std::shared_ptr<SummonPointManager> points = Points();
  if (points == nullptr) co_return;
  // Yielding the point's routine makes this step last as long as that routine does.
  co_yield points->SetHideSummonPoint(GetParam(0), GetParam(1) != 0);
}

void TalentActionKeepOutSummonPoint::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  auto* character = dynamic_cast<Character*>(owner);
  // The cast gives null for a null owner and for an owner that is no Character; both leave before
  // a point is kept out or an undo is set.
  if (character == nullptr) return;
  const std::shared_ptr<SummonPointManager> points = Points();
  if (points == nullptr) return;
  const int tag = GetParam(0);
  // Parameters after the tag are optional: {{3}} means tag 3, number -1, both colours 0 and no
  // release sound, since -1 fails the test for 0 or more in the undo.
  const int number = IsParamLengthOver(1) ? GetParam(1) : -1;
  const int numColor = IsParamLengthOver(2) ? GetParam(2) : 0;
  const int imgColor = IsParamLengthOver(3) ? GetParam(3) : 0;
  const int releaseSe = IsParamLengthOver(4) ? GetParam(4) : -1;
  points->ToKeepOutSummonPoint(tag, number, numColor, imgColor);
  character->SetKeepOutIconEnable(number, numColor, imgColor);
  const engine::Ref<Character> holder(character);
  // The undo can run much later, so it holds the manager weakly: if the manager is gone by then,
  // the points are skipped while the sound and the icon are still handled.
  const std::weak_ptr<SummonPointManager> weakPoints = points;
  SetDeactivateAction([holder, weakPoints, tag, releaseSe] {
    if (const auto release = weakPoints.lock()) release->ReleaseKeepOutSummonPoint(tag, ReleaseEffectId);
    if (releaseSe >= 0) {
      BattleSounds::Se(releaseSe);
    }
    if (holder != nullptr) holder->SetKeepOutIconDisable();
  });
}

void TalentActionAddSummonPointEdge::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  const std::shared_ptr<SummonPointManager> points = Points();
  if (points == nullptr) return;
  const int start = GetParam(0);
  const bool mutual = IsParamLengthOver(2) && GetParam(2) != 0;
  // Walks the values of parameter 1 until the index runs out: {{3}, {4, 5}, {1}} joins 3 with 4
  // and 3 with 5, each in both directions.
  for (int i = 0; IsParamSubLengthOver(1, i); ++i) points->AddEdgePoint(start, GetParam(1, i), mutual);
}
