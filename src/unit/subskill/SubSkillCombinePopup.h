#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"
#include "unit/subskill/SubSkillCombineMaterialInfo.h"
#include "unit/subskill/SubSkillCombineSelectSubSkillPopup.h"

// Turns a held recipe item and its materials into a new sub-skill: decides which material slots
// can be filled from stock or only by taking a sub-skill off a unit, lets the player fill them,
// and hands the combination to the confirmation popup.
class SubSkillCombinePopup : public engine::Cloneable<SubSkillCombinePopup, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/SubSkillCombine/SubSkillCombine_Popup.prefab";
  static constexpr const char* kSetMaterialPrefabPath = "UI/SubSkillCombine/SubSkillCombine_SetMaterialPopup.prefab";
  static constexpr const char* kSelectSubSkillPrefabPath = "UI/SubSkillCombine/SubSkillCombine_SelectSubSkillPopup.prefab";
  static constexpr const char* kConfirmPrefabPath = "UI/SubSkillCombine/SubSkillCombine_ConfirmPopup.prefab";
  static constexpr const char* kGetSubSkillPrefabPath = "UI/SubSkillCombine/SubSkillCombine_GetSubSkillPopup.prefab";
  static constexpr int64_t SubSkillMaxPossession = 999;

  using Slots = std::vector<SubSkillCombineMaterialInfo>;

  void Setup(std::shared_ptr<cIconKeysDataSubSkillRecipe> iconData);

  void OnMaterialButton(int index);
  void OnAllSetButton();
  void OnCombineButton();
  void OnCompleteSetAction(int index, int removeUnitId);
  void OnCompleteSetAction(const std::map<int, int>& setData);
  void OnCompleteSetRaritySpecifyMaterialAction(const SubSkillCombineSelectSubSkillPopup::ResultData& result);
  void OnCompleteSetRaritySpecifyMaterialAction(const std::map<int, int>& resultData);
  void OnCompleteCombineAction();
  void PlayToast(const std::string& message);

  // The allocation pass and the redraw, as the popup runs them after each change.
  void UpdateMaterialInfo();
  void RefreshUi();

  Slots& MaterialInfoData() { return *m_materialInfoData; }
  const std::vector<int>& EnableSetPossMaterial() const { return m_enableSetPossMaterial; }
  const std::vector<int>& EnableSetEquipMaterial() const { return m_enableSetEquipMaterial; }
  const std::string& LastToast() const { return m_lastToast; }
  int64_t PossCombineAbilityNum() const { return m_possCombineAbilityNum; }

  engine::Ref<ExpandComponent::ExpandButton> m_allSetButton;
  engine::Ref<ExpandComponent::ExpandButton> m_combineButton;
  engine::Ref<engine::Text> m_combineText;
  engine::Ref<ToastFastObject> m_toast;
  std::vector<engine::Ref<engine::PlayableDirector>> m_playables;
  engine::Ref<engine::Image> m_recipeImage;
  // One icon per slot position, and the produced sub-skill's; a template may leave them out.
  std::vector<engine::Ref<AttachAbilityCombineContent>> m_materialIconList;
  engine::Ref<AttachAbilityCombineContent> m_combineIcon;

 private:
  void SetupMaterialIcon();
  SubSkillCombineMaterialInfo SetupRaritySpecifyMaterialInfo(int index) const;
  // The candidates of a rarity, without purchase sub-skills unless the recipe takes them.
  std::vector<cAttachAbilityData> Candidates(const std::string& rarity) const;
  void SetupCombineIcon(const cAttachAbilityData* row);
  engine::Ref<AttachAbilityCombineContent> MaterialIcon(std::size_t index) const;
  void SetupRaritySpecifyIcon(std::size_t index, const SubSkillCombineMaterialInfo& slot);
  void SetupRaritySpecifyMaterialIcon(int index);
  void RefreshMaterialIcon();
  int GetAllSetPossessSpecifyMaterialId(const SubSkillCombineMaterialInfo& slot, const std::vector<int>& tentative) const;
  int GetUseSpecifyMaterialId(const SubSkillCombineMaterialInfo& slot, const std::vector<int>& tentative) const;
  void SetMaterialInfo(int index, int removeUnitId);
  void SetRaritySpecifyMaterialInfo(int index, int id, int removeUnitId);
  void RefreshAllSetButton();
  void RefreshCombineButton();
  void PlayNotAllSetToast();
  void PlayNotCombineToast();
  void PlayToast(eMessage key);
  void ResetCombineView();
  engine::Routine PlayCombineAction();
  bool IsValidIndex(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_materialInfoData->size(); }

  std::shared_ptr<cIconKeysData> m_combineIconKeysData;
  int64_t m_possCombineAbilityNum = 0;
  // Shared with the small popups opened over this one, which only read it.
  std::shared_ptr<Slots> m_materialInfoData = std::make_shared<Slots>();
  std::vector<int> m_enableSetPossMaterial;
  std::vector<int> m_enableSetEquipMaterial;
  std::shared_ptr<cIconKeysDataSubSkillRecipe> m_iconKeysDataRecipe;
  engine::Ref<engine::PlayableDirector> m_usePlayable;
  std::optional<cSubSkillRecipeData> m_recipeData;
  int m_combineId = 0;
  std::string m_lastToast;
};
