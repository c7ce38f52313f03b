/*
 * A result page that needs one Setup call with the sub-skill's id to fill its icon and its text.
 */
#pragma once

#include "engine/ui/Text.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"

// Shows the sub-skill a combination produced.
class SubSkillCombineGetSubSkillPopup : public engine::Cloneable<SubSkillCombineGetSubSkillPopup, WindowCreatePage> {
 public:
  void Setup(int combineId);

  engine::Ref<AttachAbilityContent> m_icon;
  engine::Ref<engine::Text> m_getText;
};
