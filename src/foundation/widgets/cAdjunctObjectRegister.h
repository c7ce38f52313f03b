#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// UI objects that hug the top or bottom screen edge; Setup moves them out for tall screens. Each
// call moves them again by the same amount.
class cAdjunctObjectRegister : public engine::Cloneable<cAdjunctObjectRegister> {
 public:
  void Setup();

  std::vector<engine::Ref<engine::Transform>> m_adjustTopUiObjects;
  std::vector<engine::Ref<engine::Transform>> m_adjustBottomUiObjects;
};
