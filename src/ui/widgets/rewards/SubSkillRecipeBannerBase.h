#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"

// The banner of a sub-skill recipe: the combined sub-skill's name, the held count of the recipe
// and whether it can be combined now.
class SubSkillRecipeBannerBase : public engine::Cloneable<SubSkillRecipeBannerBase, cIconBase> {
 public:
  // Set on the screen template.
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_possCountText;
  engine::Ref<engine::GameObject> m_shortageMaterialLabel;
  engine::Ref<engine::GameObject> m_canCombineLabel;

  void DoSetup() override;

  void OnCloned(const engine::CloneMap& map) override {
    cIconBase::OnCloned(map);
    m_nameText = map(m_nameText);
    m_possCountText = map(m_possCountText);
    m_shortageMaterialLabel = map(m_shortageMaterialLabel);
    m_canCombineLabel = map(m_canCombineLabel);
  }
};
