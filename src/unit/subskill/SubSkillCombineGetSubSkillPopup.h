#pragma once

#include "engine/ui/Text.h"
#include "ui/pages/WindowCreatePage.h"
#include "unit/subskill/AttachAbilityContent.h"

// Shows the sub-skill a combination produced.
class SubSkillCombineGetSubSkillPopup : public engine::Cloneable<SubSkillCombineGetSubSkillPopup, WindowCreatePage> {
 public:
  void Setup(int combineId);

  engine::Ref<AttachAbilityContent> m_icon;
  engine::Ref<engine::Text> m_getText;
};
