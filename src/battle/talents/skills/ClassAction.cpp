/*
 * Charges a skill with points earned by attacking, defeating or staying on the field. The
 * constructor stores the class-action row and then runs Init, which takes the cost, the counter
 * and the talents from it. At each charge the counter compares the unit's present total with the
 * one it last kept, and ActCharge takes the earned points off the wait.
 */
#include "battle/talents/skills/ClassAction.h"

#include "account/battle/PlayerData.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/players/Player.h"

using TalentDefine::TriggerTiming;

namespace {

// The checks run in order and the first that holds decides. A talent without a condition becomes
// Manual, and one with some other condition keeps its current timing.
TriggerTiming ClassActionRowTiming(const cAbilityTalent& row, TriggerTiming current) {
  const auto condition = InvokingCondition::Create(&row.triggerData);
  if (condition->IsClassActionStart()) return TriggerTiming::ClassActionStart;
  if (condition->IsClassActionAttack()) return TriggerTiming::Attack;
  if (condition->IsClassActionFinish()) return TriggerTiming::ClassActionFinish;
  if (condition->IsClassActionAttackFirstLaunch()) return TriggerTiming::FirstLaunchAttack;
  if (condition->IsClassActionAttackLaunch()) return TriggerTiming::LaunchAttack;
  if (!condition->IsGiven()) return TriggerTiming::Manual;
  return current;
}

}  // namespace

ClassAction::ActionCounter::ActionCounter(int type, int addPoint, const PlayerData* owner)
    : mType(type), mAddPoint(addPoint), mOwnerData(owner) {
  // Starting from the present total means that earlier acts earn nothing.
  mPrevCount = GetTypeCount();
}

int ClassAction::ActionCounter::GetTypeCount() const {
  if (mOwnerData == nullptr) return -1;
  const auto& statistics = *mOwnerData->Statistics();
  switch (static_cast<Type>(mType)) {
    case Type::Attack: return statistics.AttackCount;
    case Type::Destroy: return statistics.DestroyCount;
    case Type::Existence: return statistics.ExistenceTime();
  }
  return -1;
}

int ClassAction::ActionCounter::CountDown() {
  if (mPrevCount < 0) return 0;
  const int current = GetTypeCount();
  switch (static_cast<Type>(mType)) {
    case Type::Attack:
    case Type::Destroy: {
      // At 10 points an attack, going from 3 attacks to 5 gives 20.
      const int result = mAddPoint * (current - mPrevCount);
      mPrevCount = current;
      return result;
    }
    case Type::Existence: {
      // The ticks short of a full unit carry over to the next count.
      const int units = (current - mPrevCount) / EXISTANCE_COUNTUP_FRAME;
      // After 70 ticks there are 2 full units, so the base moves by 60 and 10 ticks remain.
      const int result = mAddPoint * units;
      if (result > 0) mPrevCount += EXISTANCE_COUNTUP_FRAME * units;
      return result;
    }
  }
  return 0;
}

// NoInit holds back the base class's own set-up, because Init returns early until
// m_classActionData is filled, which happens after the base is built.
ClassAction::ClassAction(const cClassActionData& data, const PlayerData* player)
    : Skill(data, player, NoInit{}), m_classActionData(data) {
  ClassAction::Init(data, OwnerSkillLevel());
}

void ClassAction::Init(const cSkillData& data, int /*skillLevel*/) {
  m_data = data;
  if (!m_classActionData || m_classActionData->id != data.id) return;
  const cClassActionData& row = *m_classActionData;
  // Class-action talents keep their base parameters.
  m_paramRate = 0.f;
  m_coolTime = row.maxPoint;
  m_actionCounter = ActionCounter(row.pointUpActionType, row.addPoint, m_ownerPlayerData);
  m_durationTime = row.durationTime;
  m_waitCountTime = static_cast<float>(CoolTimeFrame());
  if (row.talent().empty()) {
    SetTalents({}, {});
    return;
  }
  SetTalents(BuildTalents(row.talent(), &ClassActionRowTiming, 0.f, std::nullopt), {});
  AttachStatistics(Talents(), static_cast<int>(eAbilitySlotType::ClassAction), row.id);
}

void ClassAction::ActCharge() {
  float points = static_cast<float>(m_actionCounter.CountDown());
  if (points > 0.f) {
    // Without an owner, or with one that is not a Player, the points stay as counted.
    if (const auto* player = dynamic_cast<const Player*>(Owner())) points = player->CalcClassActionPointUpValue(points);
  }
  m_waitCountTime -= points;
}
