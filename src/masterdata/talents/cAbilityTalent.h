#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/talents/cAbilityTrigger.h"

class TalentData;
enum class eSimultaneousPattern : int;

// One talent of an ability, skill or class action: a kind, base and maximum parameter sets, a
// timing, a range and two lists of trigger conditions.
struct cAbilityTalent {
  struct Param {
    std::vector<int> num;
  };
  // Parameter sets as a talent action holds them: read-only, shared by every action made from
  // one row at one rate.
  using ParamSets = std::shared_ptr<const std::vector<Param>>;

  int talentId = 0;
  std::vector<Param> param;
  std::vector<Param> maxParam;
  int timing = 1;  // Passive
  int range = 1;   // Owner
  std::vector<cAbilityTrigger> triggerData;
  std::vector<cAbilityTrigger> activeData;

  void AddParam(std::vector<int> nums) { param.push_back(Param{std::move(nums)}); }

  // The talent engine's record of this row: its own parameters drawn by the rate, its own timing,
  // the Single pattern. Both are defined by the battle's talent code, which owns TalentData.
  std::shared_ptr<TalentData> CreateTalentData(int buffTiming, float maxParamRate, int priority) const;
  // With setParam given, those parameters as they are (no maximum applied); setTiming is the
  // trigger timing used.
  std::shared_ptr<TalentData> CreateTalentData(int buffTiming, float maxParamRate, const std::vector<Param>* setParam,
                                               int setTiming, eSimultaneousPattern simultaneousPattern, int priority) const;

  // This row's sets scaled between base and maximum by rate: max x rate + (1 - rate) x base in
  // 32-bit floats, truncated; a maximum of 0 (or none) keeps the base. Made once per rate rather
  // than for every talent of the row.
  ParamSets ScaledParamSets(float maxParamRate) const;
  // A buff timing outside 0..4 reads as 0.
  static int ClampBuffTiming(int buffTiming) { return buffTiming >= 0 && buffTiming <= 4 ? buffTiming : 0; }

  // The sets of the last rate asked for. A copy of the row starts without them: its parameters
  // may be changed before it is used.
  struct ScaledMemo {
    ScaledMemo() = default;
    ScaledMemo(const ScaledMemo&) {}
    ScaledMemo& operator=(const ScaledMemo&) {
      sets.reset();
      return *this;
    }
    ParamSets sets;
    std::uint32_t rateBits = 0;
  };
  mutable ScaledMemo m_scaledMemo;
};
ENGINE_JSON_FIELDS(cAbilityTalent::Param, num)
ENGINE_JSON_FIELDS(cAbilityTalent, talentId, param, maxParam, timing, range, triggerData, activeData)
