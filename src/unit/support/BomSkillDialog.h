#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "ui/icons/cells/IconCells.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

class PlayerData;

// What the two raise dialogs of a support unit share: the level pair, the next level's effect and
// the material row of the raise recipe.
class BomReinforceDialogBase : public WindowCreatePage {
 public:
  engine::Ref<engine::Text> m_nowLevel;
  engine::Ref<engine::Text> m_nextLevel;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Transform> m_parent;
  engine::Ref<CostIcon> m_icon;
  engine::Ref<ExpandComponent::ExpandButton> m_decideButton;
  engine::Ref<engine::Text> m_titleText;
  std::string m_enhanceTag = "{0}";

  const std::vector<engine::Ref<CostIcon>>& Icons() const { return m_icons; }
  bool IsDecideInteractable() const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ShowTexts(const std::string& title, const std::string& body, int now, int max);
  // Fills the cost row; true when every material is held in the needed count.
  bool ShowCost(const PecipeSet& set);
  void SetDecide(bool interactable);
  void Decide(const std::function<void()>& action);
  int m_shownNow = 0;
  int m_shownNext = 0;

 private:
  std::vector<engine::Ref<CostIcon>> m_icons;
};

// Raises a support unit's skill by one level.
class BomSkillDialog : public engine::Cloneable<BomSkillDialog, BomReinforceDialogBase> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Bom_Detail_ExSkill.prefab";
  void Setup(std::shared_ptr<PlayerData> player);
  void OnReinButton();
  std::function<void()> OnReinExSkillAction;
};

// Raises a support unit's passive skill by one level.
class BomAbilityDialog : public engine::Cloneable<BomAbilityDialog, BomReinforceDialogBase> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Bom_Detail_ProtectionSkill.prefab";
  void Setup(std::shared_ptr<PlayerData> player);
  void OnReinButton();
  std::function<void()> OnReinAbilityAction;
};
