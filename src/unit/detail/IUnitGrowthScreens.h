#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/voices/eVoiceType.h"
#include "masterdata/talents/cAbilityDataTable.h"

class DeckData;
class PlayerData;
class WindowCreatePage;
class HomeWindowPageUnitDetailRework;

// The screens the unit detail window shows and opens but does not own: its status and skill
// views, its standing picture, and the growth dialogs. Each Open creates the dialog and hands it
// to created once it exists (never, when it could not be made) and opens it itself.
class IUnitGrowthScreens {
 public:
  static constexpr const char* kServiceName = "unit growth screens";
  using Created = std::function<void(engine::Ref<WindowCreatePage>)>;
  using Voice = std::function<void(eVoiceType)>;
  // How the unique-weapon view opens.
  enum class eUniqueWeaponViewType : int { Grayout = 0, Active = 1, StatusOnly = 2 };

  // The callbacks the skill view raises for the window.
  struct SkillViewHooks {
    std::function<void(bool isGrayOut, int slot, std::optional<cAbilityData> data)> attachAbility;
    std::function<void()> exSkillReinforced;
    std::function<void(int skillIndex)> exSkillChosen;
    std::function<void(engine::Ref<WindowCreatePage>)> exSkillDialogCreated;
    // True refuses to open the EX-skill dialog.
    std::function<bool()> refuseExSkillDialog;
  };
  struct LevelUpHooks {
    std::function<void(std::shared_ptr<PlayerData>)> completed;
    Voice voice;
    std::function<void()> started;
    std::function<void()> cannotDecide;
  };
  struct EquipHooks {
    std::function<void()> equipped;
    std::function<void()> classChanged;
    Voice classChangeVoice;
    std::function<void()> classChangeStarted;
  };
  // One awakening slot as the awakening dialog lists it.
  struct AwakeAbilityData {
    int Id = 0;
    int AbilityId = 0;
    std::string Name;
    int Cost = 0;
    bool Enable = false;
  };
  struct AwakeHooks {
    std::function<void(std::vector<int> slots)> closed;
    std::function<void()> itemUse;
    Voice voice;
    std::function<void(const std::string&)> toast;
  };
  struct UniqueWeaponHooks {
    std::function<void()> created;
    std::function<void()> reinforced;
    std::function<void(engine::Ref<WindowCreatePage>)> viewCreated;
  };

  virtual ~IUnitGrowthScreens() = default;

  // Views inside the window's own template.
  virtual void SetupSkillView(HomeWindowPageUnitDetailRework& window, SkillViewHooks hooks) = 0;
  virtual void ShowSkills(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit) = 0;
  virtual void RestrictUnitCustomSetting(HomeWindowPageUnitDetailRework& window, bool permitted) = 0;
  virtual void ShowStatus(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit) = 0;
  virtual void DrawStandingPicture(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit,
                                   bool isOrigin, int order) = 0;
  virtual void DestroyStandingPicture(HomeWindowPageUnitDetailRework& window) = 0;

  // The tracked growth dialogs and their redraw forms.
  virtual void OpenLevelUp(int iconId, std::shared_ptr<PlayerData> unit, std::shared_ptr<DeckData> deck, int order,
                           LevelUpHooks hooks, Created created) = 0;
  virtual void SetupLevelUp(engine::Ref<WindowCreatePage> page, int iconId, std::shared_ptr<PlayerData> unit,
                            std::shared_ptr<DeckData> deck, int order) = 0;
  virtual void OpenEquip(int iconId, int order, int slot, EquipHooks hooks, Created created) = 0;
  virtual void SetupEquip(engine::Ref<WindowCreatePage> page, int iconId, int order, int slot) = 0;
  virtual void OpenAwake(int invId, int previewCardId, int maxAwakingCost, std::vector<AwakeAbilityData> data,
                         AwakeHooks hooks, Created created) = 0;
  virtual void SetupAwake(engine::Ref<WindowCreatePage> page, int invId, int previewCardId, int maxAwakingCost,
                          std::vector<AwakeAbilityData> data) = 0;
  virtual void SetupExSkill(engine::Ref<WindowCreatePage> page, std::shared_ptr<PlayerData> unit, int invId) = 0;

  // Dialogs the window opens without tracking them.
  virtual void OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData> current, std::shared_ptr<DeckData> deck,
                                 std::function<void(int changedInvId)> changed) = 0;
  virtual void OpenUniqueWeaponView(std::shared_ptr<PlayerData> unit, eUniqueWeaponViewType viewType, int invId,
                                    UniqueWeaponHooks hooks) = 0;
  virtual void UpdateUniqueWeaponView(engine::Ref<WindowCreatePage> view, std::shared_ptr<PlayerData> unit) = 0;
  virtual void OpenUniqueWeaponPopup(int weaponId, const std::string& selectMaterialId, int invId,
                                     std::function<void()> created) = 0;
  virtual void OpenLvBuffBonus(std::shared_ptr<PlayerData> unit, int order) = 0;
  virtual void OpenDressUp(int cardId, const std::string& rarityName, int classId, int attributeId,
                           std::function<void()> skinChanged) = 0;
};
