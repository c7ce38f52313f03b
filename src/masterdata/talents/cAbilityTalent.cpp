#include "masterdata/talents/cAbilityTalent.h"

#include <cmath>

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
