#include "masterdata/talents/cAbilityTalent.h"

#include <cmath>
#include <utility>

#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/lifecycle/TalentData.h"

std::vector<std::vector<int>> cAbilityTalent::ScaleParams(const std::vector<Param>& base,
                                                           const std::vector<Param>* max, float maxParamRate) {
  std::vector<std::vector<int>> out;
  out.reserve(base.size());
  for (size_t i = 0; i < base.size(); ++i) {
    const std::vector<int>& b = base[i].num;
    std::vector<int> set(b.size());
    const std::vector<int>* m = (max != nullptr && i < max->size()) ? &(*max)[i].num : nullptr;
    for (size_t j = 0; j < b.size(); ++j) {
      if (m != nullptr && j < m->size() && (*m)[j] != 0) {
        const float v = static_cast<float>((*m)[j]) * maxParamRate + (1.f - maxParamRate) * static_cast<float>(b[j]);
        // Truncated toward zero; a value outside int range saturates instead of being undefined.
        set[j] = std::isnan(v) ? 0 : static_cast<int>(std::fmax(std::fmin(v, 2147483520.f), -2147483648.f));
      } else {
        set[j] = b[j];
      }
    }
    out.push_back(std::move(set));
  }
  return out;
}

std::shared_ptr<TalentData> cAbilityTalent::CreateTalentData(int buffTiming, float maxParamRate, int priority) const {
  return CreateTalentData(buffTiming, maxParamRate, nullptr, timing, eSimultaneousPattern::Single, priority);
}

std::shared_ptr<TalentData> cAbilityTalent::CreateTalentData(int buffTiming, float maxParamRate,
                                                             const std::vector<Param>* setParam, int setTiming,
                                                             eSimultaneousPattern simultaneousPattern,
                                                             int priority) const {
  auto condition = InvokingCondition::Create(&activeData);
  std::vector<std::vector<int>> sets =
      setParam != nullptr ? ScaleParams(*setParam, nullptr, maxParamRate) : ScaleParams(param, &maxParam, maxParamRate);
  std::vector<Param> params;
  params.reserve(sets.size());
  for (std::vector<int>& set : sets) params.push_back(Param{std::move(set)});
  return std::make_shared<TalentData>(talentId, std::move(params), std::move(condition),
                                      static_cast<TalentDefine::TriggerTiming>(setTiming),
                                      static_cast<BuffParamData::BuffTiming>(ClampBuffTiming(buffTiming)),
                                      static_cast<TalentDefine::RangeType>(range), simultaneousPattern, maxParamRate,
                                      priority);
}
