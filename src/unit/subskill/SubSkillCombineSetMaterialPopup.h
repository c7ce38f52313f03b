#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"
#include "unit/subskill/SubSkillCombineMaterialInfo.h"

// One material of the set-material popup: the held count before and after the set.
class SubSkillCombineMaterialView : public engine::Cloneable<SubSkillCombineMaterialView> {
 public:
  void Setup(int64_t beforePoss, int64_t afterPoss, const cAttachAbilityData& data);

  engine::Ref<AttachAbilityCombineContent> m_icon;
  engine::Ref<engine::Text> m_beforePoss;
  engine::Ref<engine::Text> m_afterPoss;
};

// Sets one fixed slot, or every slot the all-set button can fill from stock; it answers through
// its callbacks only when the set button is pressed.
class SubSkillCombineSetMaterialPopup : public engine::Cloneable<SubSkillCombineSetMaterialPopup, WindowCreatePage> {
 public:
  using Slots = std::vector<SubSkillCombineMaterialInfo>;
  using Answer = std::function<void(const std::map<int, int>&)>;

  void Setup(int index, std::shared_ptr<const Slots> slots, Answer callback);
  void SetupAll(const std::vector<int>& indices, std::shared_ptr<const Slots> slots, Answer fixedCallback,
                Answer rarityCallback);
  void OnSetButton();

  // Among the candidates with stock, most stock first and then the lower id, the first not yet
  // used up by the counts so far.
  static std::optional<int> GetSpecifyMaterialSelectData(const std::vector<cAttachAbilityData>& specifyTargetDataList,
                                                         const std::map<int, int64_t>& materialData);

  const std::map<int, int>& SetData() const { return m_setData; }
  const std::map<int, int>& ResultData() const { return m_resultData; }

  std::vector<engine::Ref<SubSkillCombineMaterialView>> m_materialList;
  engine::Ref<engine::Text> m_combineConfirmText;

 private:
  void SetupMaterialData(const std::vector<int>& indices, const Slots& slots);
  void SetupMaterialView(int id, int index, int64_t setCount, const Slots& slots);

  Answer m_completeSetCallback;
  Answer m_completeSpecifySetCallback;
  std::map<int, int> m_setData;
  std::map<int, int> m_resultData;
};
