#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Text.h"
#include "server/records/game/GearRows.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"
#include "unit/subskill/SubSkillCombineMaterialInfo.h"

// The last question before a combination; it sends the combination and closes only after the
// server accepted it.
class SubSkillCombineConfirmPopup : public engine::Cloneable<SubSkillCombineConfirmPopup, WindowCreatePage> {
 public:
  using Slots = std::vector<SubSkillCombineMaterialInfo>;
  struct Request {
    std::vector<int> MaterialUnits;
    std::vector<int> WildcardSkills;
    std::vector<std::optional<pav::api::SynthesizeWildcardSpecFromUnit>> WildcardUnits;
  };

  void Setup(std::shared_ptr<const Slots> slots, int combineId, std::shared_ptr<cIconKeysDataSubSkillRecipe> recipeData,
             std::function<void()> callback);
  void OnCombineButton();

  // The three per-slot lists of the request, in slot order.
  static Request BuildRequest(const Slots& slots);

  engine::Ref<AttachAbilityContent> m_icon;
  engine::Ref<engine::Text> m_combineText;
  engine::Ref<engine::Text> m_equipText;

 private:
  std::function<void()> m_completeCombineCallback;
  std::shared_ptr<const Slots> m_materialInfo;
  std::shared_ptr<cIconKeysDataSubSkillRecipe> m_keysDataRecipe;
};
