#pragma once

#include "home/open/IUnitDetailOpener.h"

// The unit box's windows: the unit and support-unit detail windows, the unique-weapon popups and
// the sub-skill combine popup, each opened through its own entry.
class UnitDetailOpener : public IUnitDetailOpener {
 public:
  void OpenUnitDetail(int invId, ShiftFunction shift, std::optional<FollowUp> followUp) override;
  void OpenBomDetail(int invId, ShiftFunction shift) override;
  void OpenOtherUnitDetail(OtherUnit unit) override;
  void OpenOtherBomDetail(std::shared_ptr<PlayerData> bom, std::optional<int> headerCustomId,
                          std::optional<std::string> helpId) override;
  void OpenUniqueWeaponCreate(int uniqueWeaponId, const std::string& materialId, int unitInvId,
                              std::function<void()> created) override;
  void OpenUniqueWeaponReinforce(int uniqueWeaponId, std::function<void()> reinforced) override;
  void OpenSubSkillCombine(std::shared_ptr<cIconKeysDataSubSkillRecipe> recipe) override;
};
