/*
 * Declares the implementation of the growth-screen interface through which the unit detail window
 * reaches its views and dialogs. The window passes itself in for the views it holds, and gets a
 * generic page back through a created hook for the dialogs opened beside it. That page is what the
 * matching Setup calls expect later. The object has no fields, so one instance can serve several
 * windows.
 */
#pragma once

#include "unit/detail/IUnitGrowthScreens.h"

// The status and skill views, the standing picture, the level-buff popup and the level-up,
// awakening, EX-skill, equipment, sub-skill attach and unique-weapon screens of the unit detail
// window, and its dress-up menu.
class UnitDetailGrowthScreens : public IUnitGrowthScreens {
 public:
  // Connects the hooks only; ShowSkills supplies the unit.
  void SetupSkillView(HomeWindowPageUnitDetailRework& window, SkillViewHooks hooks) override;
  void ShowSkills(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit) override;
  void RestrictUnitCustomSetting(HomeWindowPageUnitDetailRework& window, bool permitted) override;
  void ShowStatus(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit) override;
  void OpenLevelUp(int iconId, std::shared_ptr<PlayerData> unit, std::shared_ptr<DeckData> deck, int order,
                   LevelUpHooks hooks, Created created) override;
  // Refreshes an open popup in place; the page should be the one OpenLevelUp reported.
  void SetupLevelUp(engine::Ref<WindowCreatePage> page, int iconId, std::shared_ptr<PlayerData> unit,
                    std::shared_ptr<DeckData> deck, int order) override;
  void OpenAwake(int invId, int previewCardId, int maxAwakingCost, std::vector<AwakeAbilityData> data, AwakeHooks hooks,
                 Created created) override;
  void SetupAwake(engine::Ref<WindowCreatePage> page, int invId, int previewCardId, int maxAwakingCost,
                  std::vector<AwakeAbilityData> data) override;
  void SetupExSkill(engine::Ref<WindowCreatePage> page, std::shared_ptr<PlayerData> unit, int invId) override;
  void OpenLvBuffBonus(std::shared_ptr<PlayerData> unit, int order) override;
  // Without a unit nothing is drawn.
  void DrawStandingPicture(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit, bool isOrigin,
                           int order) override;
  void DestroyStandingPicture(HomeWindowPageUnitDetailRework& window) override;
  void OpenEquip(int iconId, int order, int slot, EquipHooks hooks, Created created) override;
  void SetupEquip(engine::Ref<WindowCreatePage> page, int iconId, int order, int slot) override;
  void OpenUniqueWeaponView(std::shared_ptr<PlayerData> unit, eUniqueWeaponViewType viewType, int invId,
                            UniqueWeaponHooks hooks) override;
  // Gives an open weapon view the unit's new data without opening it again.
  void UpdateUniqueWeaponView(engine::Ref<WindowCreatePage> view, std::shared_ptr<PlayerData> unit) override;
  // The changed hook receives the InvId of the unit that was altered.
  void OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData> current, std::shared_ptr<DeckData> deck,
                         std::function<void(int changedInvId)> changed) override;
  // An empty material id means that none was chosen.
  void OpenUniqueWeaponPopup(int weaponId, const std::string& selectMaterialId, int invId,
                             std::function<void()> created) override;
  void OpenDressUp(int cardId, const std::string& rarityName, int classId, int attributeId,
                   std::function<void()> skinChanged) override;
};
