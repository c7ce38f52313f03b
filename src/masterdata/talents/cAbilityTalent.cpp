#include "masterdata/talents/cAbilityTalent.h"

#include <bit>
#include <cmath>
#include <utility>

namespace {

// One parameter set scaled toward its maximum m (none: kept as it is).
std::vector<int> ScaleSet(const std::vector<int>& b, const std::vector<int>* m, float maxParamRate) {
  std::vector<int> set(b.size());
  for (size_t j = 0; j < b.size(); ++j) {
    if (m != nullptr && j < m->size() && (*m)[j] != 0) {
      const float v = static_cast<float>((*m)[j]) * maxParamRate + (1.f - maxParamRate) * static_cast<float>(b[j]);
      // Truncated toward zero; a value outside int range saturates instead of being undefined.
      set[j] = std::isnan(v) ? 0 : static_cast<int>(std::fmax(std::fmin(v, 2147483520.f), -2147483648.f));
    } else {
      set[j] = b[j];
    }
  }
  return set;
}

const std::vector<int>* MaxOf(const std::vector<cAbilityTalent::Param>* max, size_t i) {
  return (max != nullptr && i < max->size()) ? &(*max)[i].num : nullptr;
}

}  // namespace

cAbilityTalent::ParamSets cAbilityTalent::ScaledParamSets(float maxParamRate) const {
  // By the rate's bits: a NaN rate is kept as well, and 0 and -0 are told apart.
  const auto rateBits = std::bit_cast<std::uint32_t>(maxParamRate);
  if (m_scaledMemo.sets != nullptr && m_scaledMemo.rateBits == rateBits) return m_scaledMemo.sets;
  std::vector<Param> sets;
  sets.reserve(param.size());
  for (size_t i = 0; i < param.size(); ++i) sets.push_back(Param{ScaleSet(param[i].num, MaxOf(&maxParam, i), maxParamRate)});
  m_scaledMemo.sets = std::make_shared<const std::vector<Param>>(std::move(sets));
  m_scaledMemo.rateBits = rateBits;
  return m_scaledMemo.sets;
}
