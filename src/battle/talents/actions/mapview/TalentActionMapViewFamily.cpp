/*
 * Scrolls and zooms the battle view, plays effects and raises omens when a talent fires. View
 * movements run in two stages: ActExecute stores what is needed and registers the action with
 * AddMainPhaseFunction, and ExecuteFunction later supplies the coroutine that moves the view one
 * step per yield. Effects and omens have no second stage and are done within ActExecute. Actions
 * that name a deploy point look it up through one helper and do nothing when it is not found.
 */
#include "battle/talents/actions/mapview/TalentActionMapViewFamily.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "battle/core/system/BattleView.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/characters/Character.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;

namespace {

// Positions and speeds come in hundredths of a map unit.
float Units(int hundredths) { return static_cast<float>(hundredths) / 100.f; }

// The map position of a deploy point, none without the point.
std::optional<engine::Vector2> SummonPointPosition(int pointId) {
  // A missing manager and an unknown id give the same empty result, so callers need a single
  // check.
  const auto& points = GameSystem::Instance()->SummonPointManager();
  const std::shared_ptr<SummonPoint> point = points != nullptr ? points->GetPoint(pointId) : nullptr;
  if (point == nullptr) return std::nullopt;
  const engine::Vector3 at = point->GetPosition();
  return engine::Vector2{at.x, at.y};
}

// Death and loss triggers are made instant; any other trigger keeps the timing passed in.
AT InstantOnDeath(TT triggerTiming, AT base) {
  return triggerTiming == TT::Dead || triggerTiming == TT::Lost ? AT::Instant : base;
}

}  // namespace

// Scrolls.

void TalentActionScrollMap::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
}

engine::Routine TalentActionScrollMap::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  return ScrollRoutine();
}

// Both members are set before the registration because ScrollRoutine reads them from the action
// and takes no arguments. A speedParam of 50 becomes 0.5 map units per step.
void TalentActionScrollMap::StartScroll(engine::Vector2 target, int speedParam) {
  mTargetPosition = target;
  mSpeed = Units(speedParam);
  AddMainPhaseFunction();
}

engine::Routine TalentActionScrollMap::ScrollRoutine() {
  BattleView* view = BattleView::Current();
  const std::optional<engine::Vector3> at = view != nullptr ? view->Position() : std::nullopt;
  // Empty when there is no view as well as when the view has no position, so past this check view
  // is not null.
  if (!at) {
    engine::Debug::LogError(std::string(ClassName()) + ": the main camera has no scroller; the view stays");
    co_return;
  }
  const engine::Vector3 from = *at;
  const float dx = mTargetPosition.x - from.x;
  const float dy = mTargetPosition.y - from.y;
  // Jumps the whole distance in one go; this also keeps a zero speed out of the division below.
  if (mSpeed <= 0.f) {
    view->Scroll({dx, dy, 0.f});
    co_return;
  }
  // The longer axis sets the number of steps, so both axes arrive together. From (0, 0) to (4, 2)
  // at 0.5 the duration is 4 / 0.5 = 8, and each of the 8 steps moves (0.5, 0.25).
  const float duration = std::max(std::fabs(dx), std::fabs(dy)) / mSpeed;
  // Already there: no step (and no division by a zero duration).
  if (!(duration > 0.f)) co_return;
  const engine::Vector3 step{dx / duration, dy / duration, 0.f};
  for (int i = 0; static_cast<float>(i) < duration; ++i) {
    // Fetched again after each yield, because the view may be gone or replaced by the time the
    // routine resumes. A refused scroll ends the routine.
    BattleView* now = BattleView::Current();
    if (now == nullptr || !now->Scroll(step)) co_return;
    co_yield nullptr;
  }
}

void TalentActionScrollMapByPoint::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  const std::optional<engine::Vector2> at = SummonPointPosition(GetParam(0));
  if (!at) return;
  StartScroll(*at, GetParam(1));
}

void TalentActionScrollMapByPosition::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  StartScroll({Units(GetParam(0)), Units(GetParam(1))}, GetParam(2));
}

void TalentActionScrollMapByThisPoint::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  // Only a talent set off by a deploy point carries this value; without it there is no place to
  // scroll to.
  if (option == nullptr || !option->ContainsData(VT::SummonPoint)) return;
  const std::optional<engine::Vector2> at = SummonPointPosition(option->GetData(VT::SummonPoint));
  if (!at) return;
  StartScroll(*at, GetParam(0));
}

