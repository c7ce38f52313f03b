#pragma once

#include <memory>
#include <optional>

#include "battle/talents/skills/Skill.h"
#include "masterdata/talents/cClassActionDataTable.h"

// A class's third ability: charged by points the unit earns by acting (attacks, defeats or time
// on the field) instead of by time; the cool time holds the points needed.
class ClassAction : public Skill {
 public:
  // Counts the points a unit earned since the last count, by the row's point kind.
  class ActionCounter {
   public:
    static constexpr int EXISTANCE_COUNTUP_FRAME = 30;
    enum class Type : int { Attack = 1, Destroy = 2, Existence = 3 };

    ActionCounter() = default;
    ActionCounter(int type, int addPoint, const PlayerData* owner);
    void Setup() { mPrevCount = GetTypeCount(); }
    // -1 without unit data or for a kind that counts nothing.
    int GetTypeCount() const;
    int CountDown();
    int PrevCount() const { return mPrevCount; }

   private:
    int mType = 0;
    int mAddPoint = 0;
    const PlayerData* mOwnerData = nullptr;
    int mPrevCount = -1;
  };

  static constexpr int EXISTENCE_COUNTUP_FRAME = 30;

  ClassAction(const cClassActionData& data, const PlayerData* player);

  TalentDefine::TriggerTiming FinishTriggerTiming() const override { return TalentDefine::TriggerTiming::ClassActionFinish; }
  // A row that is not this class action's own row leaves the object without times and talents.
  void Init(const cSkillData& data, int skillLevel) override;
  std::shared_ptr<Skill> Clone() const override { return std::make_shared<ClassAction>(*this); }
  void ActSetup() override { m_actionCounter.Setup(); }
  void ActSkillStop() override { m_actionCounter.Setup(); }
  void ActCharge() override;

  const std::optional<cClassActionData>& ClassActionData() const { return m_classActionData; }
  int MaxPoint() const { return m_classActionData ? m_classActionData->maxPoint : 0; }
  int AddPoint() const { return m_classActionData ? m_classActionData->addPoint : 0; }
  const ActionCounter& Counter() const { return m_actionCounter; }

 private:
  std::optional<cClassActionData> m_classActionData;
  ActionCounter m_actionCounter;
};
