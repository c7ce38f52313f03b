#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/icons/parts/cIcon.h"

// The story marks of a unit: an attention mark and one mark per interaction story.
class cIconPartsStory : public engine::Cloneable<cIconPartsStory> {
 public:
  engine::Ref<engine::Image> m_attention;
  std::vector<engine::Ref<engine::Image>> m_openStories;

  // Open stories white, closed ones grey; marks beyond the states are hidden.
  void Setup(bool attention, const std::vector<bool>& storyStates);
};

// The token count on a token's icon.
class cIconPartsToken : public engine::Cloneable<cIconPartsToken, cIcon> {
 public:
  engine::Ref<engine::Text> m_count;

  void SetTokenCount(int count) {
    if (m_count != nullptr) m_count->SetText(std::to_string(count));
  }
};