void TalentActionScrollMapReturn::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  // Only the speed counts here. The target is passed back to itself and is replaced in
  // ExecuteFunction.
  StartScroll(mTargetPosition, GetParam(0));
}

engine::Routine TalentActionScrollMapReturn::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  // The default view is known only once the run starts.
  if (data != nullptr) mTargetPosition = data->DefaultScrollPos();
  // The target has to be in place by now, since ScrollRoutine measures the distance from the
  // member.
  return ScrollRoutine();
}

// Zoom.

void TalentActionZoomMap::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

engine::Routine TalentActionZoomMap::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  const int steps = GetParam(1);
  // Ends at once on a count of 0 or less, which also protects the division below.
  if (steps <= 0) co_return;
  BattleView* view = BattleView::Current();
  // The position itself is not used; having one shows that the view can be moved.
  if (view == nullptr || !view->Position()) {
    engine::Debug::LogError("TalentActionZoomMap: the main camera has no scroller; the view stays");
    co_return;
  }
  // Divided as floats, so a zoom of 10 in 4 steps gives 2.5 each and loses nothing to integer
  // division.
  const float stepAmount = static_cast<float>(GetParam(0)) / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    BattleView* now = BattleView::Current();
    if (now == nullptr || !now->ZoomPlus(stepAmount)) co_return;
    co_yield nullptr;
  }
}

// Effects.

AT TalentActionPlayEffect::GetActivateTiming(TT triggerTiming) const {
  return InstantOnDeath(triggerTiming, TalentAction::GetActivateTiming(triggerTiming));
}

void TalentActionPlayEffect::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
}

void TalentActionPlayEffect::PlayEffect(engine::Vector3 position, int effectIndex) {
  const cEffectData* row = ParticleResourceLoader::GetLoadData(effectIndex);
  if (row == nullptr) {
    engine::Debug::LogError(engine::text::Format("TalentActionPlayEffect Effect Data not found. id:{0}", effectIndex));
    return;
  }
  const auto loader = ParticleResourceLoader::Instance();
  // Without a loader the result is an empty reference, so that case ends in the same log entry as
  // a failed Generate.
  const engine::Ref<BattleArt> shown = loader != nullptr ? loader->Generate(row->id, position) : engine::Ref<BattleArt>();
  if (shown == nullptr) {
    engine::Debug::LogError(engine::text::Format("TalentActionPlayEffect Effect not found. id:{0}", row->id));
  }
}

void TalentActionPlayEffectByPoint::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  const std::optional<engine::Vector2> at = SummonPointPosition(GetParam(0));
  if (!at) return;
  PlayEffect({at->x, at->y, 0.f}, GetParam(1));
}

void TalentActionPlayEffectByPosition::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  PlayEffect({Units(GetParam(0)), Units(GetParam(1)), 0.f}, GetParam(2));
}

AT TalentActionPlayCharacterEffect::GetActivateTiming(TT triggerTiming) const {
  return InstantOnDeath(triggerTiming, TalentAction::GetActivateTiming(triggerTiming));
}

void TalentActionPlayCharacterEffect::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  const int effectIndex = GetParam(0);
  // Unlike PlayEffect, this leaves without a log entry when the row is missing.
  if (ParticleResourceLoader::GetLoadData(effectIndex) == nullptr) return;
  // The target depends on the talent's range and may be another kind of battle object; the cast
  // then gives null and nothing is played.
  auto* character = dynamic_cast<Character*>(GetTargetBattleObject(owner, guest));
  if (character == nullptr) return;
  // Only the first parameter is required, so the length is checked before each optional one is
  // read.
  const int offset = IsParamLengthOver(1) ? GetParam(1) : 1;
  const bool attach = IsParamLengthOver(2) && GetParam(2) > 0;
  character->GenerateParticle(effectIndex, static_cast<Character::UIOffsetType>(offset), attach);
}

// Omen.

void TalentActionAppOmen::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  const std::shared_ptr<MapManager>& map = GameSystem::Instance()->MapManager();
  MapOmenMarks* omens = map != nullptr ? map->GetOmenDataManager() : nullptr;
  const cMapRouteData* route = map != nullptr ? map->GetEnemyRoute(GetParam(0)) : nullptr;
  if (omens == nullptr || route == nullptr) return;
  const engine::Vector2 omenPos = route->OmenPos();
  // A route without points uses the omen position for both ends, since front() on an empty list is
  // undefined.
  const engine::Vector2 appPos = route->Points().empty() ? omenPos : route->Points().front().Pos();
  omens->CreateOmenData(GetParam(1), omenPos, appPos);
}
