/*
 * Carries out talents that change weather, music, drops, reward rates and deploy point treasure.
 * Some act at once on a battle manager, while the weather resistance and the rate talents only add
 * entries to the caller's option and do nothing without one. Changing the weather and opening a
 * treasure are split in two: ActExecute registers the action, and the work follows in
 * ExecuteLateFunction or ExecuteFunction. Optional trailing parameters are checked with
 * IsParamLengthOver before they are read and otherwise get a default.
 */
#include "battle/talents/actions/rewards/TalentActionRewardFamily.h"

#include <array>
#include <string_view>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "battle/core/music/ChangeBgmTimer.h"
#include "battle/core/music/InGameBgmController.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/timers/InGameTimerManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/weather/WeatherManager.h"
#include "battle/talents/actions/rewards/TreasureToasts.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;

void TalentActionChangeWeather::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddLateFunction();
}

void TalentActionChangeWeather::ExecuteLateFunction() {
  const int duration = IsParamLengthOver(2) ? GetParam(2) : -1;
  const int priority = IsParamLengthOver(3) ? GetParam(3) : 0;
  WeatherManager::Instance()->SetWeather(GetParam(0), GetParam(1), duration, priority);
}

AT TalentActionResistWeather::GetActivateTiming(TT triggerTiming) const {
  // Passive is treated like CheckWeather, in line with PassiveTriggerTiming; other triggers keep
  // the base mapping.
  if (triggerTiming == TT::Passive || triggerTiming == TT::CheckWeather) return AT::CheckWeather;
  return TalentAction::GetActivateTiming(triggerTiming);
}

void TalentActionResistWeather::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  // Another weather adds nothing at all, not a 0, so Result only gains entries from talents that
  // resist.
  if (option != nullptr && option->GetData(VT::Weather) == GetParam(0)) option->AddList(VT::Result, 1);
}

AT TalentActionChangeBgm::GetActivateTiming(TT triggerTiming) const {
  (void)triggerTiming;
  return AT::Instant;
}

void TalentActionChangeBgm::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  // Without p1 the length is 0, so the music ends with the talent.
  const int length = IsParamLengthOver(1) ? GetParam(1) : 0;
  const int priority = IsParamLengthOver(2) ? GetParam(2) : 0;
  int uid = 0;
  // When the music is refused, neither a timer nor a deactivate action may be set, since there is
  // no playback for uid to stop.
  if (!InGameBgmController::Instance()->PlayBgm(GetParam(0), priority, uid)) return;
  if (length > 0) {
    InGameTimerManager::Instance()->AddTimer(std::make_shared<ChangeBgmTimer>(uid, length));
  } else if (length == 0) {
    // The controller of this battle, not whichever one a later battle makes.
    const std::weak_ptr<InGameBgmController> controller = InGameBgmController::Instance();
    // The uid is copied because the action runs long after this call has returned. If the
    // controller is gone by then, lock() gives null and nothing happens.
    SetDeactivateAction([controller, uid] {
      if (const auto music = controller.lock()) music->StopBgmFromUID(uid);
    });
  }
}

void TalentActionDropItem::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  if (IsActivationRandomAbility(GetParam(1))) GameSystem::Instance()->AddDropItem(GetParam(0));
}

void TalentActionChangeGoldRate::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  // AddList appends, so several gold talents can each contribute an entry to one option.
  if (option != nullptr) option->AddList(VT::Gold, GetParam(0));
}

void TalentActionChangePlayerExpRate::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option != nullptr) option->AddList(VT::PlayerExp, GetParam(0));
}

bool TalentActionGetTreasureItem::IsTreasureKind(const std::string& kind) {
  static constexpr std::array<std::string_view, 6> Kinds = {"cost_exp", "weapon_exp", "unit_exp",
                                                            "ticket",   "potion",     "skill_exp"};
  for (std::string_view known : Kinds) {
    // The match is exact and case-sensitive: "potion" is accepted, "Potion" is not.
    if (kind == known) return true;
  }
  return false;
}

void TalentActionGetTreasureItem::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  // The point is stored in a member because the option is not passed on to the routine. Without an
  // option the earlier value stays, at first -1.
  if (option != nullptr) mTargetSummonPoint = option->GetData(VT::SummonPoint);
  AddMainPhaseFunction();
}

engine::Routine TalentActionGetTreasureItem::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  (void)OpenTreasure();
  // Makes this function a coroutine; it finishes without ever waiting.
  co_return;
}

TalentActionGetTreasureItem::TreasureStep TalentActionGetTreasureItem::OpenTreasure() {
  const std::shared_ptr<SummonPointManager>& points = GameSystem::Instance()->SummonPointManager();
  const std::shared_ptr<SummonPoint> point = points != nullptr ? points->GetPoint(mTargetSummonPoint) : nullptr;
  // A missing manager and an unknown point end the same way, before anything has changed.
  if (point == nullptr) return TreasureStep::NoPoint;
  point->OpenTreasureObject();
  if (!IsTreasureKind(GetParamText(0))) return TreasureStep::Opened;
  // Once this call succeeds the item has been added, so later exits return Dropped instead of
  // Opened.
  if (!UserData::Instance()->AddDropItem(GetParamText(1))) return TreasureStep::Opened;

  const int questId = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectQuest, 0);
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(questId);
  if (!quest.IsValid()) return TreasureStep::Dropped;
  const auto rewards = quest.GetDropRewardArrays();
  const int position = GetParam(0);
  // Positions count from 1: with 3 rewards 1 to 3 are valid and read indexes 0 to 2, while 0 and 4
  // stop here.
  if (position < 1 || position > static_cast<int>(rewards.size())) return TreasureStep::Dropped;
  const cProbabilityReward& reward = rewards[static_cast<std::size_t>(position - 1)];
  std::string name = reward.Name();
  // The reward's own name remains the fallback when there is no wallet manager or it knows no
  // display name.
  if (const auto wallets = cWalletManager::Instance()) {
    if (auto display = wallets->GetWalletName(reward.Category(), reward.Name())) name = std::move(*display);
  }
  const std::string message = cMessageExpand::GetMessage(eMessage::TOAST_GET_TREASURE, {name}).message();
  // A toast that cannot be shown is only logged; the step is still Rewarded, because the item was
  // added before.
  if (!TreasureToasts::Show(ToastDelayTicks, message))
    engine::Debug::LogError("TalentActionGetTreasureItem: no battle scene; the treasure toast is not shown");
  return TreasureStep::Rewarded;
}
