/*
 * Counts how sub-skill copies are spread over the slots and lets the player choose a unit to take
 * one from. GetEquipMaterialUnitList compares the copies a unit carries with the slots that
 * already claim them, and OpenEquipMaterialUnitList shows the remaining units in a picker. The
 * window is created asynchronously, so the answer comes through the callback after the call has
 * returned.
 */
#include "unit/subskill/SubSkillCombineUtil.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/eIconType.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/select/cMenuUnitSelect.h"

namespace {

constexpr int kUnitPickerOrder = 1400;

}  // namespace

int SubSkillCombineUtil::GetAlreadySetCount(const std::vector<SubSkillCombineMaterialInfo>& infoData, int id) {
  int count = 0;
  for (const auto& slot : infoData) {
    // A matching id alone is not enough; the slot must also be in the Already state.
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
    // A claim is a slot that names both this unit and this sub-skill, so claims for other
    // sub-skills on the same unit don't count.
    const auto claimed = std::count_if(slots.begin(), slots.end(), [&](const SubSkillCombineMaterialInfo& s) {
      return s.RemoveEquipUnitId == invId && s.Id == subSkillId;
    });
    // A unit carrying 2 copies with 1 claimed stays in the list; with 2 claimed it drops out.
    if (claimed > 0 && claimed >= carried) continue;
    out.push_back(invId);
  }
  return out;
}

void SubSkillCombineUtil::OpenEquipMaterialUnitList(int subSkillId, std::shared_ptr<const Slots> materialInfoData,
                                                    std::function<void(int)> completeSetCallback) {
  if (materialInfoData == nullptr) return;
  const auto& user = UserData::Instance();
  if (user == nullptr) return;
  const std::vector<int> owned = user->GetAllPossUnitInvIds();
  const bool anyCarrier = std::any_of(owned.begin(), owned.end(), [&](int invId) {
    const auto unit = user->GetPossUnitFromInvId(invId);
    return unit != nullptr && std::find(unit->AttachAbilityIds.begin(), unit->AttachAbilityIds.end(), subSkillId) !=
                                  unit->AttachAbilityIds.end();
  });
  // Without any carrier no window opens. If carriers exist but all their copies are claimed, the
  // picker still opens, with an empty list.
  if (!anyCarrier) return;
  std::vector<std::shared_ptr<cIconKeysDataUnit>> pickList;
  for (int invId : GetEquipMaterialUnitList(subSkillId, *materialInfoData)) {
    pickList.push_back(
        std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, GameDataBuilders::CreatePossUnitFromInvId(invId), invId));
  }
  // The list and the callback are captured by value because this function's locals are gone by the
  // time the window is ready.
  WindowPageManager::CreateWindowAsync<cMenuUnitSelect>(
      cMenuUnitSelect::PrefabPath, [pickList, completeSetCallback](engine::Ref<cMenuUnitSelect> menu) {
        if (menu == nullptr) return;
        engine::Ref<cMenuUnitSelect> picker = menu;
        // A null unit closes the picker without an answer; otherwise the callback runs before the
        // close.
        menu->OnIconSelectAction = [picker, completeSetCallback](std::shared_ptr<cIconKeysDataUnit> unit) {
          if (unit != nullptr && completeSetCallback) completeSetCallback(unit->Id);
          if (picker != nullptr) picker->Close();
        };
        menu->Setup(pickList, kUnitPickerOrder, nullptr);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(menu), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      });
}
