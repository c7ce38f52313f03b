#pragma once

#include "unit/detail/IUnitGrowthScreens.h"

// Stands in for the status and skill views, the standing picture and the growth dialogs until
// their own work builds them: logs what it would show or open and creates nothing, so no growth
// dialog is ever tracked and no growth request is sent through it.
class UnitGrowthScreensStandIn : public IUnitGrowthScreens {
 public:
  void SetupSkillView(HomeWindowPageUnitDetailRework& window, SkillViewHooks hooks) override;
  void ShowSkills(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit) override;
  void RestrictUnitCustomSetting(HomeWindowPageUnitDetailRework& window, bool permitted) override;
  void ShowStatus(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit) override;
  void DrawStandingPicture(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit,
                           bool isOrigin, int order) override;
  void DestroyStandingPicture(HomeWindowPageUnitDetailRework& window) override;
  void OpenLevelUp(int iconId, std::shared_ptr<PlayerData> unit, std::shared_ptr<DeckData> deck, int order,
                   LevelUpHooks hooks, Created created) override;
  void SetupLevelUp(engine::Ref<WindowCreatePage> page, int iconId, std::shared_ptr<PlayerData> unit,
                    std::shared_ptr<DeckData> deck, int order) override;
  void OpenEquip(int iconId, int order, int slot, EquipHooks hooks, Created created) override;
  void SetupEquip(engine::Ref<WindowCreatePage> page, int iconId, int order, int slot) override;
  void OpenAwake(int invId, int previewCardId, int maxAwakingCost, std::vector<AwakeAbilityData> data,
                 AwakeHooks hooks, Created created) override;
  void SetupAwake(engine::Ref<WindowCreatePage> page, int invId, int previewCardId, int maxAwakingCost,
                  std::vector<AwakeAbilityData> data) override;
  void SetupExSkill(engine::Ref<WindowCreatePage> page, std::shared_ptr<PlayerData> unit) override;
  void OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData> current, std::shared_ptr<DeckData> deck,
                         std::function<void(int changedInvId)> changed) override;
  void OpenUniqueWeaponView(std::shared_ptr<PlayerData> unit, eUniqueWeaponViewType viewType, int invId,
                            UniqueWeaponHooks hooks) override;
  void UpdateUniqueWeaponView(engine::Ref<WindowCreatePage> view, std::shared_ptr<PlayerData> unit) override;
  void OpenUniqueWeaponPopup(int weaponId, const std::string& selectMaterialId, int invId,
                             std::function<void()> created) override;
  void OpenLvBuffBonus(std::shared_ptr<PlayerData> unit, int order) override;
  void OpenDressUp(int cardId, const std::string& rarityName, int classId, int attributeId,
                   std::function<void()> skinChanged) override;
};
