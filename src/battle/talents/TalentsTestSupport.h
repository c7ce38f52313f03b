/*
 * Builds talents, their data and their conditions from short literals, around test actions that
 * count how often they are run and undone. The usual path is an action passed to RecordingData,
 * whose result goes into RecordingTalent. The test keeps its own shared pointer to the action and
 * reads the counters once the talent code has run.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/talents/actions/TalentAction.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "engine/core/Debug.h"

namespace talents_test {

// An action that records its activations and installs an undo that counts.
class RecordingAction : public TalentAction {
 public:
  // The two values are only handed back by ParamRequiredCount and IsConditionCheck, so a test can
  // choose how the action presents itself.
  explicit RecordingAction(int required = 0, bool conditionCheck = true)
      : m_required(required), m_conditionCheck(conditionCheck) {}
  const char* ClassName() const override { return "RecordingAction"; }
  int ParamRequiredCount() const override { return m_required; }
  bool IsConditionCheck() const override { return m_conditionCheck; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override {
    ++runs;
    lastOwner = owner;
    lastGuest = guest;
    lastOption = option;
    // The undo captures this, so it may run only while the action is alive.
    SetDeactivateAction([this] { ++undos; });
  }
  void ExecuteLateFunction() override { ++lateRuns; }

  int runs = 0;
  int undos = 0;
  int lateRuns = 0;
  // Plain pointers from the latest run, meant for comparison: the action does not keep these
  // objects alive, and they stay null until the first run.
  BattleObject* lastOwner = nullptr;
  BattleObject* lastGuest = nullptr;
  TalentOption* lastOption = nullptr;

 private:
  int m_required;
  bool m_conditionCheck;
};

// An action that hands its run to a callback, at the activate timing it is given (None: the
// timing its trigger has by default).
class CallbackAction : public TalentAction {
 public:
  using Callback = std::function<void(BattleObject* owner, BattleObject* guest, TalentOption* option)>;
  explicit CallbackAction(Callback callback, TalentDefine::ActivateTiming timing = TalentDefine::ActivateTiming::None)
      : m_callback(std::move(callback)), m_timing(timing) {}
  const char* ClassName() const override { return "CallbackAction"; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override {
    // None cannot be forced through this class, because it selects the base class's choice.
    return m_timing != TalentDefine::ActivateTiming::None ? m_timing : TalentAction::GetActivateTiming(triggerTiming);
  }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override {
    ++runs;
    // An empty callback is allowed; the run is then only counted.
    if (m_callback) m_callback(owner, guest, option);
    SetDeactivateAction([this] { ++undos; });
  }

  int runs = 0;
  int undos = 0;

 private:
  Callback m_callback;
  TalentDefine::ActivateTiming m_timing;
};

// Talent parameters, one list of numbers per parameter.
inline cAbilityTalent::ParamSets Params(const std::vector<std::vector<int>>& values) {
  // Params({{1}, {2, 3}}) gives two parameters, the first with one number and the second with two.
  auto out = std::make_shared<std::vector<cAbilityTalent::Param>>();
  for (const auto& v : values) out->push_back(cAbilityTalent::Param{v});
  return out;
}

// The type is stored as an int, as the table row holds it; fields not set here keep their
// defaults.
inline cAbilityTrigger Row(eTalentCondType type, std::vector<int> num, std::vector<std::string> option = {}) {
  cAbilityTrigger row;
  row.type = static_cast<int>(type);
  row.num = std::move(num);
  row.option = std::move(option);
  return row;
}

inline std::shared_ptr<InvokingCondition> Condition(std::vector<cAbilityTrigger> rows) {
  // An empty list is passed on as a pointer to an empty vector, not as null.
  return InvokingCondition::Create(&rows);
}

// Talent data around a test action, set up with the given trigger and range type.
inline std::shared_ptr<TalentData> RecordingData(std::shared_ptr<TalentAction> action, TalentDefine::TriggerTiming trigger,
                                                 TalentDefine::RangeType range = TalentDefine::RangeType::Owner,
                                                 std::shared_ptr<InvokingCondition> condition = nullptr,
                                                 cAbilityTalent::ParamSets params = Params({{1}})) {
  // The same 9999 goes into each result, so tell two of them apart by their action. The buff
  // timing and the simultaneous pattern are fixed too; a test that needs others has to build its
  // own TalentData.
  return std::make_shared<TalentData>(std::move(action), 9999, std::move(params), std::move(condition), trigger,
                                      BuffParamData::BuffTiming::Normal, range, eSimultaneousPattern::Single, 0.f, 0);
}

// A talent of the given trigger rows around that talent data.
inline std::shared_ptr<Talent> RecordingTalent(std::shared_ptr<TalentData> data,
                                               std::vector<cAbilityTrigger> triggerRows = {}) {
  // Only the trigger rows are filled in, because the talent data is handed over ready made.
  cAbilityTalent row;
  row.triggerData = std::move(triggerRows);
  return std::make_shared<Talent>(std::move(row), std::move(data));
}

// Captures the log for one test.
struct LogCapture {
  // Capturing is a static setting of the log: older entries are dropped so that Contains sees this
  // test's messages, and two captures alive together would both be switched off by the first
  // destructor.
  LogCapture() {
    engine::Debug::SetCapture(true);
    engine::Debug::ClearCaptured();
  }
  ~LogCapture() { engine::Debug::SetCapture(false); }
  bool Contains(const std::string& text) const {
    for (const auto& entry : engine::Debug::Captured()) {
      // Matches part of a message, whatever its level.
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace talents_test
