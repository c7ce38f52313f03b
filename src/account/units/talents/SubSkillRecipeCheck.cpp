/*
 * Decides whether a combining recipe can be paid for, counting stock and attached copies together.
 * Materials named by id are claimed first, then each rarity material takes one candidate, with a
 * shared count map keeping a copy from being used twice.
 */
#include "account/units/talents/SubSkillRecipeCheck.h"

#include "account/units/talents/AbilityDataBase.h"

namespace {

int64_t HeldOrAttached(int id) {
  const auto& abilities = AbilityDataBase::Instance();
  return abilities->GetPossessCount(id) + abilities->GetUseCount(id);
}

}  // namespace

bool SubSkillRecipeCheck::CanCombine(const cSubSkillRecipeData& recipe) {
  const auto& abilities = AbilityDataBase::Instance();
  std::map<int, int64_t> counts;
  for (const auto& material : recipe.materials) {
    if (material.id != 0) ++counts[material.id];
  }
  for (const auto& [id, needed] : counts) {
    // Stock is tried first because HeldOrAttached walks the possessed units.
    if (abilities->GetPossessCount(id) < needed && HeldOrAttached(id) < needed) return false;
  }
  for (const auto& material : recipe.materials) {
    if (material.id != 0 || material.rarity.empty()) continue;
    const auto candidate =
        GetEnableTargetData(recipe, abilities->GetPossessAttachAbilityRarityData(material.rarity), counts);
    if (!candidate) return false;
    // Claims the copy, so the next rarity material sees it as used.
    ++counts[candidate->id];
  }
  return true;
}

std::optional<cAttachAbilityData> SubSkillRecipeCheck::GetEnableTargetData(const cSubSkillRecipeData& recipe,
                                                                           const std::vector<cAttachAbilityData>& candidates,
                                                                           const std::map<int, int64_t>& counts) {
  for (const auto& candidate : candidates) {
    if (candidate.purchase && !recipe.include_purchase) continue;
    const auto it = counts.find(candidate.id);
    // With two copies owned and one claimed, 1 < 2 still allows the candidate; at two claimed it
    // is passed over.
    if (it == counts.end() || it->second < HeldOrAttached(candidate.id)) return candidate;
  }
  return std::nullopt;
}
