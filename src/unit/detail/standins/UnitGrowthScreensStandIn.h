#pragma once

#include "unit/detail/UnitDetailGrowthScreens.h"

// Stands in for the standing picture and the equipment, sub-skill, unique-weapon and dress-up
// screens of the unit detail window until their own work builds them: logs what it would show
// or open and creates nothing. Everything else is the real growth screens.
class UnitGrowthScreensStandIn : public UnitDetailGrowthScreens {
 public:
  void DrawStandingPicture(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit,
                           bool isOrigin, int order) override;
  void DestroyStandingPicture(HomeWindowPageUnitDetailRework& window) override;
  void OpenEquip(int iconId, int order, int slot, EquipHooks hooks, Created created) override;
  void SetupEquip(engine::Ref<WindowCreatePage> page, int iconId, int order, int slot) override;
  void OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData> current, std::shared_ptr<DeckData> deck,
                         std::function<void(int changedInvId)> changed) override;
  void OpenUniqueWeaponView(std::shared_ptr<PlayerData> unit, eUniqueWeaponViewType viewType, int invId,
                            UniqueWeaponHooks hooks) override;
  void UpdateUniqueWeaponView(engine::Ref<WindowCreatePage> view, std::shared_ptr<PlayerData> unit) override;
  void OpenUniqueWeaponPopup(int weaponId, const std::string& selectMaterialId, int invId,
                             std::function<void()> created) override;
  void OpenDressUp(int cardId, const std::string& rarityName, int classId, int attributeId,
                   std::function<void()> skinChanged) override;
};
