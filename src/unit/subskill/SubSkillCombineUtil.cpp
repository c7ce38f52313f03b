#include "unit/subskill/SubSkillCombineUtil.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"

namespace {

int64_t Held(int id) {
  const auto& abilities = AbilityDataBase::Instance();
  return abilities->GetPossessCount(id) + abilities->GetUseCount(id);
}

}  // namespace

bool SubSkillCombineUtil::CanCombine(const cSubSkillRecipeData& recipe) {
  const auto& abilities = AbilityDataBase::Instance();
  std::map<int, int64_t> counts;
  for (const auto& material : recipe.materials) {
    if (material.id != 0) ++counts[material.id];
  }
  for (const auto& [id, needed] : counts) {
    if (abilities->GetPossessCount(id) < needed && Held(id) < needed) return false;
  }
  for (const auto& material : recipe.materials) {
    if (material.id != 0 || material.rarity.empty()) continue;
    const auto candidate =
        GetEnableTargetData(recipe, abilities->GetPossessAttachAbilityRarityData(material.rarity), counts);
    if (!candidate) return false;
    ++counts[candidate->id];
  }
  return true;
}

std::optional<cAttachAbilityData> SubSkillCombineUtil::GetEnableTargetData(
    const cSubSkillRecipeData& recipe, const std::vector<cAttachAbilityData>& candidates,
    const std::map<int, int64_t>& counts) {
  for (const auto& candidate : candidates) {
    if (candidate.purchase && !recipe.include_purchase) continue;
    const auto it = counts.find(candidate.id);
    if (it == counts.end() || it->second < Held(candidate.id)) return candidate;
  }
  return std::nullopt;
}

int SubSkillCombineUtil::GetAlreadySetCount(const std::vector<SubSkillCombineMaterialInfo>& slots, int id) {
  int count = 0;
  for (const auto& slot : slots) {
    if (slot.Id == id && slot.Type == SubSkillCombineMaterialInfo::StateType::Already) ++count;
  }
  return count;
}

std::vector<int> SubSkillCombineUtil::GetEquipMaterialUnitList(int subSkillId, const Slots& slots) {
  std::vector<int> out;
  const auto& user = UserData::Instance();
  for (int invId : user->GetAllPossUnitInvIds()) {
    const auto unit = user->GetPossUnitFromInvId(invId);
    if (unit == nullptr) continue;
    const auto carried = std::count(unit->AttachAbilityIds.begin(), unit->AttachAbilityIds.end(), subSkillId);
    if (carried == 0) continue;
    const auto claimed = std::count_if(slots.begin(), slots.end(), [&](const SubSkillCombineMaterialInfo& s) {
      return s.RemoveEquipUnitId == invId && s.Id == subSkillId;
    });
    if (claimed > 0 && claimed >= carried) continue;
    out.push_back(invId);
  }
  return out;
}

void SubSkillCombineUtil::OpenEquipMaterialUnitList(int subSkillId, std::shared_ptr<const Slots> slots,
                                                    std::function<void(int)> callback) {
  if (slots == nullptr) return;
  const std::vector<int> units = GetEquipMaterialUnitList(subSkillId, *slots);
  // The unit select menu is not part of this client yet; say so instead of pretending a pick.
  engine::Debug::LogError("SubSkillCombineUtil: no unit select menu to pick one of " + std::to_string(units.size()) +
                          " units carrying sub-skill " + std::to_string(subSkillId));
  (void)callback;
}
