#pragma once

#include "unit/detail/UnitDetailGrowthScreens.h"

// Stands in for the sub-skill attach dialog, the unique-weapon creation popup and the dress-up
// menu of the unit detail window until their own work builds them: logs what it would open and
// creates nothing. Everything else is the real growth screens.
class UnitGrowthScreensStandIn : public UnitDetailGrowthScreens {
 public:
  void OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData> current, std::shared_ptr<DeckData> deck,
                         std::function<void(int changedInvId)> changed) override;
  void OpenUniqueWeaponPopup(int weaponId, const std::string& selectMaterialId, int invId,
                             std::function<void()> created) override;
  void OpenDressUp(int cardId, const std::string& rarityName, int classId, int attributeId,
                   std::function<void()> skinChanged) override;
};
